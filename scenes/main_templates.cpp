/*
 * Registers the templates for the effects and sounds of the play screen and stores what each
 * registration returns in the controller. Each visual template is described by a function that
 * receives an empty root object and gives it its image and its animation component. Other part
 * functions read these fields, so this has to run before them.
 */
#include "effects/image_coin_anime.h"
#include "effects/image_efect.h"
#include "effects/image_moji_anime.h"
#include "effects/image_star_anime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"
#include "scenes/sound_effects.h"

namespace main_scene {

namespace colors = layout::colors;

using layout::picture;

// The letter tile (it takes the rectangle of the cell it flies under), coin, star, the reveal's
// sparkle and one sound-effect template per moment of the play screen.
void addTemplates(engine::Scene& scene, GameController1& c)
{
    c.ImageMojiAnimePfb = scene.addTemplate("ImageMojiAnime", [](engine::Object& root) {
        // The tile has no size of its own: grids run from 5 to 12 cells a side, so the cell size
        // differs and the tile follows its parent.
        root.transform().stretchToParent = true;
        auto& tile = root.addComponent<engine::Image>();
        tile.sprite = "letter_tile";
        // It lives under the last placed cell: a tap on it belongs to the cell beneath.
        tile.raycastTarget = false;
        root.addComponent<ImageMojiAnime>();
        engine::Object& letter = root.createChild("Moji");
        letter.transform().stretchToParent = true;
        auto& text = letter.addComponent<engine::Text>();
        text.alignment = engine::TextAlignment::MiddleCenter;
        text.bold = true;
        // The letter has to shrink or grow with the tile, for the same reason.
        text.resizeTextForBestFit = true;
        text.color = colors::ink;
    });
    c.ImageCoinAnimePfb = scene.addTemplate("ImageCoinAnime", [](engine::Object& root) {
        // Sets the sprite and the square's side, and keeps the flying coin from taking presses.
        picture(root, "coin", 44.0f);
        root.addComponent<ImageCoinAnime>();
    });
    c.ImageStarAnimePfb = scene.addTemplate("ImageStarAnime", [](engine::Object& root) {
        picture(root, "star", 36.0f);
        root.addComponent<ImageStarAnime>();
    });
    c.ImageEfect2Obj = scene.addTemplate("ImageEfect2", [](engine::Object& root) {
        picture(root, "sparkle_0", 160.0f);
        auto& book = root.addComponent<ImageEfect2>();
        // The nine frames climb from sparkle_0 to sparkle_5 and then step back down to sparkle_2,
        // so six sprites serve the whole sequence. The picture above starts on the same sprite as
        // ef1.
        book.ef1 = "sparkle_0";
        book.ef2 = "sparkle_1";
        book.ef3 = "sparkle_2";
        book.ef4 = "sparkle_3";
        book.ef5 = "sparkle_4";
        book.ef6 = "sparkle_5";
        book.ef7 = "sparkle_4";
        book.ef8 = "sparkle_3";
        book.ef9 = "sparkle_2";
    });
    c.SEdededenpfb = soundEffect(scene, sounds::dededen);
    c.SEsyarannnpfb = soundEffect(scene, sounds::syarannn);
    c.SEbooowpfb = soundEffect(scene, sounds::booow);
    c.SEupsoundpfb = soundEffect(scene, sounds::upsound);
    c.SEponpfb = soundEffect(scene, sounds::pon);
    c.SEtererererepfb = soundEffect(scene, sounds::terererere);
    c.SELogBeautypfb = soundEffect(scene, sounds::logBeauty);
    c.SEpowapfb = soundEffect(scene, sounds::powa);
    c.SEdnsoundpfb = soundEffect(scene, sounds::dnsound);
}

}  // namespace main_scene
