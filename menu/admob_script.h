#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/services/banner.h"
#include "engine/services/interstitial.h"

// Keeps one full-screen interstitial requested on the advertisement object: the first when the
// object first becomes active, a new one whenever the held one is closed, fails to load or sends
// the player out of the game. Shows the held one, if it has loaded, on showInterstitial and when
// its object is switched off or removed (as when the scene is left).
//
// The client's events arrive on the main thread between frames, never inside a call on the
// interstitial, so a load that fails at once leads to one new request per frame, not to
// recursion. An interstitial that is no longer held is freed, which drops its queued events, so
// only events of the one held at that moment are acted on.
class AdmobScript : public engine::Component {
public:
    enum Position { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };

    std::unique_ptr<engine::Banner> bannerView;

private:
    std::unique_ptr<engine::Interstitial> interStitialView;

public:
    std::string iPhoneAdmobID;
    std::string iPhoneInterstitialAdmobID;
    std::string androidAdmobID;
    std::string androidInterstitialAdmobID;
    Position position = TOP;

    AdmobScript();

    // Makes and loads a new interstitial; one held before is replaced, not destroyed first.
    void RequestInterStitial();
    // Shows the held interstitial if it has loaded; otherwise nothing. Works also while off.
    void showInterstitial();
    // Makes and loads a banner for androidAdmobID at `position`; only a control bound in a scene
    // calls it.
    void RequestBanner();

protected:
    void firstActivation() override;
    void switchedOff() override;

private:
    void HandleInterstitialClosed();
    void HandleInterstitialFailedToLoad();
    void HandleInterstitialLeftApplication();
    void replaceHeld();
    void destroyHeld();
};
