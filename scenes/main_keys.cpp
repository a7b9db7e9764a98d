/*
 * Builds the key rows and the tool row under the crossword. Each key shares its box with a slot
 * image created just before it, and its object is handed to the controller in ButtonMojis. The
 * tool buttons reach the controller only through the handlers bound to them here.
 */
#include <string>

#include "engine/ui/button.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"

namespace main_scene {

using layout::Box;
namespace colors = layout::colors;

namespace {

constexpr float kKeySide = 100.0f;
constexpr float kKeyPitch = 112.0f;
constexpr int kKeysPerRow = 6;

}  // namespace

// Twelve letter keys in two rows of six; a used key leaves its pressed-down slot behind.
void addKeys(engine::Scene& scene, GameController1& c)
{
    for (int i = 0; i < 2 * kKeysPerRow; ++i) {
        // The 2.5 centres six columns on x 0: column 0 lands at -280 and column 5 at 280, with
        // gaps of 12 between keys.
        const float x = (static_cast<float>(i % kKeysPerRow) - 2.5f) * kKeyPitch;
        const Box box{x, kKeyRowsY[i / kKeysPerRow], kKeySide, kKeySide};
        // The slot comes first because later objects draw over earlier ones; it shows once the key
        // on top is hidden.
        layout::image(scene, nullptr, "KeySlot" + std::to_string(i), box, "key_used", colors::white, true);
        engine::Object& key = layout::image(scene, nullptr, "ButtonMoji" + std::to_string(i), box, "key", colors::white,
                                            true);
        key.addComponent<engine::Button>();
        layout::text(scene, &key, "Moji", {0.0f, 6.0f, kKeySide, kKeySide - 12.0f}, "", {.size = 52, .bold = true});
        // The order follows i, so entries 0 to 5 are the upper row and 6 to 11 the lower.
        c.ButtonMojis.emplace_back(key);
    }
}

// Take back one letter, take back all, reveal the answer.
void addTools(engine::Scene& scene, GameController1& c)
{
    const layout::TextLook label{.size = 28, .color = colors::white, .bold = true};
    layout::labelButton(scene, nullptr, "OneClearButton", {-230.0f, kToolsY, 210.0f, 74.0f}, "button_blue", "1文字消す",
                        label, on(c, &GameController1::OneClearButtonOnClick));
    layout::labelButton(scene, nullptr, "AllClearButton", {0.0f, kToolsY, 210.0f, 74.0f}, "button_blue", "全部消す",
                        label, on(c, &GameController1::AllClearButtonOnClick));
    layout::labelButton(scene, nullptr, "AnswerKakuninButton", {230.0f, kToolsY, 210.0f, 74.0f}, "button_gold",
                        "答えを見る", label, on(c, &GameController1::AnswerKakuninButtonOnClick));
}

}  // namespace main_scene
