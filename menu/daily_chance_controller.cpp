/*
 * Offers a coin bonus once per calendar date and animates it. TimeMode carries the steps across
 * frames: a wait of two seconds, a count-up that changes only the shown number, then the storing
 * of balance and date. Until that last step nothing is stored, so a count that is cut short leaves
 * the bonus still to be had.
 */
#include "menu/daily_chance_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "effects/zoom_request.h"
#include "effects/zoom_up_dn_controller.h"
#include "engine/engine.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"

namespace {

constexpr int kBonus = 1000;
constexpr int kCountStep = 10;
constexpr int kBursts = 10;

// a + b held at the ends of int, as the stored balance is: a balance near them counts up
// without wrapping.
int heldSum(int a, int b)
{
    // Widening one operand makes the whole sum 64-bit, so it cannot overflow before the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace

DailyChanceController::DailyChanceController()
{
    // The name must match the one beginCountUp passes to invoke.
    expose("ImageCoinBounasAnimeGo", [this] { ImageCoinBounasAnimeGo(); });
}

void DailyChanceController::start()
{
    const engine::Date today = engine().services().calendar.today();
    // The date is fixed here; storeBonus writes this one even if midnight passes during the count.
    todayY = today.year;
    todayM = today.month;
    todayD = today.day;
    const engine::Preferences& prefs = engine().services().preferences;
    if (todayText() == progress::lastBonusDate(prefs)) {
        PanelDailyChanceObj->setActive(false);
        return;
    }
    PanelDailyChanceObj->setActive(true);
    ButtonCloseObj->setActive(false);
    SouTensuu = progress::balance(prefs);
    showPoints(SouTensuu);
    TimeMode = "Mode1";
}

void DailyChanceController::update()
{
    if (TimeMode == "Mode1") {
        timer += engine().clock().deltaTime();
        if (timer > 2.0f) {
            beginCountUp();
        }
    }
    // Not an else: the update that begins the count also makes its first step. From 500 coins, 100
    // updates of 10 reach 1500, and the next one stores the bonus.
    if (TimeMode == "Mode2") {
        if (hyoujiPoint < nextPoint) {
            hyoujiPoint = heldSum(hyoujiPoint, kCountStep);
            showPoints(hyoujiPoint);
            return;
        }
        storeBonus();
    }
}

void DailyChanceController::beginCountUp()
{
    TimeMode = "Mode2";
    timer = 0.0f;
    hyoujiPoint = SouTensuu;
    nextPoint = heldSum(SouTensuu, kBonus);
    for (int i = 1; i <= kBursts; ++i) {
        // Spreads the bursts from 0.1 to 1.0 seconds after the count begins.
        invoke("ImageCoinBounasAnimeGo", 0.1f * static_cast<float>(i));
    }
    engine().instantiate(*SEsyarannnPfb);
}

void DailyChanceController::storeBonus()
{
    // The balance may have changed since the start step; the bonus is added to what is stored now.
    engine::Preferences& prefs = engine().services().preferences;
    SouTensuu = progress::addToBalance(prefs, kBonus);
    showPoints(SouTensuu);
    progress::setLastBonusDate(prefs, todayText());
    ButtonCloseObj->setActive(true);
    // No branch of update matches this mode, so the bonus is added once.
    TimeMode = "Mode3";
    PhotoControllerObj->getComponent<PhotoController>().refresh();
}

void DailyChanceController::ImageCoinBounasAnimeGo()
{
    const bool coin = engine().services().random.rangeInt(0, 3) == 0;
    engine::Object& burst = engine().instantiate(coin ? *ImageCoinAnimePfb : *ImageStarAnimePfb);
    burst.setParent(&*PanelDailyChanceObj, false);
    burst.transform().setPosition(TextMainObj->transform().position());
}

void DailyChanceController::ToSlotButtonOnClick()
{
    requestZoom(ZoomUpDnControllerObj->getComponent<ZoomUpDnController>(), *PanelDailyChanceObj, "ZoomDN");
}

std::string DailyChanceController::todayText() const { return progress::dateText({todayY, todayM, todayD}); }

void DailyChanceController::showPoints(int coins) { TextPoint->text = std::to_string(coins) + "coin"; }
