/*
 * Builds the play screen's object tree in code and points the controller's references at it. The
 * entry point first makes a word lookup, either the built-in one or one filled from a small test
 * vocabulary, then adds the controller and passes it through helpers that each fill one group of
 * its fields. The helpers share state through those fields, so their order matters: templates come
 * before panels, because the star controller copies a template reference the controller already
 * holds. Nothing here advances time; tests do that by stepping the host.
 */
#include "tests/play/play_fixture.h"

#include <array>

#include "effects/cross_waku_anime.h"
#include "effects/image_coin_anime.h"
#include "effects/image_efect.h"
#include "effects/image_moji_anime.h"
#include "effects/image_star_anime.h"
#include "effects/se_destroy.h"
#include "effects/star_controller.h"
#include "effects/zoom_up_dn_controller.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/admob_script.h"
#include "menu/world_list.h"
#include "vocabulary/list_access.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/pronunciation.h"
#include "vocabulary/vocabulary_setup.h"

using engine::Object;
using engine::Scene;

// Texts go into a deque because appending to it leaves references to earlier elements valid, where
// a growing vector would move them. An entry can therefore refer to its texts while later words
// are still being added.
TinyVocabulary::TinyVocabulary(const std::vector<std::string>& headwords)
{
    for (std::size_t i = 0; i < headwords.size(); ++i) {
        const std::string& word = headwords[i];
        // The position in this array is the column number in the entry. Headword "cat" at index 2
        // gives "2", "cat", "訳:cat", "『名』catの意味", "『名』cats" and an example of two lines, English
        // first.
        const std::array<std::string, 6> columns{std::to_string(i), word, "訳:" + word, "『名』" + word + "の意味",
                                                 "『名』" + word + "s", word + " here.\nここに" + word};
        WordEntry entry{};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            entry[c] = texts_.emplace_back(columns[c]);
        }
        entries_.push_back(entry);
    }
}

