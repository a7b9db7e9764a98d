/*
 * Shows one page of the stored word book at a time, destroying and rebuilding the rows at each
 * fill. ScrollViewMyListSet reads the book afresh and leaves its size in MyListSuu, which the
 * page-up button takes as its limit. The row buttons hold only a word number and look the word up
 * again when pressed. Opening an explanation stores that number in selectNumber, on which the
 * panel's tick and sound buttons then act.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/menu_controller.h"
#include "menu/progress_keys.h"
#include "menu/rows.h"
#include "menu/word_book_tick.h"
#include "vocabulary/word_lookup.h"
#include "vocabulary/explanation_text.h"

// The word book: the registered words twenty to a page, each row opening the word's explanation
// or pronouncing it, and the explanation panel with its registration tick.

namespace {

constexpr engine::Color kOddRowColour{0.933333f, 1.0f, 1.0f, 1.0f};

}  // namespace

void MenuController::PanelMyListButtonOnClick()
{
    zoom(*PanelMyListObj, "ZoomUP");
    if (!progress::wordBook(engine().services().preferences).empty()) {
        ScrollViewMyListSet();
        TextNothingObj->setActive(false);
    } else {
        // Rows from an earlier opening may still be there, so an empty book has to remove them
        // too.
        destroyRows(*Content);
        TextNothingObj->setActive(true);
    }
    invoke("Panel1ObjOFF", 1.0f);
}

void MenuController::ScrollViewMyListSet()
{
    destroyRows(*Content);
    const std::vector<int> book = progress::wordBook(engine().services().preferences);
    MyListSuu = static_cast<int>(book.size());
    // With 45 words at twenty to a page, pageNum 2 gives first = 40 and end = min(45, 60) = 45,
    // shown as "41～45/45".
    const int first = pageMaxSuu * pageNum;
    const int end = std::min(MyListSuu, pageMaxSuu * (pageNum + 1));
    for (int k = first; k < end; ++k) {
        fillRow(addRow(*Content, *PanelNodePfb), k, book[static_cast<std::size_t>(k)]);
    }
    if (first < MyListSuu) {
        // One line between the page buttons: "1～20/45".
        TextPage->text = std::to_string(first + 1) + "～" + std::to_string(end) + "/" + std::to_string(MyListSuu);
    }
}

// Relies on the child order of the row template: headword, gloss, explanation button, sound
// button. `entry` is the position in the whole book, so numbering and stripes run on across pages:
// entry 20 opens the second page as "21.".
void MenuController::fillRow(engine::Object& row, int entry, int wordNumber)
{
    const WordEntry& word = lookUpWord(wordLookup(), wordNumber);
    row.child(0).getComponent<engine::Text>().text = std::to_string(entry + 1) + ".     " + std::string(word[headword]);
    row.child(1).getComponent<engine::Text>().text = std::string(word[gloss]);

    engine::Button& explain = row.child(2).getComponent<engine::Button>();
    engine::Button& speak = row.child(3).getComponent<engine::Button>();
    explain.removeAllListeners();
    speak.removeAllListeners();
    const engine::Ref<MenuController> self(this);
    explain.addListener([self, wordNumber] { self->NodeKaisetsuButtonOnClick(wordNumber); });
    speak.addListener([self, wordNumber] { self->NodeOnseiButtonOnClick(wordNumber); });

    if (entry % 2 == 1) {
        row.getComponent<engine::Image>().color = kOddRowColour;
    }
}

void MenuController::PageDnButtonClick()
{
    if (pageNum > 0) {
        --pageNum;
        ScrollViewMyListSet();
    }
}

void MenuController::PageUpButtonClick()
{
    // With 45 words, page 1 may advance since 40 < 45, but page 2 may not since 60 is past the
    // end.
    if ((pageNum + 1) * pageMaxSuu < MyListSuu) {
        ++pageNum;
        ScrollViewMyListSet();
    }
}

void MenuController::NodeKaisetsuButtonOnClick(int nnn)
{
    const Explanation explanation = KaisetsuTextGet(lookUpWord(wordLookup(), nnn));
    TextTop->text = explanation.title;
    TextContent->text = explanation.body;
    zoom(*PanelKaisetsuObj, "ZoomUP");
    TextContentObj->transform().localPosition = {0.0f, 0.0f, 0.0f};
    // Must be set before MyTourokuCheck, which reads it to decide whether the tick shows.
    selectNumber = nnn;
    MyTourokuCheck();
}

void MenuController::NodeOnseiButtonOnClick(int nnn) { pronounceWord(engine(), wordLookup(), nnn); }

void MenuController::MyTourokuCheck()
{
    showWordBookTick(*ImageCheckObj, engine().services().preferences, selectNumber);
}

void MenuController::MyTourokuButtonOnClick()
{
    // Only the tick and the stored book change here; the rows of the list stay as they are until
    // its next fill.
    pressWordBookTick(*ImageCheckObj, engine().services().preferences, selectNumber);
}

void MenuController::OnseiButtonOnClick() { pronounceWord(engine(), wordLookup(), selectNumber); }

void MenuController::PanelKaisetsuCloseButtonOnClick() { zoom(*PanelKaisetsuObj, "ZoomDN"); }

void MenuController::MyListCloseButtonOnClick() { closeMainPanel(*PanelMyListObj); }

ListConect& MenuController::wordLookup() const { return ListConectObj->getComponent<ListConect>(); }
