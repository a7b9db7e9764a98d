#include "menu/network_check_controller.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"

namespace main_scene {

namespace colors = layout::colors;

// The next-puzzle bar, shown once a puzzle is finished, and the offline notice with the network
// check that drives it and the advertisement object.
void addBottomBars(engine::Scene& scene, GameController1& c)
{
    c.PanelUnder4Obj = layout::image(scene, nullptr, "PanelUnder4", {0.0f, kNextBarY, layout::kCanvasWidth, 90.0f},
                                     "white", colors::bar);
    layout::labelButton(scene, &*c.PanelUnder4Obj, "NextMondaiButton", {0.0f, 0.0f, 400.0f, 76.0f}, "button_green",
                        "次の問題へ", {.size = 34, .color = colors::white, .bold = true},
                        on(c, &GameController1::NextMondaiButtonOnClick));
    c.PanelUnder4Obj->setActive(false);

    engine::Object& offline = layout::image(scene, nullptr, "PanelNetwork", {0.0f, kOfflineY, layout::kCanvasWidth, 36.0f},
                                            "white", colors::coral);
    layout::text(scene, &offline, "Text", {0.0f, 0.0f, 680.0f, 32.0f}, "ネットワークに接続されていません",
                 {.size = 22, .color = colors::white, .bold = true});
    offline.setActive(false);
    auto& check = scene.createObject("NetworkCheck").addComponent<NetworkCheckController>();
    check.PanelNetworkObj = offline;
    check.AdmobObj = c.AdmobObj;
}

// Over the grid: the end bonus, and the hint shown when a cell of an unsolved word is tapped.
void addNotices(engine::Scene& scene, GameController1& c)
{
    c.TextBounasObj = layout::panel(scene, nullptr, "TextBounas", {0.0f, kPlayAreaY, 480.0f, 190.0f});
    layout::text(scene, &*c.TextBounasObj, "Text", {0.0f, 0.0f, 440.0f, 150.0f}, "",
                 {.size = 44, .color = colors::gold, .bold = true, .lineSpacing = 1.1f});
    c.TextBounasObj->setActive(false);

    c.TextKaitougoObj = layout::image(scene, nullptr, "TextKaitougo",
                                      {0.0f, kPlayAreaY - 260.0f, 560.0f, 80.0f}, "white", colors::toast);
    layout::text(scene, &*c.TextKaitougoObj, "Text", {0.0f, 0.0f, 540.0f, 72.0f},
                 "正解した単語のマスをタップすると\n解説が見られます", {.size = 22, .color = colors::white});
    c.TextKaitougoObj->setActive(false);
}

}  // namespace main_scene
