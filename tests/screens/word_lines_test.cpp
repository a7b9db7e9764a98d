/*
 * Puts the vocabulary's words one after another into the text objects that show them and checks
 * where their lines break. The screen is reached once for each group of boxes; after that the
 * texts are replaced directly, without stepping frames, so each check depends on the box's width,
 * the shown style and the font's metrics. Failures are collected with the word's number instead of
 * stopping at the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/japanese_font.h"
#include "desktop/text_check.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"
#include "tests/screens/screens.h"
#include "vocabulary/explanation_text.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/word_lookup.h"

namespace {

// One shared instance for the file, made on first use, so the font is not set up again for each
// screen.
desktop::PangoText& metrics()
{
    static desktop::PangoText shared(desktop::japaneseFontFamily());
    return shared;
}

// A text object of a screen, filled in turn with what the screen can show in it.
struct Shown {
    std::string object;
    // A plain function pointer, so it must work from the entry alone and cannot hold state.
    std::string (*content)(const WordEntry&);
    // A gloss that takes two lines breaks after its 「、」.
    bool breaksAfterCommas = false;
};

std::string glossOf(const WordEntry& entry) { return std::string(entry[gloss]); }
std::string titleOf(const WordEntry& entry) { return KaisetsuTextGet(entry).title; }
std::string bodyOf(const WordEntry& entry) { return KaisetsuTextGet(entry).body; }

// By name, or by a path from a named object ("Body/Content").
engine::Object* findShown(desktop::Headless& game, const std::string& path)
{
    // Splits at the first slash: "Body/Content" finds the object "Body" and follows "Content" from
    // it. Without a slash, find() gets the whole text, since substr(0, npos) is all of it. A name
    // that is not found gives null, and the path is then not followed.
    const std::size_t slash = path.find('/');
    engine::Object* named = game.engine.find(path.substr(0, slash));
    return named && slash != std::string::npos ? named->findPath(path.substr(slash + 1)) : named;
}

void expectEveryWordBreaksAsJapanese(const std::string& scene, const std::string& state,
                                     const std::vector<Shown>& texts)
{
    desktop::Headless game(metrics());
    prepareGame(game);
    screenState(scene, state).reach(game);
    // The word lookup is searched for in the scene itself, so the words checked are those that
    // this screen has. Inactive objects count, and the first one found is kept.
    ListConect* lookup = nullptr;
    for (engine::Object* root : game.engine.scene().roots()) {
        if (!lookup) lookup = root->tryGetComponentInChildren<ListConect>(true);
    }
    ASSERT_NE(lookup, nullptr);
    for (const Shown& shown : texts) {
        engine::Object* object = findShown(game, shown.object);
        ASSERT_NE(object, nullptr) << shown.object;
        engine::Text& text = object->getComponent<engine::Text>();
        // Read once for a box: the width stays the same while the texts change.
        const float width = object->transform().rect().width();
        for (int word = 0; word < lookup->listAllSuu; ++word) {
            text.text = shown.content(lookUpWord(*lookup, word));
            // Worked out again for each word, after the text is set, because the style in which a
            // text is shown can depend on the text that has to fit.
            const engine::TextStyle style = engine::shownStyle(text, metrics());
            for (const std::string& problem : desktop::lineBreakProblems(metrics(), text.text, style, width)) {
                ADD_FAILURE() << shown.object << " of word " << word << ": " << problem;
            }
            if (shown.breaksAfterCommas && text.text.find("、") != std::string::npos) {
                const std::vector<desktop::TextLine> lines = metrics().lines(text.text, style, width);
                for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                    EXPECT_TRUE(lines[i].text.ends_with("、")) << shown.object << " of word " << word << ": \""
                                                               << lines[i].text << "\" / \"" << lines[i + 1].text << "\"";
                }
            }
        }
    }
}

// Every word's gloss, title and explanation, in every box that shows them, breaks its lines as
// Japanese is broken.
TEST(WordLines, BreakAsJapaneseWhereverAWordIsShown)
{
    // Both scenes have an explanation, but in boxes of their own, so each is checked at its own
    // width; the body is "TextContent" here and "Body/Content" in the menu.
    expectEveryWordBreaksAsJapanese("Main", "explanation",
                                    {{"TextWayaku", glossOf, true}, {"TextTop", titleOf}, {"TextContent", bodyOf}});
    expectEveryWordBreaksAsJapanese("Menu", "explanation", {{"TextTop", titleOf}, {"Body/Content", bodyOf}});
    expectEveryWordBreaksAsJapanese("Menu", "word-book", {{"Gloss", glossOf, true}});
}

}  // namespace
