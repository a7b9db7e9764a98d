/*
 * The play scene is built on a seeded host and its geometry, texts, references and taps are
 * checked after the first frame. The tests share a fixture that finds objects by path and helpers
 * that bring rectangles into one canvas space, so that parts with different parents can be
 * compared. Texts are measured with fake metrics, which makes the results independent of real
 * fonts. Each test builds its own scene, so changes made to texts, images or objects do not carry
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "effects/cross_waku_anime.h"
#include "effects/image_moji_anime.h"
#include "engine/services/fake_text_metrics.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"
#include "menu/world_list.h"
#include "play/game_controller1.h"
#include "scenes/layout.h"
#include "scenes/main_scene.h"
#include "tests/support/play_probe.h"
#include "tests/support/round_buttons.h"
#include "tests/support/seeded_host.h"
#include "vocabulary/word_tables.h"

using engine::Object;
using engine::Rect;

namespace {

// The scene after its first frame, which shows a level-1 puzzle.
struct MainScene {
    MainScene()
    {
        // buildMainScene returns the controller by reference; its address is kept for the tests
        // and stays useful only while host holds this scene.
        host.load("Main", [this](engine::Scene& s) { controller = &buildMainScene(s); });
        // A step of zero length runs the first frame without letting any animation time pass, so
        // cells may still be on their way in.
        host.step(0.0f);
    }

    // A root by name, or an object under one by its path ("TopBar/TextDai").
    Object& find(const std::string& path) const
    {
        // Without a slash find gives npos and substr takes the whole path, so "PanelFinish" is its
        // own root name. For "TopBar/TextDai" the root is "TopBar" and findPath gets "TextDai".
        const std::string rootName = path.substr(0, path.find('/'));
        for (Object* root : host.scene().roots()) {
            if (root->name() != rootName) {
                continue;
            }
            Object* found = rootName == path ? root : root->findPath(path.substr(rootName.size() + 1));
            // A root that lacks the path does not end the search: another root of the same name
            // may hold it.
            if (found) {
                return *found;
            }
        }
        // Throwing makes a misspelt or renamed path fail the test by name, where a null result
        // would be dereferenced by the callers.
        throw std::logic_error("no object " + path);
    }

    // The fixed seed gives every test the same puzzle.
    SeededHost host{1};
    GameController1* controller = nullptr;
};

Rect canvasRect(const Object& o)
{
    // Two opposite corners are carried into canvas space and sorted again, since a negative scale
    // would swap them. Two corners are enough only while the object is not tilted.
    const Rect r = o.transform().rect();
    const engine::Vector3 a = o.transform().transformPoint({r.xMin, r.yMin, 0.0f});
    const engine::Vector3 b = o.transform().transformPoint({r.xMax, r.yMax, 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool overlap(Rect a, Rect b)
{
    // The comparisons are strict, so parts that merely share an edge do not overlap: one ending at
    // x = 100 and one starting there are fine.
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

bool onCanvas(Rect r)
{
    // The canvas is 720 by 1280 units with its origin in the middle; touching the border is
    // allowed.
    return r.xMin >= -360.0f && r.xMax <= 360.0f && r.yMin >= -640.0f && r.yMax <= 640.0f;
}

TEST(MainSceneLayout, TheScreensPartsLieOnTheCanvasWithoutOverlapping)
{
    MainScene m;
    std::vector<std::string> parts{"TopBar", "TextTyuui", "NowNumberDnButton", "Clue", "NowNumberUpButton",
                                   "PlayArea", "OneClearButton", "AllClearButton", "AnswerKakuninButton",
                                   "PanelUnder4", "PanelNetwork"};
    // With the twelve letter keys there are 23 parts, and starting j at i + 1 compares each of the
    // 253 pairs once. Parts are looked up by path whether active or not, so a panel that starts
    // switched off must have its place free too.
    for (int i = 0; i < 12; ++i) {
        parts.push_back("ButtonMoji" + std::to_string(i));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect a = canvasRect(m.find(parts[i]));
        EXPECT_TRUE(onCanvas(a)) << parts[i];
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(overlap(a, canvasRect(m.find(parts[j])))) << parts[i] << " and " << parts[j];
        }
    }
    const std::vector<std::string> topBar{"TopBar/BackButton", "TopBar/TextDai", "TopBar/CoinIcon", "TopBar/TextPoint"};
    for (std::size_t i = 0; i < topBar.size(); ++i) {
        for (std::size_t j = i + 1; j < topBar.size(); ++j) {
            EXPECT_FALSE(overlap(canvasRect(m.find(topBar[i])), canvasRect(m.find(topBar[j])))) << topBar[i] << topBar[j];
        }
    }
    // The finish panel stays open while the next-puzzle bar appears below it.
    EXPECT_FALSE(overlap(canvasRect(m.find("PanelFinish")), canvasRect(m.find("PanelUnder4"))));
    // Pop-ups may cover other parts, so they are only held to the canvas.
    for (const char* popUp : {"PanelFinish", "PanelAnswer/Box", "PanelKaisetsu/Box", "TextBounas", "TextKaitougo"}) {
        EXPECT_TRUE(onCanvas(canvasRect(m.find(popUp)))) << popUp;
    }
}

std::string longestGloss()
{
    std::string longest;
    const engine::FakeTextMetrics metrics;
    float widest = 0.0f;
    for (int list = 1; list <= 10; ++list) {
        for (const WordEntry& entry : authoredWordTable(list)) {
            // Width is measured, not counted in characters, because letters differ in width. The
            // limit of a million units keeps a gloss from wrapping, which would hide its full
            // length.
            const float width = metrics.measure(entry[gloss], {}, 1e6f).x;
            if (width > widest) {
                widest = width;
                longest = entry[gloss];
            }
        }
    }
    return longest;
}

// One row of the room check: the path of a text for MainScene::find, a long content to put in it,
// and the font size it may not shrink below.
struct Content {
    std::string object;
    std::string text;
    // With best fit, the smallest size that still reads well.
    int smallest;
};

TEST(MainSceneLayout, RoundButtonsShowTheirIconsInHighContrast)
{
    MainScene m;
    // Comparing with an empty list, rather than asking empty(), makes a failure print the entries
    // that were found.
    EXPECT_EQ(faintRoundButtons(m.host.engine.scene(), 3.0f), std::vector<std::string>{});
}

TEST(MainSceneLayout, EveryTextHasRoomForItsLongestContent)
{
    MainScene m;
    const engine::FakeTextMetrics metrics;
    const std::vector<Content> contents{
        {"TopBar/TextDai", "Lv.18 [50]", 36},
        {"TopBar/TextDai", "Lv.18 [9999]", 36},
        {"TopBar/TextPoint", "-1080coin", 24},
        {"TopBar/TextPoint", "2340coin", 28},
        {"Clue/TextWayaku", longestGloss(), 34},
        {"PanelFinish/Box/TextFinishTenSuu", "2340coin獲得！\nLv.18のクリア数\n1UP 【9999】", 40},
        {"PanelFinish/Box/TextFinishTenSuu", "-1080coin獲得\n(クリア数UPならず)", 40},
        {"PanelAnswer/Box/TextPanelAnswer", "本当に正解を表示しますか？\n(減点 90coin です)", 32},
        {"TextBounas/Text", "ボーナスポイント\n180coin", 44},
        {"PanelKaisetsu/Box/Header/TextTop", "transportation", 44},
    };
    for (const Content& c : contents) {
        engine::Text& text = m.find(c.object).getComponent<engine::Text>();
        // The new content stays in place, so if the draw list below includes this text, it is
        // measured there with the last row written to it: "Lv.18 [9999]" for TopBar/TextDai.
        text.text = c.text;
        const engine::TextStyle shown = engine::shownStyle(text, metrics);
        EXPECT_FALSE(engine::overflowsItsRect(text, metrics)) << c.object << ": " << c.text;
        // Fitting is not enough, as best fit could get there by shrinking the text until it is
        // hard to read.
        EXPECT_GE(shown.fontSize, c.smallest) << c.object << ": " << c.text;
    }
    // Texts the scene writes itself.
    for (const engine::DrawItem& item : engine::drawList(m.host.scene())) {
        if (item.text && !item.text->text.empty()) {
            EXPECT_FALSE(engine::overflowsItsRect(*item.text, metrics)) << item.object->name() << ": " << item.text->text;
        }
    }
    // These are reached by path, so they are measured even when the draw list does not hold them.
    for (const char* hidden : {"TextKaitougo/Text", "PanelNetwork/Text", "TextTyuui/Text"}) {
        EXPECT_FALSE(engine::overflowsItsRect(m.find(hidden).getComponent<engine::Text>(), metrics)) << hidden;
    }
}

TEST(MainSceneLayout, GridsHoldTheirCellsRowByRowWithEveryPart)
{
    MainScene m;
    const std::vector<GameController1::Cells*> grids{&m.controller->wakus0, &m.controller->wakus1,
                                                     &m.controller->wakus2, &m.controller->wakus3,
                                                     &m.controller->wakus4, &m.controller->wakus5,
                                                     &m.controller->wakus6, &m.controller->wakus7};
    for (std::size_t g = 0; g < grids.size(); ++g) {
        // Grid g is g + 5 cells wide: the first has 5 x 5 = 25 cells, the last 12 x 12 = 144.
        const int w = static_cast<int>(g) + 5;
        const GameController1::Cells& cells = *grids[g];
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(w * w));
        for (int i = 0; i < w * w; ++i) {
            Object& cell = *cells[static_cast<std::size_t>(i)];
            EXPECT_NE(cell.tryGetComponent<engine::Button>(), nullptr);
            EXPECT_NE(cell.tryGetComponent<engine::Image>(), nullptr);
            EXPECT_NE(cell.tryGetComponent<CrossWakuAnime>(), nullptr);
            // The letter's text must be the cell's first child, since it is looked up by index
            // here.
            EXPECT_NE(cell.child(0).tryGetComponent<engine::Text>(), nullptr);
            const engine::Vector3 at = cell.transform().position();
            // Cells run row by row from the top left. In the grid 5 wide, cell 7 must lie right of
            // cell 6 and below cell 2. The first column has no left neighbour (cell 5 follows cell
            // 4 in the list but starts a new row), and the first row has none above.
            if (i % w > 0) {
                EXPECT_GT(at.x, cells[static_cast<std::size_t>(i - 1)]->transform().position().x);
            }
            if (i >= w) {
                EXPECT_LT(at.y, cells[static_cast<std::size_t>(i - w)]->transform().position().y);
            }
        }
    }
}

TEST(MainSceneLayout, EveryGridSitsOnItsPanelsFaceWithEvenMargins)
{
    MainScene m;
    GameController1& c = *m.controller;
    const std::vector<std::pair<const Object*, const GameController1::Cells*>> grids{
        {&*c.PanelCross0_Obj, &c.wakus0}, {&*c.PanelCross1_Obj, &c.wakus1}, {&*c.PanelCross2_Obj, &c.wakus2},
        {&*c.PanelCross3_Obj, &c.wakus3}, {&*c.PanelCross4_Obj, &c.wakus4}, {&*c.PanelCross5_Obj, &c.wakus5},
        {&*c.PanelCross6_Obj, &c.wakus6}, {&*c.PanelCross7_Obj, &c.wakus7}};
    for (const auto& [panel, cells] : grids) {
        Rect face = canvasRect(*panel);
        // The panel's rectangle is cut down to its face by the layout's insets; y grows upwards,
        // so the top inset comes off yMax.
        face.xMin += layout::kPanelFace.left;
        face.xMax -= layout::kPanelFace.right;
        face.yMax -= layout::kPanelFace.top;
        face.yMin += layout::kPanelFace.bottom;
        // Starting from a real cell rather than an empty rectangle keeps the origin from being
        // counted into the union.
        Rect all = canvasRect(*cells->front());
        for (const engine::Ref<Object>& cell : *cells) {
            const Rect r = canvasRect(*cell);
            all = {std::min(all.xMin, r.xMin), std::min(all.yMin, r.yMin), std::max(all.xMax, r.xMax),
                   std::max(all.yMax, r.yMax)};
        }
        const float left = all.xMin - face.xMin;
        const float right = face.xMax - all.xMax;
        const float top = face.yMax - all.yMax;
        const float bottom = all.yMin - face.yMin;
        const std::string grid = panel->name();
        // Margins of 20 left, 20.4 right and 21 top and bottom pass: all are at least 10, opposite
        // sides agree within 0.5, and left and top within 2.
        EXPECT_GE(std::min({left, right, top, bottom}), 10.0f) << grid;
        EXPECT_NEAR(left, right, 0.5f) << grid;
        EXPECT_NEAR(top, bottom, 0.5f) << grid;
        EXPECT_NEAR(left, top, 2.0f) << grid;
    }
}

TEST(MainSceneLayout, ACellTakesATapOnItsWholeSquareWhileItsImageIsOff)
{
    MainScene m;
    // The list holds indices into the grid, here that of the first cell placed; at() throws if the
    // puzzle were not on the 5-wide grid's range.
    const int placed = GameController1Probe(*m.controller).InWakuNumList().at(0);
    Object& cell = *m.controller->wakus0.at(static_cast<std::size_t>(placed));
    // Only the drawing is switched off. A hit test that relied on an enabled image would let the
    // tap fall through.
    cell.getComponent<engine::Image>().setEnabled(false);
    const Rect r = canvasRect(cell);
    // Two opposite corners, 2 units inside to stay clear of the edge, and the centre stand for the
    // whole square.
    for (const engine::Vector2 point : {engine::Vector2{r.xMin + 2.0f, r.yMin + 2.0f},
                                        engine::Vector2{r.xMax - 2.0f, r.yMax - 2.0f},
                                        engine::Vector2{(r.xMin + r.xMax) / 2.0f, (r.yMin + r.yMax) / 2.0f}}) {
        EXPECT_EQ(m.host.engine.press(point), &cell);
    }
}

// Tiles sit under the last placed cell and coins and stars fly over the keys: none may take a tap
// meant for what lies beneath.
TEST(MainSceneLayout, FlyingTilesCoinsAndStarsLeaveTapsToWhatLiesBeneath)
{
    MainScene m;
    GameController1& c = *m.controller;
    GameController1Probe probe(c);
    Object& cell = *c.wakus0.at(static_cast<std::size_t>(probe.InWakuNumList().at(0)));
    Object& last = *c.wakus0.at(static_cast<std::size_t>(probe.InWakuNumList().back()));
    for (const auto* effect : {&c.ImageMojiAnimePfb, &c.ImageCoinAnimePfb, &c.ImageStarAnimePfb}) {
        // The cells are still flying in.
        const engine::Vector3 centre = cell.transform().position();
        Object& copy = m.host.engine.instantiate(**effect);
        // The copy hangs under the last placed cell but is then moved onto the first, so parent
        // and place differ: a press answered by the copy's parent would show up as the wrong cell.
        copy.setParent(&last, false);
        copy.transform().setPosition(centre);
        EXPECT_EQ(m.host.engine.press({centre.x, centre.y}), &cell) << copy.name();
        m.host.engine.destroy(copy);
        // A zero-length frame follows the destroy, so the next effect is tried without the cells
        // having moved on.
        m.host.step(0.0f);
    }
}

TEST(MainSceneLayout, PanelsAndNoticesStartOffAndEveryReferenceIsSet)
{
    MainScene m;
    GameController1& c = *m.controller;
    for (const auto* off : {&c.PanelFinishObj, &c.PanelAnswerObj, &c.PanelKaisetsuObj, &c.PanelUnder4Obj,
                            &c.TextBounasObj, &c.TextKaitougoObj, &c.StarControllerObj}) {
        // This has to be an ASSERT, because the next line dereferences the reference.
        ASSERT_TRUE(off->valid());
        EXPECT_FALSE((*off)->activeSelf()) << (*off)->name();
    }
    for (const auto* object : {&c.ListConectObj, &c.Lobj, &c.Robj, &c.ZoomUpDnControllerObj, &c.ImageCrossCoverObj,
                               &c.WorldListObj, &c.ImageBackObj, &c.TextContentObj, &c.ImageCheckObj, &c.PanelObj,
                               &c.TextPointObj, &c.TextTyuuiObj, &c.AdmobObj}) {
        EXPECT_TRUE(object->valid());
    }
    for (const auto* text : {&c.TextPoin, &c.TextFinishTenSuu, &c.TextDai, &c.TextContent, &c.TextTop, &c.TextWayaku,
                             &c.TextPanelAnswer}) {
        EXPECT_TRUE(text->valid());
    }
    EXPECT_EQ(c.TextPointObj->name(), "TextPoint");
    EXPECT_EQ(c.ButtonMojis.size(), 12u);
    EXPECT_EQ(c.WorldListObj->getComponent<WorldList>().photos, destinationPhotoSprites());
    // Addresses are compared, so the scroll view must move this very object and not another with
    // the same name. The zero position below means it starts unscrolled.
    EXPECT_EQ(c.TextContentObj->parent()->getComponent<engine::ScrollView>().content.address(), &*c.TextContentObj);
    EXPECT_EQ(c.TextContentObj->transform().localPosition, (engine::Vector3{}));
}

TEST(MainSceneLayout, EachSoundTemplatePlaysItsSoundAndGoes)
{
    MainScene m;
    GameController1& c = *m.controller;
    std::set<std::string> played;
    for (const auto* sound : {&c.SEdededenpfb, &c.SEsyarannnpfb, &c.SEbooowpfb, &c.SEupsoundpfb, &c.SEponpfb,
                              &c.SEtererererepfb, &c.SELogBeautypfb, &c.SEpowapfb, &c.SEdnsoundpfb}) {
        // A Ref can still be asked whether its object exists after the object is gone, which the
        // check after the run relies on.
        const engine::Ref<Object> copy(m.host.engine.instantiate(**sound));
        // The name is read before any frame runs, so the sound has to start as soon as the
        // template is copied.
        played.insert(m.host.services.audio.played().back().name);
        m.host.run(5.1f, 0.5f);
        EXPECT_FALSE(copy.valid());
    }
    // A set drops repeats: if two of the nine templates played the same sound, only eight names
    // would remain.
    EXPECT_EQ(played.size(), 9u);
}

TEST(MainSceneLayout, TheLetterTileTakesTheCellsSquare)
{
    MainScene m;
    Object& tile = m.host.engine.instantiate(*m.controller->ImageMojiAnimePfb);
    Object& cell = *m.controller->wakus7[0];
    // With false the tile keeps its local placement instead of its place on the canvas, so the
    // template's own layout has to bring it exactly onto the new parent's square.
    tile.setParent(&cell, false);
    EXPECT_EQ(canvasRect(tile), canvasRect(cell));
    EXPECT_NE(tile.tryGetComponent<ImageMojiAnime>(), nullptr);
    EXPECT_NE(tile.child(0).tryGetComponent<engine::Text>(), nullptr);
}

}  // namespace
