/*
 * Enters answers in a running puzzle and checks the letter keys, the flying tiles, the clear
 * buttons, the word selection and the bobbing cells. Entry takes place in mode 5, which the
 * fixtures are brought to first; tests then click keys through the host or call the controller's
 * button handlers, and probe() reads, and in places writes, its inner state. A pressed key goes
 * off and sends out a tile, and the entered text, the tile list and the pressed-key list grow and
 * shrink together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/image_moji_anime.h"
#include "tests/play/play_driver.h"
#include "tests/play/play_fixture.h"
#include "tests/play/scripts.h"
#include "tests/play/tv_puzzle.h"

namespace {

// The seed fixes which puzzle is built; the wrap-round test below counts on its five words.
constexpr std::uint32_t kSeed = 11;

std::vector<std::string> keyLetters(const GameController1& c)
{
    std::vector<std::string> letters;
    for (const auto& key : c.ButtonMojis) {
        letters.push_back(keyLetter(*key));
    }
    return letters;
}

TEST(LetterKeys, OfferTheLowerCasedLettersOfTheWordAndTilesCarryThem)
{
    TvPuzzle p;
    ASSERT_EQ(p.f.probe().GameMode(), 5);
    ASSERT_EQ(p.f.probe().cellsOfWord(1), (std::vector<int>{2, 7}));
    // The draws must be scripted before the press, which sets out the keys for the newly selected
    // word: two letters and ten fillers.
    expectKeys(p.f.host.services.random, 2);
    p.f.controller->NowNumberUpButtonOnClick();
    EXPECT_EQ(p.f.probe().NowTango(), "TV");
    EXPECT_EQ(keyLetters(*p.f.controller),
              (std::vector<std::string>{"t", "v", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a"}));
    EXPECT_EQ(p.f.controller->TextWayaku->text, "訳:TV");

    p.f.host.click(p.f.key(0));
    p.f.host.click(p.f.key(1));
    std::vector<std::string> tiles;
    for (const auto& tile : p.f.probe().MojiAnimeList()) {
        tiles.push_back(p.f.letterOf(*tile));
    }
    EXPECT_EQ(tiles, (std::vector<std::string>{"t", "v"}));
    EXPECT_EQ(p.f.probe().NowKaitouMoji(), "tv");

    p.f.controller->AnswerButtonOnClick();
    EXPECT_EQ(p.f.cellLetter(2), "T");
    EXPECT_TRUE(p.f.cell(2).child(0).activeSelf());
    EXPECT_EQ(p.f.cellLetter(7), "v");
}

struct KeyFillCase {
    std::string word;
    int randomLetters;
};

TEST(LetterKeys, AreFilledUpWithRandomLettersAndEveryLetterLandsOnOneKey)
{
    // Word and fillers together make twelve keys: 4 + 8, 5 + 7 with the hyphen taking a key, and
    // 12 + 0.
    for (const KeyFillCase& c : std::vector<KeyFillCase>{{"abcd", 8}, {"x-ray", 7}, {"personalized", 0}}) {
        TvPuzzle p;
        engine::ScriptedRandom& r = p.f.host.services.random;
        p.f.probe().pickupMojis()[0] = c.word;
        // A draw of 25 gives z. Fillers are drawn before the keys are dealt, so the script keeps
        // that order: abcd becomes the pool abcdzzzzzzzz, and taking the last letter each time
        // lays out zzzzzzzzdcba.
        for (int i = 0; i < c.randomLetters; ++i) {
            r.expectInt(0, 26, 25);
        }
        for (int left = 12; left >= 1; --left) {
            r.expectInt(0, left, left - 1);  // each key takes the last letter left
        }
        p.f.controller->MojiButtonSet();
        EXPECT_EQ(r.pending(), 0u) << c.word;
        std::string expected = std::string(static_cast<std::size_t>(c.randomLetters), 'z');
        for (auto it = c.word.rbegin(); it != c.word.rend(); ++it) {
            expected += *it;
        }
        std::string shown;
        for (const std::string& letter : keyLetters(*p.f.controller)) {
            shown += letter;
        }
        EXPECT_EQ(shown, expected) << c.word;
    }
}

TEST(WordButtons, MoveTheSelectionRoundThePuzzle)
{
    SeededPlayFixture f({nullptr, 3}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    ASSERT_EQ(f.probe().tangoAllSuu(), 5);
    // The selection starts at word 0 of five, so down wraps to 4 and up from there wraps back to
    // 0.
    f.controller->NowNumberDnButtonOnClick();
    EXPECT_EQ(f.probe().NowTangoNumber(), 4);
    EXPECT_EQ(f.probe().NowTangoWakuNumBerList(), f.probe().cellsOfWord(4));
    f.controller->NowNumberUpButtonOnClick();
    EXPECT_EQ(f.probe().NowTangoNumber(), 0);
}

TEST(WordButtons, ASolvedWordShowsItsClueButTakesNoLetters)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    const std::string clue = f.controller->TextWayaku->text;
    solveSelected(f.host, *f.controller);
    f.controller->NowNumberUpButtonOnClick();
    // This key press and the 0.3 s after it happen on another word, so the return to the solved
    // one is tested with an entry already begun.
    f.host.click(f.key(0));
    f.host.step(0.3f);
    f.controller->NowNumberDnButtonOnClick();
    f.host.step();

    EXPECT_EQ(f.controller->TextWayaku->text, clue);
    EXPECT_EQ(keyLetters(*f.controller), std::vector<std::string>(12, ""));
    EXPECT_TRUE(std::all_of(f.controller->ButtonMojis.begin(), f.controller->ButtonMojis.end(),
                            [](const auto& key) { return key->activeSelf(); }));
    EXPECT_EQ(f.probe().fuwafuwa(), "OFF");
    for (int cell : f.probe().NowTangoWakuNumBerList()) {
        EXPECT_EQ(f.cell(cell).transform().localScale, (engine::Vector3{1, 1, 1}));
    }
    f.host.click(f.key(0));
    f.controller->AllClearButtonOnClick();
    f.controller->OneClearButtonOnClick();
    // On a solved word neither clear brings the count down to 0.
    EXPECT_EQ(f.probe().NowKaitouMojiSuu(), 1);
}

TEST(Entry, AKeyIsOffOnceUsedUntilAClearPutsItBack)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    f.host.click(f.key(3));
    EXPECT_FALSE(f.key(3).activeSelf());
    EXPECT_THROW(f.host.click(f.key(3)), std::logic_error);
    EXPECT_EQ(f.probe().PushButtonNumberList(), (std::vector<int>{3}));
    f.host.click(f.key(5));
    // One clear takes back the latest press alone, key 5, and leaves key 3 used.
    f.controller->OneClearButtonOnClick();
    EXPECT_TRUE(f.key(5).activeSelf());
    EXPECT_FALSE(f.key(3).activeSelf());
    EXPECT_EQ(f.probe().MojiAnimeList().size(), 1u);
    f.controller->AllClearButtonOnClick();
    EXPECT_TRUE(f.key(3).activeSelf());
    EXPECT_EQ(f.probe().NowKaitouMoji(), "");
    EXPECT_TRUE(f.probe().MojiAnimeList().empty());
}

TEST(Entry, TheTileFliesFromItsKeyToItsLettersCell)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    f.host.click(f.key(2));
    engine::Object& tile = *f.probe().MojiAnimeList().front();
    EXPECT_EQ(tile.transform().position(), f.key(2).transform().position());
    // The first letter entered belongs to the word's first cell. The tile has that cell as its
    // target from the start and is its child once the 60 frames have passed.
    const int firstCell = f.probe().NowTangoWakuNumBerList().front();
    EXPECT_EQ(tile.getComponent<ImageMojiAnime>().target.address(), &f.cell(firstCell));
    EXPECT_EQ(f.sounds().back(), "SE:SEponpfb");
    for (int frame = 0; frame < 60; ++frame) {
        f.host.step();
    }
    EXPECT_EQ(tile.parent(), &f.cell(firstCell));
}

TEST(Entry, ClearsDoNothingWhileAWrongAnswerShakesOrWithNothingEntered)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    f.controller->AllClearButtonOnClick();
    f.controller->OneClearButtonOnClick();
    EXPECT_EQ(f.probe().GameMode(), 5);
    pressKeys(f.host, *f.controller, wrongAnswerOf(*f.controller));
    const std::size_t entered = f.probe().NowKaitouMoji().size();
    // A wrong answer passes through mode 98 and then 99, so the waits must come in this order.
    for (int mode : {98, 99}) {
        ASSERT_TRUE(f.waitFor(mode));
        f.controller->OneClearButtonOnClick();
        f.controller->AllClearButtonOnClick();
        EXPECT_EQ(f.probe().NowKaitouMoji().size(), entered);
        EXPECT_EQ(f.probe().GameMode(), mode);
    }
}

TEST(Entry, OneClearNeedsATileAndAPressedKey)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    // An entry count with no tile or key behind it is left alone.
    f.probe().NowKaitouMojiSuu() = 1;
    f.controller->OneClearButtonOnClick();
    EXPECT_EQ(f.probe().NowKaitouMojiSuu(), 1);
    EXPECT_EQ(f.probe().NowKaitouMoji(), "");
}

TEST(Bobbing, OneCellOfTheWordAtATimeFollowingTheClock)
{
    SeededPlayFixture f({}, kSeed);
    ASSERT_TRUE(f.waitFor(5));
    const std::vector<int> cells = f.probe().NowTangoWakuNumBerList();
    const auto scaleOf = [&](int cell) { return f.cell(cell).transform().localScale; };
    const auto bob = [&] {
        // The scale swings between 0.95 and 1.05 with a period of 2π / 8.377581, about 0.75 s. Its
        // phase comes from the engine's clock, not from the moment the cell's turn began, and z
        // stays 1.
        const float s = 1.0f + 0.05f * std::sin(8.377581f * f.host.engine.clock().time());
        return engine::Vector3{s, s, 1.0f};
    };
    const engine::Vector3 still{1.0f, 1.0f, 1.0f};
    for (int frame = 0; frame < 2; ++frame) {
        f.host.step(0.25f);
        EXPECT_EQ(scaleOf(cells[0]), bob());
        EXPECT_EQ(scaleOf(cells[1]), still);
    }
    // The third step of 0.25 s makes 0.75 s and ends the first cell's turn; the fourth shows the
    // second cell moving.
    f.host.step(0.25f);
    EXPECT_EQ(scaleOf(cells[0]), still);
    f.host.step(0.25f);
    EXPECT_EQ(scaleOf(cells[1]), bob());
    EXPECT_EQ(scaleOf(cells[0]), still);

    // A new selection half-way through a bob leaves the old word still.
    f.controller->NowNumberUpButtonOnClick();
    // No step comes between the press and these checks, so the press itself has to reset the
    // scales.
    for (int cell : cells) {
        EXPECT_EQ(scaleOf(cell), still) << "cell " << cell;
    }
}

}  // namespace
