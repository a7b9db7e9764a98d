/*
 * The menu scene is opened with a copy of each row and effect template added, then walked as a
 * whole, inactive objects included. The tests hold its sprites against the art catalogue, its
 * texts against the longest contents they may get, and its blocks against their panels and each
 * other. One test also builds the play scene to compare the two explanation panels.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "effects/image_efect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"
#include "menu/progress_keys.h"
#include "vocabulary/word_lookup.h"
#include "menu/world_list2.h"
#include "menu_scene_host.h"
#include "scenes/main_scene.h"
#include "tests/support/round_buttons.h"
#include "vocabulary/list_conect.h"

using engine::Object;

namespace {

// The sprite names of the art catalogue: the names in backticks in its tables' first column
// (a range "`a_0` .. `a_5`" written out) and the destination pictures.
std::set<std::string> catalogue()
{
    // If the file cannot be opened, the loop does not run and the result holds the fifty
    // destination pictures alone.
    std::ifstream in(std::string(LEXIGRID_TEST_DATA_DIR) + "/../../assets/README.md");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("| `")) continue;
        // The search for the closing bar starts at 1 to pass the one that opens the row.
        const std::string cell = line.substr(0, line.find('|', 1));
        std::vector<std::string> quoted;
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
            const std::size_t close = cell.find('`', open + 1);
            quoted.push_back(cell.substr(open + 1, close - open - 1));
            // Jumping to the closing backtick makes the next search begin behind it, so the text
            // between two names is not taken for a name.
            open = close;
        }
        names.insert(quoted.begin(), quoted.end());
        if (cell.find(" .. ") != std::string::npos && quoted.size() == 2) {
            // The number begins after the last character that is not a digit: in "a_10" that is
            // index 2, which leaves the stem "a_". The two ends of a range are already in the set,
            // and adding them again changes nothing.
            const std::size_t digits = quoted[0].find_last_not_of("0123456789") + 1;
            const std::string stem = quoted[0].substr(0, digits);
            for (int i = std::stoi(quoted[0].substr(digits)); i <= std::stoi(quoted[1].substr(digits)); ++i) {
                names.insert(stem + std::to_string(i));
            }
        }
    }
    // These names are padded to two digits, "world_00" to "world_49", which the range expansion
    // above would not produce, since it writes plain numbers.
    for (int k = 0; k < 50; ++k) names.insert((k < 10 ? "world_0" : "world_") + std::to_string(k));
    return names;
}

void collect(Object& object, std::vector<Object*>& all)
{
    // Parents come before their children, and nothing asks whether an object is active, so closed
    // panels are walked as well.
    all.push_back(&object);
    for (Object* child : object.children()) collect(*child, all);
}

std::vector<Object*> everything(const MenuSceneHost& host)
{
    std::vector<Object*> all;
    for (Object* root : host.engine.scene().roots()) collect(*root, all);
    return all;
}

// A host with one copy of every template the controllers make copies of.
struct LaidOut : MenuSceneHost {
    LaidOut()
    {
        // The bonus is marked as paid before the scene opens, as the menu meets the stored state
        // on opening.
        bonusPaidToday();
        open();
        for (const engine::ObjectTemplate* t : {&*menu().PanelNodePfb, &*photo().NodePfb, &*photo().ImageEfectObj,
                                                &*daily().ImageCoinAnimePfb, &*daily().ImageStarAnimePfb}) {
            // The copies are switched off, yet everything() still reaches them through the scene's
            // roots.
            engine.instantiate(*t).setActive(false);
        }
    }
};

TEST(MenuLayout, EverySpriteIsInTheCatalogue)
{
    LaidOut host;
    const std::set<std::string> known = catalogue();
    // More than 60 names proves that the catalogue was read, because the destination pictures
    // alone make 50.
    ASSERT_GT(known.size(), 60u);
    // The reel icons are names kept in a list on the component, so walking the scene's images
    // would not be sure to meet them.
    std::vector<std::string> used(host.photo().SrottoIcons.begin(), host.photo().SrottoIcons.end());
    for (Object* o : everything(host)) {
        if (auto* image = o->tryGetComponent<engine::Image>()) used.push_back(image->sprite);
        if (auto* flipbook = o->tryGetComponent<ImageEfect>()) {
            // Three frames of the flipbook stand for the rest.
            for (const std::string* frame : {&flipbook->ef1, &flipbook->ef8, &flipbook->ef15}) used.push_back(*frame);
        }
    }
    for (const std::string& sprite : used) EXPECT_TRUE(known.contains(sprite)) << sprite;
}

// Shown at no less than this share of its size, and inside its rectangle.
void expectFits(const MenuSceneHost& host, engine::Text& text, const std::string& content, const std::string& where)
{
    text.text = content;
    const engine::TextMetrics& metrics = host.services.textMetrics;
    EXPECT_FALSE(engine::overflowsItsRect(text, metrics)) << where << ": " << content;
    // The floor is six tenths of the set size in whole numbers, but at least 16: a size of 44 may
    // shrink to 26, and a size of 20 only to 16, not 12.
    EXPECT_GE(engine::shownStyle(text, metrics).fontSize, std::max(16, text.fontSize * 6 / 10)) << where << ": " << content;
}

std::string widest(const MenuSceneHost& host, const std::vector<std::string>& texts, int size)
{
    std::string best;
    // Starting below zero lets the first text win even if it measures 0; on equal widths the
    // earlier one stays. An empty list gives an empty string.
    float width = -1.0f;
    for (const std::string& t : texts) {
        const float w = host.services.textMetrics.measure(t, {size}, 1e6f).x;
        if (w > width) {
            width = w;
            best = t;
        }
    }
    return best;
}

TEST(MenuLayout, EveryTextHasRoomForItsLongestContent)
{
    LaidOut host;
    // Texts in a scroll view sized to them are read by scrolling.
    const auto scrolled = [](const Object& o) {
        // The scroll view sits on the text's parent; a root has no parent and counts as not
        // scrolled.
        const auto* view = o.parent() ? o.parent()->tryGetComponent<engine::ScrollView>() : nullptr;
        return view != nullptr && view->fitContentToText;
    };
    for (Object* o : everything(host)) {
        // Empty texts are left out here; the fields filled during play get their long contents by
        // hand below.
        if (auto* t = o->tryGetComponent<engine::Text>(); t && !t->text.empty() && !scrolled(*o)) {
            expectFits(host, *t, t->text, o->name());
        }
    }

    const auto& names = host.at("WorldTables").getComponent<WorldList2>().WorldNames;
    std::vector<std::string> titles;
    // The list counts from 0 but the titles from 1, so the last ones carry the two-digit numbers
    // that need the most room.
    for (std::size_t k = 0; k < names.size(); ++k) titles.push_back(std::to_string(k + 1) + ". " + names[k]);
    expectFits(host, host.component<engine::Text>("PanelTravel/TextWorldName"), widest(host, titles, 36), "title");
    Object& row = host.engine.instantiate(*host.photo().NodePfb);
    // The row's text is searched for with inactive children included, since the template may have
    // parts switched off.
    expectFits(host, row.child(0).getComponentInChildren<engine::Text>(true), widest(host, titles, 26), "destination row");

    for (const std::string coins : {"-99999999coin", "99999999coin"}) {
        expectFits(host, host.component<engine::Text>("PanelTravel/Coins/TextSouTensuu"), coins, "balance");
        expectFits(host, host.component<engine::Text>("PanelDailyChance/Card/TextPoint"), coins, "bonus");
    }
    expectFits(host, host.component<engine::Text>("PanelTravel/Coins/TextMekuriSuu"), "99/100", "counter");
    // A short hand with a three-digit count and a longer one with two digits are both tried, as
    // either line may be the wider.
    for (const auto& [hand, tiles] : std::vector<std::pair<std::string, int>>{{"フルハウス", 10}, {"持ち越し", 100}, {"5カード", 100}}) {
        expectFits(host, host.component<engine::Text>("PanelTravel/TextWinNum"),
                   "【" + hand + "】\n" + std::to_string(tiles) + "枚 OPEN", "win");
    }
    expectFits(host, host.component<engine::Text>("PanelTravel/PanelGame/Card/LevelStrip/Content/Lv17/Count"), "99999",
               "clear count");
    expectFits(host, host.component<engine::Text>("PanelMyList/TextPage"), "2981～3000/3000", "page");
    expectFits(host, host.component<engine::Text>("PanelSetting/Card/ButtonVolume/Label"),
               "効果音のON/OFFの切り替え\n『現在OFF』", "sound switch");

    ListConect& lookup = host.component<ListConect>("WordLookup");
    std::vector<std::string> headwords, entries, glosses;
    for (int w = 0; w < progress::kWordCount; ++w) {
        const WordEntry& word = lookUpWord(lookup, w);
        headwords.emplace_back(word[headword]);
        // Each headword gets a four-digit number, so the widest word is tried together with a long
        // number even if its own is short.
        entries.push_back("3000.     " + std::string(word[headword]));
        glosses.emplace_back(word[gloss]);
    }
    Object& bookRow = host.engine.instantiate(*host.menu().PanelNodePfb);
    expectFits(host, bookRow.child(0).getComponent<engine::Text>(), widest(host, entries, 26), "book row");
    expectFits(host, bookRow.child(1).getComponent<engine::Text>(), widest(host, glosses, 20), "gloss");
    // The title's width is picked at 44 because glyph widths are compared at the size each field
    // is meant to show.
    expectFits(host, *host.menu().TextTop, widest(host, headwords, 44), "explanation title");
}

// Rectangles of the children in their parent's space.
engine::Rect placeOf(const Object& child)
{
    // Adding the local position gives a place in the same space as the parent's own rect(). Scale
    // and rotation are not taken in.
    const engine::Rect r = child.transform().rect();
    const engine::Vector3 p = child.transform().localPosition;
    return {r.xMin + p.x, r.yMin + p.y, r.xMax + p.x, r.yMax + p.y};
}

TEST(MenuLayout, NothingOverlapsAndEverythingStaysOnItsPanel)
{
    LaidOut host;
    // The layers that lie over a whole screen by design: backgrounds, veils and pop-ups.
    const std::set<std::string> layers = {"Dimmer", "Panel2ImageBack", "Veil", "PanelSrotto", "PanelGame",
                                          "PanelKaisetsu", "TextNoBuy", "TextOpenZumi", "Card"};
    for (const char* path : {"PanelTitle", "PanelTravel", "PanelTravel/Coins", "PanelTravel/PanelSrotto/Card",
                             "PanelTravel/PanelGame/Card", "PanelTravel/PanelGame/Card/LevelStrip/Content/Lv0",
                             "PanelMyList", "PanelMyList/PanelKaisetsu/Card", "PanelSetting/Card", "PanelGo1/Card",
                             "PanelGo2/Card", "PanelSetsumei", "PanelDailyChance/Card", "PanelTitle/WorldMap"}) {
        const Object& panel = host.at(path);
        const engine::Rect bounds = panel.transform().rect();
        std::vector<const Object*> blocks;
        for (const Object* child : panel.children()) {
            // Layers are skipped only as children. PanelGame is passed over inside PanelTravel,
            // but its card is a path of its own in the list above and has its blocks checked
            // there.
            if (!layers.contains(child->name())) blocks.push_back(child);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const engine::Rect a = placeOf(*blocks[i]);
            // Touching the panel's edge is allowed, as the comparisons include equality.
            EXPECT_TRUE(a.xMin >= bounds.xMin && a.xMax <= bounds.xMax && a.yMin >= bounds.yMin && a.yMax <= bounds.yMax)
                << path << ": " << blocks[i]->name() << " leaves its panel";
            for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                EXPECT_TRUE(engine::Rect::intersection(a, placeOf(*blocks[j])).empty())
                    << path << ": " << blocks[i]->name() << " overlaps " << blocks[j]->name();
            }
        }
    }
}

// Grey is the look of a button that is switched off; closing and leaving are always on offer.
TEST(MenuLayout, NoButtonWearsTheSwitchedOffLook)
{
    LaidOut host;
    for (Object* o : everything(host)) {
        const auto* image = o->tryGetComponent<engine::Image>();
        // Only an image on the same object as the button counts; a grey picture elsewhere is no
        // concern here.
        if (image && o->tryGetComponent<engine::Button>()) {
            EXPECT_NE(image->sprite, "button_gray") << o->name();
        }
    }
}

// The word book's explanation wears the play screen's: its title on the same ribbon, its
// register and pronounce buttons in the same colours.
TEST(MenuLayout, TheWordBooksExplanationLooksLikeThePlayScreens)
{
    LaidOut menu;
    SeededHost play(1);
    play.load("Main", [](engine::Scene& s) { buildMainScene(s); });
    play.step(0.0f);
    const Object* shown = nullptr;
    for (Object* root : play.scene().roots()) {
        // The play scene has no host helper for paths here, so the panel is found among the roots
        // and its Box below it.
        if (root->name() == "PanelKaisetsu") shown = root->findPath("Box");
    }
    // The checks below dereference this pointer, so the test has to stop here if the box was not
    // found.
    ASSERT_NE(shown, nullptr);
    const Object& book = menu.at("PanelMyList/PanelKaisetsu/Card");
    // A button missing on one side reads as "(none)", which gives a readable mismatch instead of a
    // null dereference.
    const auto sprite = [](const Object* o) { return o ? o->getComponent<engine::Image>().sprite : "(none)"; };
    EXPECT_EQ(sprite(book.findPath("ButtonMyTouroku")), sprite(shown->findPath("MyTourokuButton")));
    EXPECT_EQ(sprite(book.findPath("ButtonOnsei")), sprite(shown->findPath("OnseiButton")));
    EXPECT_EQ(sprite(menu.menu().TextTop->object().parent()), sprite(shown->findPath("Header/TextTop")->parent()));
}

TEST(MenuLayout, RoundButtonsShowTheirIconsInHighContrast)
{
    LaidOut host;
    EXPECT_EQ(faintRoundButtons(host.engine.scene(), 3.0f), std::vector<std::string>{});
}

TEST(MenuLayout, TheWorldMapHoldsFiftyMarkersInDestinationOrder)
{
    LaidOut host;
    const Object& cities = *host.menu().ToshiBox;
    // Stopping on a wrong count keeps child(49) and the loop below within range.
    ASSERT_EQ(cities.childCount(), 50u);
    EXPECT_EQ(cities.child(0).name(), "City0");
    EXPECT_EQ(cities.child(49).name(), "City49");
    const engine::Rect map = cities.transform().rect();
    for (std::size_t k = 0; k < 50; ++k) {
        // The marker's local position is in the space of the map's rectangle, so the two compare
        // directly. It is the marker's position that must lie on the map, not its whole square.
        const engine::Vector3 place = cities.child(k).transform().localPosition;
        EXPECT_TRUE(map.contains({place.x, place.y})) << k;
    }
}

}  // namespace
