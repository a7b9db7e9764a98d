/*
 * Holds one interstitial through a cycle of request, load, show and replacement. Its closed,
 * failed and left-application events all lead to replaceHeld, which frees it and requests the
 * next. The banner is requested separately and takes no part in that cycle.
 */
#include "menu/admob_script.h"

#include "engine/engine.h"
#include "menu/ad_units.h"

AdmobScript::AdmobScript()
    : androidAdmobID(ad_units::kBanner), androidInterstitialAdmobID(ad_units::kInterstitial)
{
}

void AdmobScript::firstActivation()
{
    destroyHeld();
    RequestInterStitial();
}

void AdmobScript::switchedOff() { showInterstitial(); }

void AdmobScript::RequestInterStitial()
{
    interStitialView = engine().services().ads.createInterstitial(androidInterstitialAdmobID);
    // The handlers are in place before load starts the work they report on.
    interStitialView->setFailedToLoadHandler([this] { HandleInterstitialFailedToLoad(); });
    interStitialView->setClosedHandler([this] { HandleInterstitialClosed(); });
    interStitialView->setLeftApplicationHandler([this] { HandleInterstitialLeftApplication(); });
    interStitialView->load();
}

void AdmobScript::showInterstitial()
{
    if (interStitialView && interStitialView->isLoaded()) {
        interStitialView->show();
    }
}

void AdmobScript::RequestBanner()
{
    // The cast passes the bare number on, so Position's values must agree with
    // engine::BannerPosition's.
    bannerView = engine().services().ads.createBanner(androidAdmobID, static_cast<engine::BannerPosition>(position));
    bannerView->load();
}

void AdmobScript::HandleInterstitialClosed() { replaceHeld(); }

void AdmobScript::HandleInterstitialFailedToLoad() { replaceHeld(); }

void AdmobScript::HandleInterstitialLeftApplication() { replaceHeld(); }

void AdmobScript::replaceHeld()
{
    destroyHeld();
    RequestInterStitial();
}

void AdmobScript::destroyHeld()
{
    if (interStitialView) {
        // destroy needs the object, so it comes before the pointer lets go.
        interStitialView->destroy();
        interStitialView.reset();
    }
}
