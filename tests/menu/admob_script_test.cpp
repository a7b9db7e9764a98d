/*
 * Follows the life of an interstitial through the calls recorded by a fake ad service: requested
 * on first activation, shown once loaded, replaced after an event. AdScene builds one object with
 * the script, and the tests drive the fake by hand. Events raised by an ad take effect in the next
 * step, so tests check the record before and after stepping. A second client, whose loads fail at
 * once, checks that retries do not recurse.
 */
#include "menu/admob_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "menu/ad_units.h"

using engine::FakeInterstitial;
using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

// The constructor steps once, so an active object has already made two calls, create and load,
// when the test body begins. Tests that use callsSince(2) skip exactly those.
struct AdScene {
    TestHost host;
    Object* adObject = nullptr;
    AdmobScript* ads = nullptr;

    explicit AdScene(bool startsActive = true)
    {
        host.load("Ads", [this, startsActive](Scene& s) {
            adObject = &s.createObject("Admob");
            ads = &adObject->addComponent<AdmobScript>();
            adObject->setActive(startsActive);
        });
        host.step();
    }

    const std::vector<std::string>& calls() const { return host.services.ads.calls(); }
    // The reference is to the newest ad, so it has to be fetched again after a step that may
    // replace the ad.
    FakeInterstitial& latest() const { return host.services.ads.latest(); }

    // Copies the tail of the record; from must not exceed its present size, which holds for sizes
    // taken earlier because the tests only see the record grow.
    std::vector<std::string> callsSince(std::size_t from) const
    {
        return {calls().begin() + static_cast<std::ptrdiff_t>(from), calls().end()};
    }

    void loadAndShow()
    {
        latest().finishLoading();
        ads->showInterstitial();
    }
};

const std::string kUnit = ad_units::kInterstitial;

TEST(AdmobScript, RequestsTheFirstInterstitialOnFirstActivationOnly)
{
    AdScene f;
    EXPECT_EQ(f.calls(), (std::vector<std::string>{"create interstitial 1 " + kUnit, "load interstitial 1"}));

    f.adObject->setActive(false);
    f.adObject->setActive(true);
    f.host.step();
    // A second activation must not make another ad, which would raise the count of live ones to 2.
    EXPECT_EQ(f.host.services.ads.interstitials().size(), 1u);
}

TEST(AdmobScript, AnInactiveObjectRequestsNothingUntilItIsSwitchedOn)
{
    AdScene f(false);
    EXPECT_TRUE(f.calls().empty());
    f.adObject->setActive(true);
    // Activation makes the create and load calls at once, without a step.
    EXPECT_EQ(f.calls().size(), 2u);
}

TEST(AdmobScript, ShowsOnlyALoadedInterstitial)
{
    AdScene f;
    f.ads->showInterstitial();
    EXPECT_FALSE(f.latest().shown());

    f.loadAndShow();
    EXPECT_TRUE(f.latest().shown());
}

TEST(AdmobScript, EachEventDestroysTheHeldInterstitialAndRequestsTheNext)
{
    struct Case {
        const char* event;
        void (*raise)(FakeInterstitial&);
        bool shownFirst;
    };
    // A failure belongs to the loading phase, while closing and leaving happen to an ad on screen,
    // so those two are loaded and shown first. Lambdas without captures convert to the plain
    // function pointer in Case.
    const std::vector<Case> cases = {
        {"failed", [](FakeInterstitial& ad) { ad.failLoading(); }, false},
        {"closed", [](FakeInterstitial& ad) { ad.close(); }, true},
        {"left", [](FakeInterstitial& ad) { ad.leaveApplication(); }, true},
    };
    for (const Case& c : cases) {
        AdScene f;
        if (c.shownFirst) {
            f.loadAndShow();
        }
        // Taken after the optional show, so that only the effects of the event are compared.
        const std::size_t before = f.calls().size();
        c.raise(f.latest());
        EXPECT_EQ(f.calls().size(), before) << c.event << ": events wait for the main thread";

        f.host.step();
        // The old ad is destroyed before the next is created, and the new one starts loading in
        // the same step.
        EXPECT_EQ(f.callsSince(before), (std::vector<std::string>{"destroy interstitial 1",
                                                                  "create interstitial 2 " + kUnit,
                                                                  "load interstitial 2"}))
            << c.event;
        EXPECT_EQ(f.host.services.ads.interstitials().size(), 1u) << c.event;
    }
}

TEST(AdmobScript, AfterAClosedAdAskingAgainShowsNothingUntilTheNextLoads)
{
    AdScene f;
    f.loadAndShow();
    f.latest().close();
    f.host.step();

    f.ads->showInterstitial();
    // The latest ad is now number 2, still loading, so the request shows nothing.
    EXPECT_FALSE(f.latest().shown());
    f.loadAndShow();
    EXPECT_TRUE(f.latest().shown());
    EXPECT_EQ(f.latest().number(), 2);
}

