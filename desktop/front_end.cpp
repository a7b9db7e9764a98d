/*
 * Draws the layers from the scene upwards and routes input by the same stacking. A press records
 * which layer was on top, and the move and release that follow go by that record, so a card that
 * appears in mid-drag doesn't take over the gesture.
 */
#include "desktop/front_end.h"

#include "desktop/store_notice.h"

namespace desktop {

FrontEnd::FrontEnd(engine::Engine& engine, LocalAdClient& ads, Painter& painter)
    : engine_(engine), ads_(ads), painter_(painter)
{
}

void FrontEnd::showNotice(Card notice, std::function<void()> dismissed)
{
    notice_ = std::move(notice);
    dismissed_ = std::move(dismissed);
}

void FrontEnd::advance(float dt)
{
    toastLeft_ -= dt;
    if (toastLeft_ <= 0.0f) toast_.reset();
    const bool failing = engine_.services().preferences.savingFails();
    // Only a change raises a toast. The flag starts false, so a store that saves from the start
    // shows none.
    if (failing == savingFails_) return;
    savingFails_ = failing;
    toast_ = savingToast(failing);
    toastLeft_ = toastSeconds;
}

Card FrontEnd::interstitialCard()
{
    return {"世界を旅して、ことばを集めよう", "パズルを解いてコインをためると、\n旅先の写真が少しずつ開きます。",
            "閉じる", "world_10", "広告"};
}

void FrontEnd::draw(const Letterbox& letterbox)
{
    painter_.begin(letterbox);
    painter_.draw(engine_.drawList());
    if (ads_.cardShown()) drawCard(painter_, interstitialCard());
    if (notice_) drawCard(painter_, *notice_);
    if (toast_) drawToast(painter_, *toast_);
    painter_.end();
}

FrontEnd::Target FrontEnd::target() const
{
    // The notice is tested first because draw paints it above the interstitial.
    if (notice_) return Target::notice;
    if (ads_.cardShown()) return Target::interstitial;
    return Target::scene;
}

void FrontEnd::pointerDown(engine::Vector2 point)
{
    pressed_ = target();
    if (pressed_ == Target::scene) engine_.pointerDown(point);
}

void FrontEnd::pointerMove(engine::Vector2 point)
{
    if (pressed_ == Target::scene) engine_.pointerMove(point);
}

void FrontEnd::pointerUp(engine::Vector2 point)
{
    const Target pressed = pressed_;
    // Cleared before anything is called, so later moves without a press reach nothing.
    pressed_ = Target::none;
    if (pressed == Target::scene) {
        engine_.pointerUp(point);
    } else if (pressed == Target::notice && notice_ && onCardButton(*notice_, point)) {
        notice_.reset();
        // The notice and its callback are both emptied before the callback runs, so a callback
        // that shows another notice keeps it.
        if (dismissed_) std::exchange(dismissed_, nullptr)();
    } else if (pressed == Target::interstitial && ads_.cardShown() && onCardButton(interstitialCard(), point)) {
        ads_.closeCard();
    }
}

void FrontEnd::wheel(engine::Vector2 point, engine::Vector2 delta)
{
    if (target() == Target::scene) engine_.wheel(point, delta);
}

}  // namespace desktop
