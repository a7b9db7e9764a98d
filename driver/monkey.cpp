/*
 * Turns random numbers into one pointer gesture per call. act() picks a start point, on a drawn
 * item or anywhere, then taps, drags or turns the wheel there.
 */
#include "driver/monkey.h"

namespace driver {
namespace {

// The canvas is centred on the origin, so x runs from -360 to 360 and y from -640 to 640.
constexpr float halfWidth = 360.0f;
constexpr float halfHeight = 640.0f;

}  // namespace

void Monkey::act(engine::Engine& engine)
{
    // One draw decides both point and gesture: below 0.5 a tap aimed at a drawn item, up to 0.9 a
    // tap anywhere, up to 0.97 a drag, above that the wheel.
    const float gesture = between(0.0f, 1.0f);
    const engine::Vector2 point = gesture < 0.5f ? onSomethingDrawn(engine) : anywhere();
    if (gesture < 0.9f) {
        engine.press(point);
    } else if (gesture < 0.97f) {
        engine.pointerDown(point);
        const engine::Vector2 to{point.x + between(-300.0f, 300.0f), point.y + between(-600.0f, 600.0f)};
        engine.pointerMove({(point.x + to.x) / 2, (point.y + to.y) / 2});
        engine.pointerMove(to);
        engine.pointerUp(to);
    } else {
        engine.wheel(point, {0.0f, between(-400.0f, 400.0f)});
    }
}

engine::Vector2 Monkey::anywhere() { return {between(-halfWidth, halfWidth), between(-halfHeight, halfHeight)}; }

// A point inside a random item of the draw list, where the buttons are.
engine::Vector2 Monkey::onSomethingDrawn(const engine::Engine& engine)
{
    const std::vector<engine::DrawItem> items = engine.drawList();
    // With no items, size() - 1 would wrap around to a huge index.
    if (items.empty()) return anywhere();
    const engine::DrawItem& item =
        items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    const float u = between(0.2f, 0.8f);
    const float v = between(0.2f, 0.8f);
    const auto& c = item.corners;
    // Blends along two opposite edges, then between them, so the point also fits a rotated item.
    const engine::Vector2 bottom{c[0].x + (c[1].x - c[0].x) * u, c[0].y + (c[1].y - c[0].y) * u};
    const engine::Vector2 top{c[3].x + (c[2].x - c[3].x) * u, c[3].y + (c[2].y - c[3].y) * u};
    return {bottom.x + (top.x - bottom.x) * v, bottom.y + (top.y - bottom.y) * v};
}

}  // namespace driver
