#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/letter_case.h"
#include "play/letter_search.h"
#include "vocabulary/word_tables.h"

namespace {

// The first position of `letter` in `text` with both lower-cased, byte by byte.
std::size_t plainFirst(std::string_view text, char letter)
{
    return lowerCased(text).find(lowerCased(letter));
}

const std::string kLetters = "aAeEjJzZ-q";

void expectAgreement(std::string_view text)
{
    for (char letter : kLetters) {
        const LetterSearch search(letter);
        const std::size_t expected = plainFirst(text, letter);
        EXPECT_EQ(search.firstIn(text), expected) << "'" << letter << "' in \"" << text << "\"";
        EXPECT_EQ(search.in(text), expected != std::string::npos) << "'" << letter << "' in \"" << text << "\"";
    }
}

// Every length up to beyond the longest read at once, the letter at every position, alone, twice
// and in the other case; the text is cut from a longer one, so bytes beyond it hold letters too.
TEST(LetterSearch, FindsTheFirstOccurrenceAtEveryPositionOfEveryLength)
{
    const std::string around = "xxxxxxxxxxxxxxxxxxxxaAxxxxxxxxxxxxxxxxx";
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string blank(length, 'x');
        expectAgreement(std::string_view(around).substr(0, length));
        for (std::size_t at = 0; at < length; ++at) {
            for (const char* mark : {"a", "A", "-"}) {
                std::string once = blank;
                once[at] = mark[0];
                expectAgreement(once);
                for (std::size_t later = at + 1; later < length; ++later) {
                    std::string twice = once;
                    twice[later] = 'e';
                    expectAgreement(twice);
                    twice[later] = mark[0];
                    expectAgreement(twice);
                }
            }
        }
    }
}

TEST(LetterSearch, AgreesWithAPlainSearchOnEveryHeadword)
{
    for (int list = 1; list <= 10; ++list) {
        for (const WordEntry& entry : authoredWordTable(list)) {
            const std::string_view word = entry[headword];
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                const LetterSearch search(letter);
                ASSERT_EQ(search.firstIn(word), plainFirst(word, letter)) << letter << " in " << word;
                ASSERT_EQ(search.in(word), plainFirst(word, letter) != std::string::npos) << letter << " in " << word;
            }
        }
    }
}

// Only letters have a case: a character next to a letter's code by the case bit is not it.
TEST(LetterSearch, LooksForOtherCharactersExactly)
{
    EXPECT_EQ(LetterSearch('-').firstIn("so-called"), 2u);
    EXPECT_EQ(LetterSearch('-').firstIn("so\rcalled"), std::string_view::npos);
    EXPECT_EQ(LetterSearch('@').firstIn("a`@"), 2u);
    EXPECT_EQ(LetterSearch('[').firstIn("{{{{{{{{{{{["), 11u);
    EXPECT_EQ(LetterSearch('\0').firstIn(std::string_view("ab\0c", 4)), 2u);
    EXPECT_FALSE(LetterSearch('\0').in("ab"));
    EXPECT_FALSE(LetterSearch('\0').in("\x01\x01\x01"));
}

// Longer parts, and none, are looked for as texts; one character as a letter.
TEST(IgnoringCaseSearch, TakesPartsOfAnyLength)
{
    EXPECT_EQ(IgnoringCaseSearch("j").firstIn("Japanese"), 0u);
    EXPECT_EQ(IgnoringCaseSearch("AN").firstIn("Japanese"), 3u);
    EXPECT_EQ(IgnoringCaseSearch("").firstIn("Japanese"), 0u);
    EXPECT_TRUE(IgnoringCaseSearch("").in("up"));
    EXPECT_FALSE(IgnoringCaseSearch("pu").in("up"));
}

}  // namespace
