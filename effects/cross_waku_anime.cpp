/*
 * Runs the fly-in as a state machine on moveMode. update tests the states in order with separate
 * ifs, so one frame can pass through several: a request is taken, jumped and starts its wait in
 * the same update.
 */
#include "effects/cross_waku_anime.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace {

constexpr float kJumpDistance = 1000.0f;
constexpr float kWaitSeconds = 0.3f;
constexpr float kFlySpeed = 1666.0f;
constexpr float kSnapDistance = 1.0f;

}  // namespace

void CrossWakuAnime::update()
{
    if (moveMode == "MODE1") {
        takeRequest();
    }
    if (moveMode == "MODE2") {
        jump();
    }
    if (moveMode == "MODE2.5") {
        wait();
    }
    if (moveMode == "MODE3") {
        flyBack();
    }
}

void CrossWakuAnime::settle()
{
    // A "MODE1" cell has not recorded its place yet, so moving it to restingPlace() would put it
    // at an old or zero position; only its mode changes.
    const bool displaced = moveMode == "MODE2" || moveMode == "MODE2.5" || moveMode == "MODE3";
    if (displaced) {
        object().transform().setPosition(restingPlace());
    }
    if (displaced || moveMode == "MODE1") {
        moveMode = "MODE4";
        // A flight cut off while waiting leaves time on the timer, which would shorten the next
        // wait.
        timer = 0.0f;
    }
}

void CrossWakuAnime::takeRequest()
{
    const engine::Vector3 place = object().transform().position();
    startX = place.x;
    startY = place.y;
    moveMode = "MODE2";
}

void CrossWakuAnime::jump()
{
    const int side = engine().services().random.rangeInt(0, 3);
    // Above is the default, taken for any side other than 0 or 1.
    engine::Vector3 offset{0.0f, kJumpDistance, 0.0f};
    if (side == 0) {
        offset = {kJumpDistance, 0.0f, 0.0f};
    } else if (side == 1) {
        offset = {-kJumpDistance, 0.0f, 0.0f};
    }
    object().transform().setPosition(restingPlace() + offset);
    object().getComponent<engine::Image>().setEnabled(true);
    moveMode = "MODE2.5";
}

void CrossWakuAnime::wait()
{
    timer += engine().clock().deltaTime();
    if (timer > kWaitSeconds) {
        timer = 0.0f;
        moveMode = "MODE3";
    }
}

void CrossWakuAnime::flyBack()
{
    engine::Transform& transform = object().transform();
    // Scaled by the frame time: at 60 frames a second a step is about 27.8 units, and the 1000
    // units take about 0.6 s.
    const float maxStep = kFlySpeed * engine().clock().deltaTime();
    transform.setPosition(engine::Vector3::moveTowards(transform.position(), restingPlace(), maxStep));
    // Ends the flight on the exact place, so no remainder is left for a later request to record.
    if (engine::Vector3::distance(transform.position(), restingPlace()) < kSnapDistance) {
        transform.setPosition(restingPlace());
        moveMode = "MODE4";
    }
}
