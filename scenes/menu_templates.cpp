#include <array>
#include <string>

#include "effects/image_coin_anime.h"
#include "effects/image_efect.h"
#include "effects/image_star_anime.h"
#include "scenes/menu_parts.h"
#include "scenes/sound_templates.h"
#include "scenes/widgets.h"

// The sound effects and the effects that the menu's controllers make copies of.

namespace {

// One sparkle burst: the six sparkle frames spread over the fifteen, once.
void sparkle(engine::Object& root)
{
    root.transform().size = {140.0f, 140.0f};
    widgets::fill(root, "sparkle_0", widgets::colour::white, false);
    ImageEfect& flipbook = root.addComponent<ImageEfect>();
    const std::array<std::string*, 15> frames = {
        &flipbook.ef1,  &flipbook.ef2,  &flipbook.ef3,  &flipbook.ef4,  &flipbook.ef5,
        &flipbook.ef6,  &flipbook.ef7,  &flipbook.ef8,  &flipbook.ef9,  &flipbook.ef10,
        &flipbook.ef11, &flipbook.ef12, &flipbook.ef13, &flipbook.ef14, &flipbook.ef15};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        *frames[i] = "sparkle_" + std::to_string(i * 6 / frames.size());
    }
    flipbook.k = 0.04f;
    flipbook.cMax = 1;
}

}  // namespace

void addMenuTemplates(MenuParts& parts)
{
    engine::Scene& scene = parts.scene;
    parts.menu.SEdnsoundpfb = soundTemplate(scene, "SEdnsound", "reveal");
    parts.photo.SEpoPfb = soundTemplate(scene, "SEpo", "slot_tick");
    parts.photo.SEpiponpfb = soundTemplate(scene, "SEpipon", "tile");
    parts.daily.SEsyarannnPfb = soundTemplate(scene, "SEsyarannn", "coin");

    parts.photo.ImageEfectObj = scene.addTemplate("ImageEfect", sparkle);
    parts.daily.ImageCoinAnimePfb = scene.addTemplate("ImageCoinAnime", [](engine::Object& root) {
        root.transform().size = {56.0f, 56.0f};
        widgets::fill(root, "coin", widgets::colour::white, false);
        root.addComponent<ImageCoinAnime>();
    });
    parts.daily.ImageStarAnimePfb = scene.addTemplate("ImageStarAnime", [](engine::Object& root) {
        root.transform().size = {48.0f, 48.0f};
        widgets::fill(root, "star", widgets::colour::white, false);
        root.addComponent<ImageStarAnime>();
    });
}
