/*
 * Checks the cards and toasts that tell the player about store trouble: which statuses give a
 * notice, which one stops the game, what a refusal says for each cause, and whether the texts fit
 * their boxes in the Japanese font. `status` and `openError` build the sample input, and `read`
 * takes the zero-width spaces out of a message before a test looks for a path in it. The last test
 * gathers cards made from the same helpers and measures their texts with `PangoText`.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "desktop/front_end.h"
#include "desktop/japanese_font.h"
#include "desktop/store_notice.h"
#include "engine/services/store_open_error.h"

namespace desktop {
namespace {

using Kind = engine::PreferenceStatus::Kind;
using Cause = engine::StoreOpenError::Cause;

// A cause added to the enum has to be added here too: the loops and the expected number of
// messages rest on this list.
constexpr Cause everyCause[] = {Cause::noPermission, Cause::readOnlyPlace, Cause::diskFull,
                                Cause::pathTooLong,  Cause::noDescriptors, Cause::other};

// The moved-aside path is filled in for each kind, also where nothing was moved.
engine::PreferenceStatus status(Kind kind)
{
    const std::filesystem::path deep = "/home/a-learner-with-a-long-name/.local/share/lexigrid/preferences.sqlite3";
    return {kind, deep, deep.string() + ".damaged-2027-01-01T12-00-00"};
}

// The text as read, without the break opportunities put into paths.
std::string read(std::string text)
{
    // U+200B is three bytes long in UTF-8, hence the 3.
    for (std::size_t at; (at = text.find("\u200b")) != std::string::npos;) text.erase(at, 3);
    return text;
}

TEST(StoreNotice, TellsThePlayerOnlyWhatWentWrong)
{
    EXPECT_FALSE(storeNotice(status(Kind::fresh)));
    EXPECT_FALSE(storeNotice(status(Kind::opened)));
    for (Kind kind : {Kind::damagedMovedAside, Kind::damagedLogCopiedAside}) {
        const auto damaged = storeNotice(status(kind));
        // An ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(damaged);
        EXPECT_NE(read(damaged->message).find(status(kind).movedTo.string()), std::string::npos);
    }
    // The phrase means "from the beginning": it belongs in the notice only when the whole store
    // was moved aside.
    EXPECT_NE(storeNotice(status(Kind::damagedMovedAside))->message.find("最初から"), std::string::npos);
    EXPECT_EQ(storeNotice(status(Kind::damagedLogCopiedAside))->message.find("最初から"), std::string::npos)
        << "what could be read of a damaged log is kept, not started over";
    const auto readOnly = storeNotice(status(Kind::readOnly));
    ASSERT_TRUE(readOnly);
    EXPECT_NE(read(readOnly->message).find(status(Kind::readOnly).file.string()), std::string::npos);
    EXPECT_TRUE(storeNotice(status(Kind::lockedByAnotherInstance)));
}

// A read-only or damaged store gives a notice, as tested above, yet the game still runs.
TEST(StoreNotice, OnlyAStoreHeldByAnotherRunStopsTheGame)
{
    for (Kind kind : {Kind::fresh, Kind::opened, Kind::damagedMovedAside, Kind::damagedLogCopiedAside, Kind::readOnly}) {
        EXPECT_FALSE(refusesToRun(status(kind)));
    }
    EXPECT_TRUE(refusesToRun(status(Kind::lockedByAnotherInstance)));
}

engine::StoreOpenError openError(Cause cause)
{
    // Only the cause varies between these errors, so a difference between two cards must come from
    // it.
    return {cause, status(Kind::fresh).file, "cannot open " + status(Kind::fresh).file.string() + ": disk I/O error"};
}

TEST(StoreRefusal, TellsEachCauseInItsOwnWordsWithTheFileAndQuits)
{
    std::set<std::string> messages;
    for (Cause cause : everyCause) {
        // The second path differs from the error's own, so the check below shows that the card
        // names the file carried by the error.
        const Card card = storeRefusal(openError(cause), "/elsewhere/preferences.sqlite3");
        EXPECT_NE(read(card.message).find(status(Kind::fresh).file.string()), std::string::npos) << card.message;
        EXPECT_EQ(card.button, "終了");
        messages.insert(card.message);
    }
    // The set drops duplicates, so this size is reached only if no two causes share a message.
    EXPECT_EQ(messages.size(), std::size(everyCause));
}

TEST(StoreRefusal, AnyOtherErrorIsToldByItsMessageWithTheGivenFile)
{
    // A plain exception carries no file, so the card has to take it from the second argument.
    const Card card = storeRefusal(std::runtime_error("create directory /data: Not a directory"),
                                   "/data/preferences.sqlite3");
    EXPECT_NE(read(card.message).find("create directory /data: Not a directory"), std::string::npos);
    EXPECT_NE(read(card.message).find("/data/preferences.sqlite3"), std::string::npos);
}

TEST(StoreRefusal, APathTooLongToShowKeepsItsEndsAndWholeCharacters)
{
    std::string directory = "/home/学習者";
    // Adds 40 x 16 = 640 bytes: a slash and five characters of three bytes each, so a cut at an
    // arbitrary byte would probably split a character.
    for (int i = 0; i < 40; ++i) directory += "/フォルダー";
    const std::string file = directory + "/preferences.sqlite3";
    const engine::StoreOpenError error(Cause::pathTooLong, file, "the path is too long");
    const std::string message = read(storeRefusal(error, {}).message);
    // Fails if shortening left part of a character behind.
    EXPECT_TRUE(g_utf8_validate(message.data(), static_cast<gssize>(message.size()), nullptr)) << message;
    // The whole message, wording included, is shorter than the path alone, so the path must have
    // been cut.
    EXPECT_LT(message.size(), file.size());
    EXPECT_NE(message.find("/home/学習者"), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with("/preferences.sqlite3")) << message;
}

TEST(Cards, EveryTextFitsItsPlaceInTheFont)
{
    const PangoText text(japaneseFontFamily());
    std::vector<Card> cards{FrontEnd::interstitialCard()};
    // Only kinds that give a notice are listed, because the result is dereferenced unchecked.
    for (Kind kind : {Kind::damagedMovedAside, Kind::damagedLogCopiedAside, Kind::readOnly,
                      Kind::lockedByAnotherInstance}) {
        cards.push_back(*storeNotice(status(kind)));
    }
    for (Cause cause : everyCause) cards.push_back(storeRefusal(openError(cause), {}));
    // Grows to 38 x 8 = 304 characters without a slash, a single path component too long for one
    // line.
    std::string longName;
    while (longName.size() < 300) longName += "lexigrid";
    const std::string longPath = "/home/a-learner-with-a-long-name/" + longName + "/preferences.sqlite3";
    cards.push_back(
        storeRefusal(std::runtime_error("filesystem error: status: File name too long [" + longPath + "]"), longPath));
    cards.push_back(*storeNotice({Kind::readOnly, longPath, ""}));
    std::vector<CardText> texts;
    for (const Card& card : cards) {
        const std::vector<CardText> each = cardTexts(card);
        texts.insert(texts.end(), each.begin(), each.end());
    }
    for (bool failing : {true, false}) {
        const std::vector<CardText> each = toastTexts(savingToast(failing));
        texts.insert(texts.end(), each.begin(), each.end());
    }
    // Two separate checks: a text may fit its box and still contain characters the font cannot
    // draw.
    for (const CardText& t : texts) {
        EXPECT_FALSE(text.overflows(t.box.text, t.box.style, t.box.size)) << t.box.text;
        EXPECT_EQ(text.missingGlyphs(t.box.text, t.box.style, t.box.size.x), 0) << t.box.text;
    }
}

}  // namespace
}  // namespace desktop
