/*
 * Opens the word book from the menu and checks its pages, the explanation of a word, the
 * add-or-remove toggle and the pronunciation buttons. The book is one saved string of word numbers
 * joined by slashes; BookRig stores it, opens the menu and the list, and lets a frame pass so that
 * the rows stand. A test then changes the book through the buttons or by writing the string and
 * opening the list again. Rows follow the string when a page is built, not when the toggle changes
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/progress_keys.h"
#include "vocabulary/word_lookup.h"
#include "menu_rig.h"
#include "vocabulary/explanation_text.h"
#include "vocabulary/pronunciation.h"

namespace key = progress::key;
using engine::Object;

namespace {

// A book of `count` words: 100, 101, ...
std::string bookOf(int count)
{
    std::vector<int> words;
    for (int i = 0; i < count; ++i) {
        words.push_back(100 + i);
    }
    return progress::joinIntegers(words);
}

struct BookRig : MenuRig {
    explicit BookRig(const std::string& book)
    {
        prefs().setString(key::MyTouroku, book);
        open();
        menu->PanelMyListButtonOnClick();
        step();
    }

    std::vector<Object*> rows() const
    {
        // Removed rows may still be among the content's children; counting them would mix the old
        // page with the new one.
        std::vector<Object*> live;
        for (Object* row : bookContent->children()) {
            if (!row->removed()) live.push_back(row);
        }
        return live;
    }

    std::string headword(int word) { return std::string(lookUpWord(*lookup, word)[WordColumn::headword]); }

    // The index picks a child of the row, which must carry a Button: 2 opens the explanation and 3
    // plays the word.
    void press(Object& row, std::size_t button) { row.child(button).getComponent<engine::Button>().press(); }
};

TEST(WordBook, PagesShowTwentyRowsWithTheirLabel)
{
    struct Case {
        int entries;
        int pageUps;
        std::size_t rows;
        std::string label;
        int firstNumber;
    };
    // Presses past the last page change nothing: 45 entries stay on page three after two or three
    // of them. 40 entries fill two pages exactly and get no empty third.
    for (const Case& c : std::vector<Case>{{45, 0, 20, "1～20/45", 1},
                                           {45, 2, 5, "41～45/45", 41},
                                           {45, 3, 5, "41～45/45", 41},
                                           {40, 1, 20, "21～40/40", 21},
                                           {40, 2, 20, "21～40/40", 21},
                                           {1, 0, 1, "1～1/1", 1}}) {
        BookRig rig(bookOf(c.entries));
        for (int i = 0; i < c.pageUps; ++i) {
            rig.menu->PageUpButtonClick();
        }
        rig.step();
        const auto rows = rig.rows();
        ASSERT_EQ(rows.size(), c.rows) << c.entries << " entries, " << c.pageUps << " pages up";
        EXPECT_EQ(rig.pageLabel->text, c.label) << c.entries << " entries, " << c.pageUps << " pages up";
        // bookOf starts at 100, so entry 41 is word 140.
        const int word = 100 + c.firstNumber - 1;
        EXPECT_EQ(rowText(*rows[0], 0), std::to_string(c.firstNumber) + ".     " + rig.headword(word));
        EXPECT_EQ(rowText(*rows[0], 1), std::string(lookUpWord(*rig.lookup, word)[gloss]));
        EXPECT_FALSE(rig.nothingNotice->activeSelf());
    }
}

TEST(WordBook, EverySecondRowOfAPageIsTinted)
{
    BookRig rig(bookOf(25));
    rig.menu->PageUpButtonClick();
    rig.step();
    const auto rows = rig.rows();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::Color colour = rows[i]->getComponent<engine::Image>().color;
        EXPECT_EQ(colour, i % 2 == 1 ? (engine::Color{0.933333f, 1, 1, 1}) : engine::Color{}) << i;
    }
}

TEST(WordBook, ARowOpensItsExplanationFromTheTop)
{
    BookRig rig("7/12");
    rig.press(*rig.rows()[1], 2);
    rig.run(0.5f);
    const Explanation expected = KaisetsuTextGet(lookUpWord(*rig.lookup, 12));
    EXPECT_EQ(rig.explanationTitle->text, expected.title);
    EXPECT_EQ(rig.explanationBody->text, expected.body);
    EXPECT_EQ(rig.bodyObject->transform().localPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(rig.explanation->activeSelf());
    EXPECT_TRUE(rig.tick->activeSelf());
}

TEST(WordBook, TogglingRemovesAndAppendsButLeavesTheRows)
{
    BookRig rig("7/12/9");
    Object& row = *rig.rows()[1];
    rig.press(row, 2);
    // The toggle acts on the word whose explanation is open, here 12. Its row stays, which keeps
    // the row reference usable for the second press below.
    rig.menu->MyTourokuButtonOnClick();
    EXPECT_EQ(rig.prefs().getString(key::MyTouroku), "7/9");
    EXPECT_FALSE(rig.tick->activeSelf());
    rig.step();
    EXPECT_EQ(rig.rows().size(), 3u);

    rig.press(row, 2);
    EXPECT_FALSE(rig.tick->activeSelf());
    // Adding puts the word at the end, not back in its old place: 7/12/9 became 7/9 and now
    // 7/9/12.
    rig.menu->MyTourokuButtonOnClick();
    EXPECT_EQ(rig.prefs().getString(key::MyTouroku), "7/9/12");
    EXPECT_TRUE(rig.tick->activeSelf());
}

TEST(WordBook, APageEmptiedWhileAwayKeepsItsLabelAndLeadsBack)
{
    BookRig rig(bookOf(25));
    rig.menu->PageUpButtonClick();
    rig.prefs().setString(key::MyTouroku, bookOf(20));
    rig.menu->PanelMyListButtonOnClick();
    rig.step();
    EXPECT_TRUE(rig.rows().empty());
    EXPECT_EQ(rig.pageLabel->text, "21～25/25");

    rig.menu->PageUpButtonClick();
    // With 20 entries left the second page is empty. Had the press up gone on to a third page,
    // this single press down would land on the empty second one instead of the first.
    rig.menu->PageDnButtonClick();
    rig.step();
    EXPECT_EQ(rig.rows().size(), 20u);
    EXPECT_EQ(rig.pageLabel->text, "1～20/20");
}

TEST(WordBook, AnEmptyBookShowsItsNotice)
{
    // No part of the second string is accepted as a word number, so it counts as empty too.
    // Starting from three words proves that old rows are cleared.
    for (const std::string book : {"", "x/-3/3000"}) {
        BookRig rig(bookOf(3));
        rig.pageLabel->text = "earlier";
        rig.prefs().setString(key::MyTouroku, book);
        rig.menu->PanelMyListButtonOnClick();
        rig.step();
        EXPECT_TRUE(rig.nothingNotice->activeSelf()) << book;
        EXPECT_TRUE(rig.rows().empty()) << book;
        EXPECT_EQ(rig.pageLabel->text, "earlier") << book;
    }
}

TEST(WordBook, PartsThatAreNotWordNumbersAreSkipped)
{
    BookRig rig("abc/5/9999//7");
    const auto rows = rig.rows();
    ASSERT_EQ(rows.size(), 2u);
    // Numbering runs over the words kept: 7 is the fifth part of the string but the second row.
    EXPECT_EQ(rowText(*rows[1], 0), "2.     " + rig.headword(7));
    EXPECT_EQ(rig.pageLabel->text, "1～2/2");
}

TEST(WordBook, PronunciationPlaysTheWordOfTheRowOrOfTheExplanation)
{
    BookRig rig("7/12");
    rig.press(*rig.rows()[0], 3);
    rig.step();
    EXPECT_EQ(rig.services.audio.played().back().name, Pronunciation::soundName(rig.headword(7)));

    rig.press(*rig.rows()[1], 2);
    // Playing row 0 after opening 12 makes 7 the latest word heard, so the explanation's button
    // passes only if it goes by the opened word.
    rig.press(*rig.rows()[0], 3);
    rig.menu->OnseiButtonOnClick();
    rig.step();
    EXPECT_EQ(rig.services.audio.played().back().name, Pronunciation::soundName(rig.headword(12)));
}

TEST(WordBook, TheExplanationButtonsDoNothingBeforeAWordWasOpened)
{
    BookRig rig("7");
    rig.menu->MyTourokuButtonOnClick();
    rig.menu->OnseiButtonOnClick();
    rig.step();
    EXPECT_EQ(rig.prefs().getString(key::MyTouroku), "7");
    EXPECT_TRUE(rig.services.audio.played().empty());
}

TEST(WordBook, ClosingTheBookBringsTheTitleBack)
{
    BookRig rig("7");
    rig.run(1.2f);
    EXPECT_FALSE(rig.title->activeSelf());
    rig.menu->MyListCloseButtonOnClick();
    // The title is back within the close press itself, with no frame in between; the panel is
    // given half a second to go.
    EXPECT_TRUE(rig.title->activeSelf());
    rig.run(0.5f);
    EXPECT_FALSE(rig.bookPanel->activeSelf());
}

}  // namespace