namespace {

// Distance between the centres of neighbouring cells, along a row and down a column alike.
constexpr float kCellPitch = 50.0f;

// Returns the object and not its text, because callers also place it, store it or hang it under a
// parent. As the first child of a cell or key it is what the fixture's letterOf reads.
Object& textObject(Scene& s, const std::string& name, Object* parent = nullptr)
{
    Object& o = s.createObject(name, parent);
    o.addComponent<engine::Text>();
    return o;
}

engine::Text& textOn(Scene& s, const std::string& name)
{
    return textObject(s, name).getComponent<engine::Text>();
}

// Object "name" that is off, as the scene starts the panels and notices.
Object& offObject(Scene& s, const std::string& name)
{
    Object& o = s.createObject(name);
    o.setActive(false);
    return o;
}

// The sound carries the field's name, so a test can tell from the list of played sounds which
// reference was used: "SEponpfb" plays "SE:SEponpfb". The builder captures the name by copy, since
// the parameter is a reference that may be gone when the template is built from.
const engine::ObjectTemplate& soundTemplate(Scene& s, const std::string& field)
{
    return s.addTemplate(field, [field](Object& root) {
        root.addComponent<engine::SoundSource>().sound = "SE:" + field;
        root.addComponent<SEDestroy>();
    });
}

// The entries still refer to texts owned by the vocabulary, so the vocabulary must outlive the
// scene. Words and pronunciations are added in the same order, so one position means the same word
// in both lists.
ListConect& tinyLookup(Scene& s, const TinyVocabulary& vocabulary)
{
    Object& lists = s.createObject("WordLists");
    addWordLists(lists);
    // Lists are numbered from 1, hence the inclusive bound. Clearing them all first leaves the
    // test's words in list 1 as the sole content.
    for (int n = 1; n <= ListConect::kListCount; ++n) {
        wordListOn(lists, n).clear();
    }
    wordListOn(lists, 1) = vocabulary.entries();
    Object& sounds = s.createObject("PronunciationLists");
    addPronunciationLists(sounds);
    for (const WordEntry& entry : vocabulary.entries()) {
        const std::string word(entry[headword]);
        pronunciationListOn(sounds, 1).emplace_back(&s.addTemplate("Onsei " + word, [word](Object& root) {
            root.addComponent<Pronunciation>().word = word;
        }));
    }
    ListConect& lookup = s.createObject("WordLookup").addComponent<ListConect>();
    lookup.ListObj = lists;
    lookup.OnseiListObj = sounds;
    return lookup;
}

// Cells are made row by row from the top left, so index i stands in column i % w and row i / w.
// Tests address cells by this index.
GameController1::Cells grid(Scene& s, Object& panel, int w, bool flyIns)
{
    GameController1::Cells cells;
    for (int i = 0; i < w * w; ++i) {
        Object& cell = s.createObject("Cell" + std::to_string(i), &panel);
        // The offset 5.5 centres a grid of twelve: cell 0 lies at (-275, 275) and cell 143 at
        // (275, -275). Smaller grids keep the same first corner, so a row of five runs from x =
        // -275 to -75. The y value falls as the row number grows.
        cell.transform().localPosition = {(static_cast<float>(i % w) - 5.5f) * kCellPitch,
                                          (5.5f - static_cast<float>(i / w)) * kCellPitch, 0.0f};
        cell.addComponent<engine::Button>();
        cell.addComponent<engine::Image>();
        // The component is added even when fly-ins are off and merely disabled, so a lookup of it
        // on a cell still succeeds.
        cell.addComponent<CrossWakuAnime>().setEnabled(flyIns);
        textObject(s, "Moji", &cell);
        cells.emplace_back(cell);
    }
    return cells;
}

// Both arrays hold pointers to the controller's own fields in the same order, so one index pairs a
// panel with its cell list and assigning through the pointers sets the controller.
void wireGrids(Scene& s, GameController1& c, bool flyIns)
{
    const std::array<GameController1::ObjectRef*, 8> panels{&c.PanelCross0_Obj, &c.PanelCross1_Obj, &c.PanelCross2_Obj,
                                                            &c.PanelCross3_Obj, &c.PanelCross4_Obj, &c.PanelCross5_Obj,
                                                            &c.PanelCross6_Obj, &c.PanelCross7_Obj};
    const std::array<GameController1::Cells*, 8> cells{&c.wakus0, &c.wakus1, &c.wakus2, &c.wakus3,
                                                       &c.wakus4, &c.wakus5, &c.wakus6, &c.wakus7};
    for (int g = 0; g < 8; ++g) {
        // Grid g has g + 5 cells a side: grid 0 is 5 x 5 with 25 cells, grid 7 is 12 x 12 with
        // 144.
        Object& panel = s.createObject("PanelCross" + std::to_string(g));
        *panels[static_cast<std::size_t>(g)] = panel;
        *cells[static_cast<std::size_t>(g)] = grid(s, panel, g + 5, flyIns);
    }
}

void wireKeys(Scene& s, GameController1& c)
{
    for (int i = 0; i < 12; ++i) {
        Object& key = s.createObject("Key" + std::to_string(i));
        // Keys stand in one row below the grids, from x = -300 for key 0 to 11 * 55 - 300 = 305
        // for key 11.
        key.transform().localPosition = {static_cast<float>(i) * 55.0f - 300.0f, -500.0f, 0.0f};
        key.addComponent<engine::Button>();
        textObject(s, "Moji", &key);
        c.ButtonMojis.emplace_back(key);
    }
}

// Must run before wirePanels, which copies the star template reference from the controller.
void wireTemplates(Scene& s, GameController1& c)
{
    c.SEdededenpfb = soundTemplate(s, "SEdededenpfb");
    c.SEsyarannnpfb = soundTemplate(s, "SEsyarannnpfb");
    c.SEbooowpfb = soundTemplate(s, "SEbooowpfb");
    c.SEupsoundpfb = soundTemplate(s, "SEupsoundpfb");
    c.SEponpfb = soundTemplate(s, "SEponpfb");
    c.SEtererererepfb = soundTemplate(s, "SEtererererepfb");
    c.SELogBeautypfb = soundTemplate(s, "SELogBeautypfb");
    c.SEpowapfb = soundTemplate(s, "SEpowapfb");
    c.SEdnsoundpfb = soundTemplate(s, "SEdnsoundpfb");
    c.ImageMojiAnimePfb = s.addTemplate("Tile", [](Object& root) {
        root.addComponent<engine::Image>();
        root.addComponent<ImageMojiAnime>();
        root.createChild("Moji").addComponent<engine::Text>();
    });
    c.ImageCoinAnimePfb = s.addTemplate("Coin", [](Object& root) {
        root.addComponent<engine::Image>();
        root.addComponent<ImageCoinAnime>();
    });
    c.ImageStarAnimePfb = s.addTemplate("Star", [](Object& root) {
        root.addComponent<engine::Image>();
        root.addComponent<ImageStarAnime>();
    });
    c.ImageEfect2Obj = s.addTemplate("Sparkle", [](Object& root) {
        root.addComponent<engine::Image>();
        root.addComponent<ImageEfect2>();
    });
}

// Texts that belong to a panel are made as its children, so they appear and vanish with it while
// the controller holds direct references to them.
void wirePanels(Scene& s, GameController1& c)
{
    c.ZoomUpDnControllerObj = s.createObject("Zoom");
    c.ZoomUpDnControllerObj->addComponent<ZoomUpDnController>();
    c.PanelFinishObj = offObject(s, "PanelFinish");
    c.TextFinishTenSuu = textObject(s, "TextFinishTenSuu", &*c.PanelFinishObj).getComponent<engine::Text>();
    c.StarControllerObj = offObject(s, "StarController");
    // Copies the reference as it is now; with the templates not yet wired it would copy an unset
    // one.
    c.StarControllerObj->addComponent<StarController>().ImageStarPfb = c.ImageStarAnimePfb;
    c.ImageCrossCoverObj = s.createObject("Cover");
    c.ImageBackObj = s.createObject("Back");
    // This name is what the background test expects when no destination photo replaces it.
    c.ImageBackObj->addComponent<engine::Image>().sprite = "bg_main";
    c.TextBounasObj = offObject(s, "Bonus");
    c.TextBounasObj->addComponent<engine::Text>();
    c.PanelUnder4Obj = offObject(s, "PanelUnder4");
    c.PanelKaisetsuObj = offObject(s, "PanelKaisetsu");
    c.TextTop = textObject(s, "TextTop", &*c.PanelKaisetsuObj).getComponent<engine::Text>();
    c.TextContentObj = textObject(s, "TextContent", &*c.PanelKaisetsuObj);
    c.TextContent = c.TextContentObj->getComponent<engine::Text>();
    c.ImageCheckObj = s.createObject("Check", &*c.PanelKaisetsuObj);
    c.TextKaitougoObj = offObject(s, "Kaitougo");
    c.PanelAnswerObj = offObject(s, "PanelAnswer");
    c.TextPanelAnswer = textObject(s, "TextPanelAnswer", &*c.PanelAnswerObj).getComponent<engine::Text>();
}

}  // namespace

