/*
 * Runs a letter tile as a state machine kept in the moveOnOff string. Each frame tests the modes
 * in a fixed order and reads the string again before each test, so a step that changes it can hand
 * over within the same frame: a shake request stores the centre and the shaking begins at once.
 * Flight and arrival work on world positions, the shake on the local position.
 */
#include "effects/image_moji_anime.h"

#include <cmath>

#include "engine/engine.h"

namespace {

constexpr float kFlySpeed = 3333.0f;
constexpr float kSnapDistance = 1.0f;
constexpr float kPulseDepth = 0.1f;
constexpr float kPulseRate = 10.0f;
constexpr float kShakeWidth = 6.0f;
constexpr float kShakeRate = 40.0f;

}  // namespace

void ImageMojiAnime::update()
{
    if (moveOnOff == "ON") {
        fly();
    }
    if (moveOnOff == "ON") {
        arriveIfClose();
    }
    if (moveOnOff == "Byooon") {
        pulse();
    }
    if (moveOnOff == "Buuuuu") {
        takeShakeCentre();
    }
    if (moveOnOff == "Buuuuu2") {
        shake();
    }
    if (moveOnOff == "Buuuuu3") {
        stopShaking();
    }
}

void ImageMojiAnime::fly()
{
    engine::Transform& transform = object().transform();
    // A frame of 0.02 s gives a step of at most 66.66 units.
    const float maxStep = kFlySpeed * engine().clock().deltaTime();
    transform.setPosition(engine::Vector3::moveTowards(transform.position(), target->transform().position(), maxStep));
}

void ImageMojiAnime::arriveIfClose()
{
    engine::Object& cell = *target;
    engine::Transform& transform = object().transform();
    if (engine::Vector3::distance(transform.position(), cell.transform().position()) >= kSnapDistance) {
        return;
    }
    transform.setPosition(cell.transform().position());
    object().setParent(&cell, true);
    moveOnOff = "OFF";
}

void ImageMojiAnime::pulse()
{
    // The scale swings between 0.9 and 1.1.
    const float s = 1.0f + kPulseDepth * std::sin(kPulseRate * engine().clock().time());
    object().transform().localScale = {s, s, 1.0f};
}

void ImageMojiAnime::takeShakeCentre()
{
    const engine::Vector3 centre = object().transform().localPosition;
    px = centre.x;
    py = centre.y;
    moveOnOff = "Buuuuu2";
}

void ImageMojiAnime::shake()
{
    const float sway = kShakeWidth * std::sin(kShakeRate * engine().clock().time());
    // The sway is added to the stored centre, not to the current position, so x stays within px -
    // 6 to px + 6 and does not drift.
    object().transform().localPosition = {px + sway, py, 0.0f};
}

void ImageMojiAnime::stopShaking()
{
    object().transform().localPosition = {px, py, 0.0f};
    moveOnOff = "OFF";
}
