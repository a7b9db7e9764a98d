/*
 * Lets a click on a placed cell open the explanation of its word, or a brief notice while that
 * word is unsolved. The click stores the entry's number in selectNumber, and the tick and
 * pronunciation handlers act on that number, which stays set after the panel is closed.
 */
#include <charconv>
#include <string>

#include "engine/engine.h"
#include "menu/word_book_tick.h"
#include "play/game_controller1.h"
#include "vocabulary/explanation_text.h"
#include "vocabulary/word_lookup.h"

// The explanation of a solved word, opened from its cells: headword, meanings, forms and examples,
// with the word-book tick and the pronunciation.

namespace {

constexpr float kNoticeSeconds = 2.0f;

// from_chars leaves number untouched when the text has no leading digits or the value overflows,
// so the result is then -1.
int wordNumberOf(const WordEntry& entry)
{
    int number = -1;
    const std::string_view text = entry[numberText];
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void GameController1::CrossButtonOnClick(int tnn)
{
    // Cells get their listeners during the build, so clicks count only in letter entry and idle,
    // when pickupNums describes a finished puzzle.
    if (GameMode != 100 && GameMode != 5) {
        return;
    }
    if (!solved(tnn)) {
        TextKaitougoObj->setActive(true);
        invoke("TextKaitougoOFF", kNoticeSeconds);
        return;
    }
    const WordEntry& entry = entryOf(wordLookup(), pickupNums.at(static_cast<std::size_t>(tnn)));
    Explanation explanation = KaisetsuTextGet(entry);
    TextTop->text = std::move(explanation.title);
    TextContent->text = std::move(explanation.body);
    zoom(PanelKaisetsuObj, "ZoomUP");
    TextContentObj->transform().localPosition = {};
    // Must precede MyTourokuCheck, which reads selectNumber.
    selectNumber = wordNumberOf(entry);
    MyTourokuCheck();
}

void GameController1::TextKaitougoOFF()
{
    TextKaitougoObj->setActive(false);
}

void GameController1::MyTourokuCheck()
{
    showWordBookTick(*ImageCheckObj, engine().services().preferences, selectNumber);
}

void GameController1::MyTourokuButtonOnClick()
{
    pressWordBookTick(*ImageCheckObj, engine().services().preferences, selectNumber);
}

void GameController1::OnseiButtonOnClick()
{
    pronounceWord(engine(), wordLookup(), selectNumber);
}

void GameController1::PanelKaisetsuCloseButtonOnClick()
{
    zoom(PanelKaisetsuObj, "ZoomDN");
}