GameController1& buildPlayScene(Scene& s, const PlayOptions& options)
{
    ListConect& lookup = options.vocabulary ? tinyLookup(s, *options.vocabulary) : addVocabulary(s);
    GameController1& c = s.createObject("GameController").addComponent<GameController1>();
    c.ListConectObj = lookup.object();
    wireGrids(s, c, options.flyIns);
    c.Lobj = s.createObject("L");
    // L and R lie 600 apart, the figure the grid panel test expects as PanelWsize.
    c.Lobj->transform().localPosition = {-300.0f, 0.0f, 0.0f};
    c.Robj = s.createObject("R");
    c.Robj->transform().localPosition = {300.0f, 0.0f, 0.0f};
    c.TextPointObj = textObject(s, "TextPoint");
    c.TextPointObj->transform().localPosition = {250.0f, 600.0f, 0.0f};
    c.TextPoin = c.TextPointObj->getComponent<engine::Text>();
    c.TextDai = textOn(s, "TextDai");
    c.TextWayaku = textOn(s, "TextWayaku");
    c.TextTyuuiObj = s.createObject("Tyuui");
    c.PanelObj = s.createObject("Panel");
    c.WorldListObj = s.createObject("WorldList");
    c.WorldListObj->addComponent<WorldList>().photos = destinationPhotoSprites();
    c.AdmobObj = s.createObject("Admob");
    c.AdmobObj->addComponent<AdmobScript>();
    wireKeys(s, c);
    wireTemplates(s, c);
    wirePanels(s, c);
    // Cuts the list to the wanted count, keeping the first photos: 10 leaves the first ten. The
    // count must not be negative, as the cast would turn it into a huge size.
    c.WorldListObj->getComponent<WorldList>().photos.resize(static_cast<std::size_t>(options.photos));
    return c;
}
