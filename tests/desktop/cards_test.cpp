#include <gtest/gtest.h>

#include "desktop/front_end.h"
#include "desktop/japanese_font.h"
#include "desktop/store_notice.h"

namespace desktop {
namespace {

using Kind = engine::PreferenceStatus::Kind;

engine::PreferenceStatus status(Kind kind)
{
    const std::filesystem::path deep = "/home/a-learner-with-a-long-name/.local/share/lexigrid/preferences.sqlite3";
    return {kind, deep, deep.string() + ".damaged-2027-01-01T12-00-00"};
}

// The text as read, without the break opportunities put into paths.
std::string read(std::string text)
{
    for (std::size_t at; (at = text.find("\u200b")) != std::string::npos;) text.erase(at, 3);
    return text;
}

TEST(StoreNotice, TellsThePlayerOnlyWhatWentWrong)
{
    EXPECT_FALSE(storeNotice(status(Kind::fresh)));
    EXPECT_FALSE(storeNotice(status(Kind::opened)));
    const auto damaged = storeNotice(status(Kind::damagedMovedAside));
    ASSERT_TRUE(damaged);
    EXPECT_NE(read(damaged->message).find(status(Kind::damagedMovedAside).movedTo.string()), std::string::npos);
    const auto readOnly = storeNotice(status(Kind::readOnly));
    ASSERT_TRUE(readOnly);
    EXPECT_NE(read(readOnly->message).find(status(Kind::readOnly).file.string()), std::string::npos);
    EXPECT_TRUE(storeNotice(status(Kind::lockedByAnotherInstance)));
}

TEST(StoreNotice, OnlyAStoreHeldByAnotherRunStopsTheGame)
{
    for (Kind kind : {Kind::fresh, Kind::opened, Kind::damagedMovedAside, Kind::readOnly}) {
        EXPECT_FALSE(refusesToRun(status(kind)));
    }
    EXPECT_TRUE(refusesToRun(status(Kind::lockedByAnotherInstance)));
}

TEST(Cards, EveryTextFitsItsPlaceInTheFont)
{
    const PangoText text(japaneseFontFamily());
    std::vector<Card> cards{FrontEnd::interstitialCard()};
    for (Kind kind : {Kind::damagedMovedAside, Kind::readOnly, Kind::lockedByAnotherInstance}) {
        cards.push_back(*storeNotice(status(kind)));
    }
    for (const Card& card : cards) {
        for (const CardText& t : cardTexts(card)) {
            EXPECT_FALSE(text.overflows(t.box.text, t.box.style, t.box.size)) << t.box.text;
            EXPECT_EQ(text.missingGlyphs(t.box.text, t.box.style, t.box.size.x), 0) << t.box.text;
        }
    }
}

}  // namespace
}  // namespace desktop
