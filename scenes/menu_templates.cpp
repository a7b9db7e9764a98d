/*
 * Prepares the sounds and effects as templates and stores them in the fields of the controllers,
 * so that nothing built here shows up on a screen by itself. Each visual effect is described by a
 * function that furnishes an empty root object with a picture and the component that animates it.
 */
#include <array>
#include <string>

#include "effects/image_coin_anime.h"
#include "effects/image_efect.h"
#include "effects/image_star_anime.h"
#include "engine/ui/image.h"
#include "scenes/menu_parts.h"
#include "scenes/sound_effects.h"

namespace menu_scene {

using layout::picture;

namespace {

// One sparkle burst where a tile comes off: the six sparkle frames spread over the fifteen, once.
void sparkle(engine::Object& root)
{
    picture(root, "sparkle_0", 140.0f);
    ImageEfect& flipbook = root.addComponent<ImageEfect>();
    // The frames are separate string fields, so their addresses are gathered in playing order to
    // let one loop fill them.
    const std::array<std::string*, 15> frames = {
        &flipbook.ef1,  &flipbook.ef2,  &flipbook.ef3,  &flipbook.ef4,  &flipbook.ef5,
        &flipbook.ef6,  &flipbook.ef7,  &flipbook.ef8,  &flipbook.ef9,  &flipbook.ef10,
        &flipbook.ef11, &flipbook.ef12, &flipbook.ef13, &flipbook.ef14, &flipbook.ef15};
    // Integer division repeats each frame two or three times: i = 0 to 2 give 0, i = 3 and 4 give
    // 1, and i = 14 gives 84 / 15 = 5, the last frame.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        *frames[i] = "sparkle_" + std::to_string(i * 6 / frames.size());
    }
    flipbook.k = 0.04f;
    flipbook.cMax = 1;
}

}  // namespace

// The sound effects and the effects that the menu's controllers make copies of.
void addTemplates(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    parts.menu.SEdnsoundpfb = soundEffect(scene, sounds::dnsound);
    parts.photo.SEpoPfb = soundEffect(scene, "SEpo");
    parts.photo.SEpiponpfb = soundEffect(scene, "SEpipon");
    parts.daily.SEsyarannnPfb = soundEffect(scene, sounds::syarannn);

    parts.photo.ImageEfectObj = scene.addTemplate("ImageEfect", sparkle);
    parts.daily.ImageCoinAnimePfb = scene.addTemplate("ImageCoinAnime", [](engine::Object& root) {
        picture(root, "coin", 56.0f);
        root.addComponent<ImageCoinAnime>();
    });
    parts.daily.ImageStarAnimePfb = scene.addTemplate("ImageStarAnime", [](engine::Object& root) {
        picture(root, "star", 48.0f);
        root.addComponent<ImageStarAnime>();
    });
}

}  // namespace menu_scene