TEST(AdmobScript, ADirectRequestReplacesTheHeldOneWithoutDestroyingIt)
{
    AdScene f;
    f.ads->RequestInterStitial();
    EXPECT_EQ(f.callsSince(2), (std::vector<std::string>{"create interstitial 2 " + kUnit, "load interstitial 2"}));
    // The replaced ad leaves the list of live ones without a destroy call in the record.
    EXPECT_EQ(f.host.services.ads.interstitials().size(), 1u);
}

TEST(AdmobScript, SwitchingOffOrLeavingTheSceneShowsALoadedInterstitial)
{
    AdScene f;
    f.latest().finishLoading();
    // The ad is loaded but not yet shown, and deactivating the object is what shows it. The second
    // half gets the same result from a scene change.
    f.adObject->setActive(false);
    EXPECT_EQ(f.calls().back(), "show interstitial 1");

    AdScene g;
    g.latest().finishLoading();
    g.host.load("Next", [](Scene&) {});
    g.host.step();
    EXPECT_EQ(g.calls().back(), "show interstitial 1");
}

TEST(AdmobScript, ShowWorksWhileTheObjectIsOff)
{
    AdScene f;
    // Nothing is loaded at this point, so switching off shows nothing and the later call is what
    // shows the ad.
    f.adObject->setActive(false);
    f.latest().finishLoading();
    f.ads->showInterstitial();
    EXPECT_TRUE(f.latest().shown());
}

// A client whose every load fails before load() returns.
class FailingInterstitial : public engine::Interstitial {
public:
    explicit FailingInterstitial(engine::MainThreadQueue& queue, int& loads) : Interstitial(queue), loads_(loads) {}
    void load() override
    {
        ++loads_;
        raise(Event::failedToLoad);
    }
    bool isLoaded() const override { return false; }
    void show() override {}
    void destroy() override {}

private:
    int& loads_;
};

// Counts loads across the ads it creates, since each retry makes a new ad. It keeps a reference to
// the queue, so the services owning that queue have to be declared before it.
class FailingClient : public engine::AdClient {
public:
    explicit FailingClient(engine::MainThreadQueue& queue) : queue_(queue) {}
    std::unique_ptr<engine::Interstitial> createInterstitial(std::string) override
    {
        return std::make_unique<FailingInterstitial>(queue_, loads);
    }
    std::unique_ptr<engine::Banner> createBanner(std::string, engine::BannerPosition) override { return nullptr; }

    int loads = 0;

private:
    engine::MainThreadQueue& queue_;
};

TEST(AdmobScript, ALoadFailingAtOnceRetriesOncePerFrameWithoutRecursion)
{
    engine::TestServices services;
    FailingClient client(services.mainThread);
    const engine::Services bundle = services.services();
    // The usual services are passed on with only the ad client exchanged. The engine is declared
    // last and so destroyed first, while the client its ads refer to still exists.
    engine::Engine engine({bundle.preferences, bundle.random, bundle.calendar, bundle.network, bundle.audio, client,
                           bundle.log, bundle.quit, bundle.mainThread, bundle.textMetrics});
    engine.registerScene("Ads", [](Scene& s) { s.createObject("Admob").addComponent<AdmobScript>(); });
    engine.loadScene("Ads");
    engine.step(0.1f);
    EXPECT_EQ(client.loads, 1);
    for (int frame = 0; frame < 5; ++frame) {
        engine.step(0.1f);
    }
    // One load in the first step and one in each of the five after it. Handling the failure inside
    // load would recurse without end, and handling new events in the same pass would never empty
    // the queue.
    EXPECT_EQ(client.loads, 6);
}

TEST(AdmobScript, TheBannerUsesItsUnitAndPositionSettings)
{
    AdScene f;
    f.ads->androidAdmobID = "banner-unit";
    EXPECT_EQ(f.ads->position, AdmobScript::TOP);
    f.ads->RequestBanner();
    f.ads->position = AdmobScript::BOTTOM_RIGHT;
    f.ads->RequestBanner();
    // Unit and position are read at each request, so the change between the two calls shows up as
    // 0 and then 5.
    EXPECT_EQ(f.callsSince(2), (std::vector<std::string>{"create banner 1 banner-unit at 0", "load banner 1",
                                                         "create banner 2 banner-unit at 5", "load banner 2"}));
}

}  // namespace

namespace {

TEST(AdmobScript, AnEventOfAnInterstitialNoLongerHeldIsIgnored)
{
    AdScene f;
    f.loadAndShow();
    // The event of ad 1 is now waiting in the queue. Ad 2 takes its place before the step delivers
    // it.
    f.latest().leaveApplication();
    f.ads->RequestInterStitial();
    f.latest().finishLoading();
    const std::size_t before = f.calls().size();

    f.host.step();
    // Acting on the late event would destroy the loaded ad 2 and request a third; the record stays
    // unchanged and ad 2 can still be shown.
    EXPECT_EQ(f.calls().size(), before);
    f.ads->showInterstitial();
    EXPECT_EQ(f.calls().back(), "show interstitial 2");
}

}  // namespace
