#include "desktop/front_end.h"

#include <gtest/gtest.h>

#include "desktop/japanese_font.h"
#include "desktop/offscreen.h"
#include "engine/scene.h"
#include "engine/services/fixed_network.h"
#include "engine/services/recording_log.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace desktop {
namespace {

class Screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.load("T", [this](engine::Scene& s) {
            engine::Object& button = s.createObject("Button");
            button.transform().size = {720, 1280};
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>().addSceneListener([this] { ++clicks; });
        });
        host.step();
    }
    void tap(engine::Vector2 point)
    {
        frontEnd.pointerDown(point);
        frontEnd.pointerUp(point);
    }
    void showAd()
    {
        ad = ads.createInterstitial("unit");
        ad->setClosedHandler([this] { ++closed; });
        ad->load();
        ads.advance(LocalAdClient::loadSeconds);
        ad->show();
    }
    static engine::Vector2 centre(engine::Rect r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }
    static PangoText& text()
    {
        static PangoText shared(japaneseFontFamily());
        return shared;
    }

    engine::TestHost host;
    engine::FixedNetwork network{true};
    LocalAdClient ads{host.services.mainThread, network};
    engine::RecordingLog log;
    Offscreen frame{720, 1280};
    SpriteCatalogue sprites{LEXIGRID_ASSETS_DIR, log};
    Painter painter{frame.renderer(), sprites, text()};
    FrontEnd frontEnd{host.engine, ads, painter};
    std::unique_ptr<engine::Interstitial> ad;
    int clicks = 0;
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
    tap({0, 600});
    tap(centre(CardLayout(card).message));
    EXPECT_EQ(clicks, 0);
    ASSERT_NE(ads.shown(), nullptr);
    tap(centre(CardLayout(card).button));
    EXPECT_EQ(ads.shown(), nullptr);
    host.step();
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
    tap(centre(CardLayout(FrontEnd::interstitialCard()).button));
    EXPECT_NE(ads.shown(), nullptr);
    tap(centre(CardLayout(notice).button));
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(frontEnd.noticeShown());
    tap(centre(CardLayout(FrontEnd::interstitialCard()).button));
    EXPECT_EQ(ads.shown(), nullptr);
}

TEST_F(Screen, ACardIsDrawnOverTheScene)
{
    frontEnd.draw(Letterbox::fit(720, 1280));
    const std::size_t plain = frame.colourCount();
    showAd();
    frontEnd.draw(Letterbox::fit(720, 1280));
    EXPECT_GT(frame.colourCount(), plain + 100);
}

}  // namespace
}  // namespace desktop
