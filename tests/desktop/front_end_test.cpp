/*
 * Checks who gets a press: a notice first, then the interstitial card, then the scene. The rig's
 * button covers the whole canvas, so `clicks` tells whether a press got through to the scene.
 * Toasts, by contrast, are shown without taking presses, and drawing is checked on an offscreen
 * frame.
 */
#include "desktop/front_end.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/offscreen.h"
#include "desktop/store_notice.h"
#include "tests/desktop/front_end_rig.h"

namespace desktop {
namespace {

class Screen : public ::testing::Test {
protected:
    void tap(engine::Vector2 point)
    {
        frontEnd.pointerDown(point);
        frontEnd.pointerUp(point);
    }
    void showAd()
    {
        ad = rig.ads.createInterstitial("unit");
        ad->setClosedHandler([this] { ++closed; });
        ad->load();
        // The ad client runs on the time it is given, so the load is completed here before `show`.
        rig.ads.advance(LocalAdClient::loadSeconds);
        ad->show();
    }
    static engine::Vector2 centre(engine::Rect r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

    // Order matters: `rig` takes its renderer from `frame`, and the references below bind to
    // members of `rig`.
    Offscreen frame{720, 1280};
    FrontEndRig rig{frame.renderer(), {}, {720, 1280}};
    FrontEnd& frontEnd = rig.frontEnd;
    LocalAdClient& ads = rig.ads;
    const int& clicks = rig.clicks;
    std::unique_ptr<engine::Interstitial> ad;
    int closed = 0;
};

TEST_F(Screen, WithoutCardsTheSceneTakesThePointer)
{
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, TheInterstitialCardTakesEveryPressUntilItsButtonClosesIt)
{
    showAd();
    const Card card = FrontEnd::interstitialCard();
    // One press near the top edge of the canvas and one on the message: neither may reach the
    // scene or close the card.
    tap({0, 600});
    tap(centre(CardLayout(card).message));
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(ads.cardShown());
    tap(centre(CardLayout(card).button));
    EXPECT_FALSE(ads.cardShown());
    // The card is gone at once, but the engine is stepped before the closed handler is expected to
    // have run.
    rig.host.step();
    EXPECT_EQ(closed, 1);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, ANoticeStaysOverEverythingUntilItsButton)
{
    showAd();
    int dismissed = 0;
    const Card notice{"お知らせ", "本文", "OK", "", ""};
    frontEnd.showNotice(notice, [&] { ++dismissed; });
    // Aimed at the ad's button, yet the notice lies above it and takes the press, so the ad stays.
    tap(centre(CardLayout(FrontEnd::interstitialCard()).button));
    EXPECT_TRUE(ads.cardShown());
    tap(centre(CardLayout(notice).button));
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(frontEnd.notice());
    tap(centre(CardLayout(FrontEnd::interstitialCard()).button));
    EXPECT_FALSE(ads.cardShown());
}

TEST_F(Screen, SavingThatStartsFailingAndWorksAgainIsToldOnceEachWithoutStoppingPlay)
{
    engine::MemoryPreferences& store = rig.host.services.preferences;
    // Returns the toast seen after each frame, so `front` belongs to the first frame after the
    // switch and `back` to the last.
    const auto frames = [&](float seconds, bool failing) {
        std::vector<std::optional<Toast>> shown;
        store.failCommits(failing);
        for (int i = 0; i < engine::runFrames(seconds, 1.0f / 60); ++i) {
            rig.host.step();
            frontEnd.advance(1.0f / 60);
            shown.push_back(frontEnd.toast());
        }
        return shown;
    };
    EXPECT_EQ(frames(1.0f, false).back(), std::nullopt);

    // Failure lasts three toast lengths, long enough to show a toast that wrongly came back.
    const auto failing = frames(3 * FrontEnd::toastSeconds, true);
    EXPECT_EQ(failing.front(), savingToast(true));
    const auto shownFor = std::count(failing.begin(), failing.end(), savingToast(true));
    // Frames divided by 60 give seconds; the tolerance of 0.05 is three frames.
    EXPECT_NEAR(static_cast<float>(shownFor) / 60, FrontEnd::toastSeconds, 0.05f);
    // With everything after the first `shownFor` frames empty, the toast was shown in one unbroken
    // run.
    EXPECT_TRUE(std::all_of(failing.begin() + shownFor, failing.end(), [](const auto& t) { return !t; }));

    store.failCommits(false);
    rig.host.step();
    frontEnd.advance(1.0f / 60);
    ASSERT_EQ(frontEnd.toast(), savingToast(false));
    // The press on the toast's panel must reach the button beneath it.
    tap(centre(ToastLayout::panel));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Screen, ACardIsDrawnOverTheScene)
{
    frontEnd.draw(Letterbox::fit(720, 1280));
    const std::size_t plain = frame.colourCount();
    showAd();
    frontEnd.draw(Letterbox::fit(720, 1280));
    // The card must add over 100 colours to those of the scene alone.
    EXPECT_GT(frame.colourCount(), plain + 100);
}

}  // namespace
}  // namespace desktop
