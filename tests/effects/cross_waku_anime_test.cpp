/*
 * Steps a grid cell through its fly-in frame by frame and checks its place, mode and image. A
 * request sets moveMode to MODE1; the next active frame moves the cell 1000 units to a drawn side,
 * MODE2.5 waits there, MODE3 flies it back at 1666 units a second and MODE4 is rest. The tests
 * vary the side, the frame length, the moment of the request and the moment of settle(). Because
 * the side is random, its draw must be scripted before the frame that takes the request.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "effects/cross_waku_anime.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;

namespace {

// One eighth is exact in binary, so summed frame times carry no rounding error.
constexpr float kDt = 0.125f;
// The cell's resting place on the grid; the fly-in writes z = 0.
const Vector3 kGridPlace{110.0f, 220.0f, 0.0f};

// One cell of a grid panel, standing at kGridPlace but at z = 7, its image off as the builder
// leaves it.
struct CellScene {
    TestHost host;
    Object* cell = nullptr;
    CrossWakuAnime* anime = nullptr;

    CellScene()
    {
        host.load("T", [this](Scene& s) {
            Object& grid = s.createObject("Grid");
            grid.transform().localPosition = {100.0f, 200.0f, 0.0f};
            cell = &s.createObject("Cell", &grid);
            // With the parent at (100, 200, 0) this stands at (110, 220, 7) in the world. The odd
            // z shows whether a flight has written z.
            cell->transform().localPosition = {10.0f, 20.0f, 7.0f};
            cell->addComponent<engine::Image>().setEnabled(false);
            anime = &cell->addComponent<CrossWakuAnime>();
        });
        // One frame passes before a test can make a request.
        host.step(kDt);
    }

    // Scripts the draw from 0 to 3 and asks for the flight. Side 0 is right, 1 is left and 2 is
    // above.
    void request(int side)
    {
        host.services.random.expectInt(0, 3, side);
        anime->moveMode = "MODE1";
    }

    Vector3 position() const { return cell->transform().position(); }
    bool imageOn() const { return cell->getComponent<engine::Image>().enabled(); }
};

struct SideCase {
    std::string name;
    int side;
    Vector3 offset;
    friend void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }
};

class CellFlyIn : public testing::TestWithParam<SideCase> {};

TEST_P(CellFlyIn, JumpsWaitsAndFliesBackFromItsSide)
{
    const SideCase& c = GetParam();
    CellScene f;
    f.request(c.side);

    // Distance from the grid place after each frame: the jump frame already waits, the frame
    // that ends the wait already flies 1666 x 0.125.
    const std::vector<float> distances{1000.0f, 1000.0f, 791.75f, 583.5f, 375.25f, 167.0f, 0.0f};
    // The wait adds up to 0.125, 0.25 and then 0.375, which passes 0.3 on the third frame. On the
    // last frame 167 units remain and a step covers 208.25, so the cell lands instead of
    // overshooting.
    const std::vector<std::string> modes{"MODE2.5", "MODE2.5", "MODE3", "MODE3", "MODE3", "MODE3", "MODE4"};
    for (std::size_t frame = 0; frame < distances.size(); ++frame) {
        f.host.step(kDt);
        SCOPED_TRACE(frame);
        // The offset is 1000 long, so dividing by 1000 scales it to the distance still to fly.
        const Vector3 expected = kGridPlace + c.offset * (distances[frame] / 1000.0f);
        EXPECT_NEAR(f.position().x, expected.x, 1e-3f);
        EXPECT_NEAR(f.position().y, expected.y, 1e-3f);
        EXPECT_EQ(f.position().z, 0.0f);
        EXPECT_EQ(f.anime->moveMode, modes[frame]);
        EXPECT_TRUE(f.imageOn());
    }
    EXPECT_EQ(f.position(), kGridPlace);
    EXPECT_TRUE(f.host.logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, CellFlyIn,
                         testing::Values(SideCase{"right", 0, {1000.0f, 0.0f, 0.0f}},
                                         SideCase{"left", 1, {-1000.0f, 0.0f, 0.0f}},
                                         SideCase{"above", 2, {0.0f, 1000.0f, 0.0f}}));

struct LongFrameCase {
    std::string name;
    float dt;
    std::string mode;
    float distance;
    friend void PrintTo(const LongFrameCase& c, std::ostream* os) { *os << c.name; }
};

class CellFlyInFirstFrame : public testing::TestWithParam<LongFrameCase> {};

TEST_P(CellFlyInFirstFrame, PassesAsManyModesAsItsDeltaTimeAllows)
{
    const LongFrameCase& c = GetParam();
    CellScene f;
    f.request(0);
    // One frame may jump, wait and fly, and its full length counts towards both the wait and the
    // flight.
    f.host.step(c.dt);
    EXPECT_EQ(f.anime->moveMode, c.mode);
    EXPECT_NEAR(Vector3::distance(f.position(), kGridPlace), c.distance, 1e-3f);
}

// The limit of 0.3 must be exceeded, not just reached. At 0.35 s the flight covers 583.1 units and
// leaves 416.9. The third length covers 999.5, and the 0.5 left is near enough to snap to the
// place.
INSTANTIATE_TEST_SUITE_P(
    DeltaTimes, CellFlyInFirstFrame,
    testing::Values(LongFrameCase{"a wait of exactly 0.3 goes on", 0.3f, "MODE2.5", 1000.0f},
                    LongFrameCase{"a longer frame ends the wait and flies", 0.35f, "MODE3", 1000.0f - 1666.0f * 0.35f},
                    LongFrameCase{"a flight ending within 1 unit snaps", 999.5f / 1666.0f, "MODE4", 0.0f},
                    LongFrameCase{"a whole second lands at once", 1.0f, "MODE4", 0.0f}));

TEST(CellFlyInRequest, TakenWhileOffFliesToWhereTheCellStandsWhenSwitchedOn)
{
    CellScene f;
    f.cell->setActive(false);
    // Set directly, without a scripted draw, because a cell that is off does not take the request.
    f.anime->moveMode = "MODE1";
    f.host.run(3 * kDt, kDt);
    EXPECT_EQ(f.anime->moveMode, "MODE1");

    f.cell->transform().localPosition = {50.0f, 60.0f, 0.0f};
    f.cell->setActive(true);
    f.request(2);
    f.host.step(kDt);
    // The resting place is read when the flight starts: the cell moved to (150, 260), and 1000
    // above that is 1260.
    EXPECT_EQ(f.position(), (Vector3{150.0f, 1260.0f, 0.0f}));
    f.host.step(1.0f);
    EXPECT_EQ(f.anime->moveMode, "MODE4");
    EXPECT_EQ(f.position(), (Vector3{150.0f, 260.0f, 0.0f}));
    EXPECT_TRUE(f.host.logLines().empty());
}

TEST(CellFlyInRequest, TakenMidFlightRestsAtTheDisplacedPlace)
{
    CellScene f;
    f.request(0);
    // After four frames 583.5 units remain, so the cell is at x = 693.5. The second request takes
    // that as its resting place: it jumps to -306.5 and returns to 693.5, not to 110.
    f.host.run(4 * kDt, kDt);
    const Vector3 displaced = f.position();
    ASSERT_EQ(f.anime->moveMode, "MODE3");

    f.request(1);
    f.host.step(kDt);
    EXPECT_NEAR(f.position().x, displaced.x - 1000.0f, 1e-3f);
    f.host.step(1.0f);
    EXPECT_EQ(f.anime->moveMode, "MODE4");
    EXPECT_EQ(f.position(), displaced);
}

struct SettleCase {
    std::string name;
    bool offWhenRequested;
    std::vector<float> framesBefore;  // empty: never requested
    std::string mode;
    Vector3 place;
    friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
};

class CellSettle : public testing::TestWithParam<SettleCase> {};

// Brings the cell into one state, settles it, and then checks that nothing of the old flight is
// left for the next one.
TEST_P(CellSettle, EndsAtTheRestingPlaceAndTheNextRequestStartsAfresh)
{
    const SettleCase& c = GetParam();
    CellScene f;
    f.cell->setActive(!c.offWhenRequested);
    if (!c.framesBefore.empty()) {
        if (c.offWhenRequested) {
            f.anime->moveMode = "MODE1";
        } else {
            f.request(0);
        }
        for (float dt : c.framesBefore) {
            f.host.step(dt);
        }
    }

    // Settled while still in its old state, before the cell goes off.
    f.anime->settle();
    f.cell->setActive(false);  // as the grid is cleared
    EXPECT_EQ(f.anime->moveMode, c.mode);
    EXPECT_EQ(f.position(), c.place);

    f.cell->setActive(true);
    f.host.step(kDt);
    EXPECT_EQ(f.position(), c.place) << "a dropped request must not fly";

    f.request(1);
    f.host.step(kDt);
    // In the waiting case 0.25 s had already passed; had it been kept, this frame would reach
    // 0.375 and be in MODE3.
    EXPECT_EQ(f.anime->moveMode, "MODE2.5") << "the wait starts from nothing";
    f.host.step(1.0f);
    // A completed flight leaves z at 0, even for a cell that had settled at z = 7.
    EXPECT_EQ(f.position(), (Vector3{c.place.x, c.place.y, 0.0f}));
    EXPECT_TRUE(f.host.logLines().empty());
}

const Vector3 kPlacedAtZ7{110.0f, 220.0f, 7.0f};

// A cell that has not jumped keeps its z of 7, and one without a request keeps its empty mode.
// Once it has jumped, settling returns it to the grid place at z = 0, wherever it was.
INSTANTIATE_TEST_SUITE_P(
    States, CellSettle,
    testing::Values(SettleCase{"never flown", false, {}, "", kPlacedAtZ7},
                    SettleCase{"request pending while off", true, {kDt, kDt}, "MODE4", kPlacedAtZ7},
                    SettleCase{"waiting beside the grid", false, {kDt, kDt}, "MODE4", kGridPlace},
                    SettleCase{"flying back", false, {kDt, kDt, kDt, kDt}, "MODE4", kGridPlace},
                    SettleCase{"at rest", false, {1.0f}, "MODE4", kGridPlace}));

}  // namespace
