/*
 * Plays a sprite sequence a set number of rounds and then removes the object. Both components only
 * list their frames; play does the work for either length.
 */
#include "effects/image_efect.h"

#include <array>
#include <cstddef>
#include <span>

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace {

struct Flipbook {
    std::span<const std::string* const> frames;
    float k;
    // The timer and round count are references into the component, so they last from one frame to
    // the next.
    float& timer;
    int& c;
    int cMax;
};

void play(engine::Component& self, const Flipbook& book)
{
    book.timer += self.engine().clock().deltaTime();
    for (std::size_t i = 0; i < book.frames.size(); ++i) {
        const float from = book.k * static_cast<float>(i);
        const float to = book.k * static_cast<float>(i + 1);
        // Frame i covers the time from k * i up to, but not including, k * (i + 1): with k = 0.5,
        // a timer of 1.2 shows frame 2, the third.
        if (from <= book.timer && book.timer < to) {
            self.object().getComponent<engine::Image>().sprite = *book.frames[i];
            break;
        }
    }
    if (book.timer >= book.k * static_cast<float>(book.frames.size())) {
        // Time past the end is dropped, and the last sprite stays until the next update.
        book.timer = 0.0f;
        ++book.c;
        if (book.c >= book.cMax) {
            self.engine().destroy(self.object());
        }
    }
}

}  // namespace

void ImageEfect::update()
{
    const std::array<const std::string*, 15> frames{&ef1,  &ef2,  &ef3,  &ef4,  &ef5,  &ef6,  &ef7, &ef8,
                                                    &ef9, &ef10, &ef11, &ef12, &ef13, &ef14, &ef15};
    play(*this, {frames, k, timer, c, cMax});
}

void ImageEfect2::update()
{
    const std::array<const std::string*, 9> frames{&ef1, &ef2, &ef3, &ef4, &ef5, &ef6, &ef7, &ef8, &ef9};
    play(*this, {frames, k, timer, c, cMax});
}
