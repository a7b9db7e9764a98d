#include <string>

#include "engine/engine.h"
#include "play/game_controller1.h"
#include "play/int_lists.h"
#include "play/stored_progress.h"
#include "vocabulary/list_conect.h"

// The explanation of a solved word, opened from its cells: headword, meanings, forms and examples,
// with the word-book tick and the pronunciation.

namespace {

constexpr float kNoticeSeconds = 2.0f;

std::string marked(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with("『")) {
            out += "<color=blue>『";
            i += std::string_view("『").size();
        } else if (text.substr(i).starts_with("』")) {
            out += "』</color>";
            i += std::string_view("』").size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string explanationBody(const WordEntry& entry)
{
    return "\n<color=red>【和訳】</color>\n" + marked(entry[meanings]) + "\n\n<color=red>【変形一覧】</color>\n" +
           marked(entry[forms]) + "\n\n<color=red>【例文】</color>\n" + std::string(entry[examples]) + "\n";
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
    TextTop->text = std::string(entry[headword]);
    TextContent->text = explanationBody(entry);
    Zoom(PanelKaisetsuObj, "ZoomUP");
    TextContentObj->transform().localPosition = {};
    selectNumber = storedNumber(entry[numberText]);
    MyTourokuCheck();
}

void GameController1::TextKaitougoOFF()
{
    TextKaitougoObj->setActive(false);
}

void GameController1::MyTourokuCheck()
{
    ImageCheckObj->setActive(wordBookHolds(engine().services().preferences, selectNumber));
}

void GameController1::MyTourokuButtonOnClick()
{
    if (selectNumber < 0) {
        return;
    }
    const bool tick = toggleWordBook(engine().services().preferences, selectNumber, ImageCheckObj->activeSelf());
    ImageCheckObj->setActive(tick);
}

void GameController1::OnseiButtonOnClick()
{
    if (selectNumber < 0) {
        return;
    }
    ListConect& lookup = Lookup();
    LookUp(lookup, selectNumber);
    engine().instantiate(*lookup.pickupOnseiObj);
}

void GameController1::PanelKaisetsuCloseButtonOnClick()
{
    Zoom(PanelKaisetsuObj, "ZoomDN");
}
