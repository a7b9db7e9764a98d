#include <array>
#include <string>

#include "effects/cross_waku_anime.h"
#include "engine/ui/button.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"

namespace main_scene {

using layout::Box;
namespace colors = layout::colors;

namespace {

constexpr float kCellGap = 4.0f;
// Between the grid and the panel's face, clear of its rounded corners.
constexpr float kGridMargin = 12.0f;

// A crossword cell: its button and image, the fly-in, the letter as child 0, and a clear child
// that takes taps on the whole square while the image is off.
void addCell(engine::Scene& scene, engine::Object& grid, GameController1::Cells& cells, int index, Box box)
{
    engine::Object& cell = layout::image(scene, &grid, "Waku" + std::to_string(index), box, "cell");
    cell.addComponent<engine::Button>();
    cell.addComponent<CrossWakuAnime>();
    engine::Text& letter = layout::text(scene, &cell, "Moji", {0.0f, 0.0f, box.w, box.h}, "",
                                        {.size = 40, .bold = true, .bestFit = true});
    letter.object().transform().stretchToParent = true;
    layout::image(scene, &cell, "Hit", {0.0f, 0.0f, box.w, box.h}, "white", colors::clear)
        .transform()
        .stretchToParent = true;
    cells.emplace_back(cell);
}

}  // namespace

// The crossword: markers at the play area's edges, the eight grid panels (5 x 5 to 12 x 12, sized
// as the controller sizes them from the markers) with their cells on the panels' faces, and the
// cover over them.
void addPlayArea(engine::Scene& scene, GameController1& c)
{
    engine::Object& area = layout::node(scene, nullptr, "PlayArea", {0.0f, kPlayAreaY, kPlayAreaWidth, kPlayAreaWidth});
    c.Lobj = layout::node(scene, &area, "Lobj", {-kPlayAreaWidth / 2.0f, 0.0f, 4.0f, kPlayAreaWidth});
    c.Robj = layout::node(scene, &area, "Robj", {kPlayAreaWidth / 2.0f, 0.0f, 4.0f, kPlayAreaWidth});

    const std::array<GameController1::ObjectRef*, 8> panels{&c.PanelCross0_Obj, &c.PanelCross1_Obj, &c.PanelCross2_Obj,
                                                            &c.PanelCross3_Obj, &c.PanelCross4_Obj, &c.PanelCross5_Obj,
                                                            &c.PanelCross6_Obj, &c.PanelCross7_Obj};
    const std::array<GameController1::Cells*, 8> grids{&c.wakus0, &c.wakus1, &c.wakus2, &c.wakus3,
                                                       &c.wakus4, &c.wakus5, &c.wakus6, &c.wakus7};
    for (std::size_t g = 0; g < panels.size(); ++g) {
        const float side = kPlayAreaWidth * (g == 0 ? 0.7f : g == 1 ? 0.83f : 1.0f);
        engine::Object& panel = layout::panel(scene, &area, "PanelCross" + std::to_string(g), {0.0f, 0.0f, side, side});
        panel.setActive(false);
        const int w = static_cast<int>(g) + 5;
        layout::grid(layout::squareOnPanelFace(panel.transform().size, kGridMargin), w, w, kCellGap,
                     [&](int index, Box box) { addCell(scene, panel, *grids[g], index, box); });
        *panels[g] = panel;
    }
    c.ImageCrossCoverObj = layout::image(scene, &area, "ImageCrossCover", {0.0f, 0.0f, kPlayAreaWidth, kPlayAreaWidth},
                                         "cover", colors::white, true);
}

}  // namespace main_scene
