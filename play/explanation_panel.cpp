#include <charconv>
#include <string>

#include "engine/engine.h"
#include "menu/progress_keys.h"
#include "play/game_controller1.h"
#include "vocabulary/explanation_text.h"
#include "vocabulary/word_lookup.h"

// The explanation of a solved word, opened from its cells: headword, meanings, forms and examples,
// with the word-book tick and the pronunciation.

namespace {

constexpr float kNoticeSeconds = 2.0f;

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
    if (GameMode != 100 && GameMode != 5) {
        return;
    }
    if (!Solved(tnn)) {
        TextKaitougoObj->setActive(true);
        invoke("TextKaitougoOFF", kNoticeSeconds);
        return;
    }
    const WordEntry& entry = LookUp(Lookup(), pickupNums.at(static_cast<std::size_t>(tnn)));
    Explanation explanation = KaisetsuTextGet(entry);
    TextTop->text = std::move(explanation.title);
    TextContent->text = std::move(explanation.body);
    Zoom(PanelKaisetsuObj, "ZoomUP");
    TextContentObj->transform().localPosition = {};
    selectNumber = wordNumberOf(entry);
    MyTourokuCheck();
}

void GameController1::TextKaitougoOFF()
{
    TextKaitougoObj->setActive(false);
}

void GameController1::MyTourokuCheck()
{
    ImageCheckObj->setActive(progress::wordBookContains(engine().services().preferences, selectNumber));
}

void GameController1::MyTourokuButtonOnClick()
{
    if (selectNumber < 0) {
        return;
    }
    const bool tick = progress::toggleWordBook(engine().services().preferences, selectNumber, ImageCheckObj->activeSelf());
    ImageCheckObj->setActive(tick);
}

void GameController1::OnseiButtonOnClick()
{
    if (selectNumber < 0) {
        return;
    }
    engine().instantiate(pronunciationOf(Lookup(), selectNumber));
}

void GameController1::PanelKaisetsuCloseButtonOnClick()
{
    Zoom(PanelKaisetsuObj, "ZoomDN");
}
