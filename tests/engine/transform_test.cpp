/*
 * Pins the arithmetic of transforms, quaternions, rectangles and vectors with small hand-checked
 * numbers. The object tests build a fresh Fixture, whose scene has two roots and one child under
 * the first, then change a transform or a parent and compare local with world values. The
 * quaternion, rectangle intersection and vector tests need no scene. Results that pass through
 * rotations are compared within a tolerance, while rectangles built from exact floats are compared
 * for equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/vector.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Quaternion;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;

namespace {

// Root a is moved, turned and doubled, root b is moved and halved, so a parent change that skips
// one part of the transform yields a wrong number. The object pointers are filled by the scene
// builder, which captures this; the constructor loads and steps once before a test body reads
// them.
struct Fixture {
    TestHost host;
    Object* a = nullptr;
    Object* b = nullptr;
    Object* item = nullptr;

    Fixture()
    {
        host.load("T", [this](Scene& s) {
            a = &s.createObject("A");
            a->transform().localPosition = {100, 50, 0};
            a->transform().localScale = {2, 2, 1};
            a->transform().rotate({0, 0, 90});
            b = &s.createObject("B");
            b->transform().localPosition = {-30, 10, 0};
            b->transform().localScale = {0.5f, 0.5f, 1};
            item = &a->createChild("Item");
            item->transform().localPosition = {10, 0, 0};
        });
        host.step();
    }
};

TEST(Transform, WorldPositionGoesThroughRotationAndScale)
{
    Fixture f;
    // (10, 0) scaled by 2 is (20, 0), turned 90 degrees about z is (0, 20), plus (100, 50).
    expectNear(f.item->transform().position(), {100, 70, 0});
}

TEST(Transform, SetParentKeepingWorldPositionKeepsPlaceRotationAndSize)
{
    Fixture f;
    const Vector3 before = f.item->transform().position();
    // World place (100, 70) seen from b is (130, 60) away, and halving by b means a local position
    // of (260, 120).
    f.item->setParent(f.b, true);
    expectNear(f.item->transform().position(), before);
    expectNear(f.item->transform().lossyScale(), {2, 2, 1});
    expectNear(f.item->transform().rotation().rotate({1, 0, 0}), {0, 1, 0});
    // The world scale of 2 must survive under a parent that scales by 0.5, so the local scale
    // becomes 2 / 0.5 = 4.
    expectNear(f.item->transform().localScale, {4, 4, 1});
}

TEST(Transform, SetParentWithoutKeepingKeepsLocalValues)
{
    Fixture f;
    f.item->setParent(f.b, false);
    expectNear(f.item->transform().localPosition, {10, 0, 0});
    // The untouched local (10, 0) is now halved by b to (5, 0) and added to (-30, 10).
    expectNear(f.item->transform().position(), {-25, 10, 0});
    EXPECT_EQ(&f.b->child(0), f.item);
    EXPECT_EQ(f.a->childCount(), 0u);
}

TEST(Transform, SetParentToRootAndBack)
{
    Fixture f;
    const Vector3 before = f.item->transform().position();
    f.item->setParent(nullptr, true);
    // Without a parent, local and world space are the same.
    expectNear(f.item->transform().localPosition, before);
    f.item->setParent(f.a, true);
    // Going back undoes a's transform in reverse: (100, 70) less (100, 50) is (0, 20), turned back
    // by 90 degrees is (20, 0), divided by 2 is (10, 0).
    expectNear(f.item->transform().localPosition, {10, 0, 0});
}

TEST(Transform, RefusesAParentInsideItsOwnSubtree)
{
    Fixture f;
    // The item is a child of a, so this link would close a loop in the tree, and a walk up through
    // the parents would never reach a root.
    EXPECT_THROW(f.a->setParent(f.item), std::invalid_argument);
}

TEST(Transform, RotateTurnsAboutTheObjectsOwnAxes)
{
    Fixture f;
    Object& o = *f.b;
    o.transform().rotate({0, 0, 90});
    o.transform().rotate({90, 0, 0});
    // After the turn about z, the object's own x axis points along world y; a turn about it
    // leaves that axis where it is.
    expectNear(o.transform().rotation().rotate({1, 0, 0}), {0, 1, 0});
    // The order of multiplication shows here: the second turn lifts the object's y axis to world
    // z. Had it been made about the world's x axis, the object's x axis would have ended on z
    // instead of y.
    expectNear(o.transform().rotation().rotate({0, 1, 0}), {0, 0, 1});
}

TEST(Transform, HoursOfSmallTurnsNeverScale)
{
    Fixture f;
    Object& o = *f.b;
    // The fixture's scale of 0.5 would shorten the corner measured below, so it is reset to 1.
    o.transform().localScale = {1, 1, 1};
    // Two hours of a decoration turning a little every frame at 60 frames a second.
    for (int frame = 0; frame < 2 * 60 * 60 * 60; ++frame) {
        o.transform().rotate({0.3f, 0.7f, 1.3f});
    }
    const Quaternion q = o.transform().localRotation;
    // Rounding in 432000 successive products could let the squared length drift from 1, and a
    // drifting length can show up as a change of size.
    EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
    // Subtracting the position of this root leaves the turned corner alone, whose length must
    // still be that of (50, 50), the square root of 5000.
    const Vector3 corner = o.transform().transformPoint({50, 50, 0}) - o.transform().localPosition;
    EXPECT_NEAR(std::sqrt(corner.x * corner.x + corner.y * corner.y + corner.z * corner.z), std::sqrt(5000.0f),
                1e-3f);
}

TEST(Quaternion, AnyLengthStandsForItsRotation)
{
    const Quaternion quarterTurn = Quaternion::fromEuler({0, 0, 90});
    // Doubling all four parts keeps the direction of the quaternion and so its rotation, which
    // rotate, inverse and the product have to respect without a prior normalized call.
    const Quaternion longer{2 * quarterTurn.w, 2 * quarterTurn.x, 2 * quarterTurn.y, 2 * quarterTurn.z};
    expectNear(longer.rotate({1, 0, 0}), {0, 1, 0});
    expectNear(longer.inverse().rotate({0, 1, 0}), {1, 0, 0});
    expectNear((longer * longer.inverse()).rotate({3, 4, 5}), {3, 4, 5});
    const Quaternion unit = longer.normalized();
    EXPECT_NEAR(unit.w, quarterTurn.w, 1e-6f);
    EXPECT_NEAR(unit.z, quarterTurn.z, 1e-6f);
    // A zero quaternion has no direction to normalise, so the result falls back to w = 1, the
    // identity, instead of dividing by zero.
    EXPECT_EQ(Quaternion({0, 0, 0, 0}).normalized().w, 1.0f);
}

TEST(Transform, EulerAnglesReadBackInTheirRange)
{
    struct Case {
        Vector3 set, read;
    };
    // Angles read back in [0, 360), so -90 returns as 270. One rotation can have several
    // spellings: 180 about x comes back as 180 about both y and z. The 90 and 89.5 cases sit at
    // and beside the pole, where y and z turn about the same axis.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},   {{90, 0, 0}, {90, 0, 0}},     {{-90, 0, 0}, {270, 0, 0}},
        {{89.5f, 0, 30}, {89.5f, 0, 30}}, {{0, 0, -360}, {0, 0, 0}},  {{180, 0, 0}, {0, 180, 180}},
        {{-30, 0, 0}, {330, 0, 0}},     {{0, -90, 0}, {0, 270, 0}},   {{0, 0, 720}, {0, 0, 0}},
    };
    // Angles compared on the circle, so 359.9999 and 0 are near.
    auto expectAngle = [](float actual, float expected) {
        EXPECT_GE(actual, 0.0f);
        EXPECT_LT(actual, 360.0f);
        // For 359.9999 against 0 the plain difference is 359.9999, and the shorter way round is
        // 0.0001.
        const float d = std::fmod(std::fabs(actual - expected), 360.0f);
        EXPECT_LT(std::min(d, 360.0f - d), 1e-3f) << actual << " for " << expected;
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::fromEuler(c.set).toEuler();
        expectAngle(read.x, c.read.x);
        expectAngle(read.y, c.read.y);
        expectAngle(read.z, c.read.z);
    }
}

TEST(Transform, RectanglePlacedByItsPivot)
{
    struct Case {
        engine::Vector2 pivot;
        engine::Rect rect;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {-100, -20, 100, 20}},
        {{0.5f, 1.0f}, {-100, -40, 100, 0}},
        {{0.0f, 0.0f}, {0, 0, 200, 40}},
        {{1.0f, 0.25f}, {-200, -10, 0, 30}},
    };
    Fixture f;
    for (const Case& c : cases) {
        f.b->transform().size = {200, 40};
        f.b->transform().pivot = c.pivot;
        // The pivot is the origin of the rectangle, so the minimum is -pivot * size and the
        // maximum (1 - pivot) * size. Pivot (1, 0.25) on 200 by 40 gives x from -200 to 0 and y
        // from -10 to 30.
        EXPECT_EQ(f.b->transform().rect(), c.rect) << c.pivot.x << ", " << c.pivot.y;
    }
}

TEST(Transform, StretchedRectangleIsItsParents)
{
    Fixture f;
    f.a->transform().size = {300, 80};
    f.a->transform().pivot = {0, 1};
    f.item->transform().size = {10, 10};
    f.item->transform().stretchToParent = true;
    // The parent's pivot counts as well as its size, and the item's own 10 by 10 is ignored.
    EXPECT_EQ(f.item->transform().rect(), (engine::Rect{0, -80, 300, 0}));
    // A root has no parent to stretch to.
    f.b->transform().stretchToParent = true;
    // The flag has no effect here, and b falls back to its own size, left at the default 100 by
    // 100 about a central pivot.
    EXPECT_EQ(f.b->transform().rect(), (engine::Rect{-50, -50, 50, 50}));
}

TEST(Rect, IntersectionOfDisjointRectanglesHoldsNoPoint)
{
    const engine::Rect a{0, 0, 10, 10};
    // The overlap takes the larger minimum and the smaller maximum on each axis: x from 5 to 10, y
    // from 0 to 5.
    EXPECT_EQ(engine::Rect::intersection(a, {5, -5, 20, 5}), (engine::Rect{5, 0, 10, 5}));
    const engine::Rect apart = engine::Rect::intersection(a, {20, 20, 30, 30});
    EXPECT_TRUE(apart.empty());
    // The larger minimum 20 less the smaller maximum 10 would give a width of -10, so a disjoint
    // pair must be reported as zero wide.
    EXPECT_EQ(apart.width(), 0.0f);
    EXPECT_FALSE(apart.contains({20, 20}));
    EXPECT_FALSE(apart.contains({10, 10}));
}

TEST(Vector, MoveTowardsNeverOvershoots)
{
    struct Case {
        Vector3 from, to;
        float step;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 10, {10, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 25, {10, 0, 0}},
        {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
        {{5, 5, 5}, {5, 5, 5}, 1, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        // A step of 2.5 on the way to (3, 4, 0), a distance of 5, goes half way. Equal end points
        // have no direction, and dividing by their zero distance would give NaN.
        expectNear(Vector3::moveTowards(c.from, c.to, c.step), c.expected);
    }
    EXPECT_FLOAT_EQ(Vector3::distance({0, 0, 0}, {3, 4, 0}), 5.0f);
    const engine::Vector2 planar = engine::Vector2{4, 6} - engine::Vector2{1, 2} * 0.5f + engine::Vector2{0.5f, 0};
    EXPECT_EQ(planar, (engine::Vector2{4, 5}));
    EXPECT_FLOAT_EQ(planar.length(), std::sqrt(41.0f));
}

}  // namespace
