/*
 * Checks start-up from the preferences store to the first frame, in three layers. openStore turns
 * a factory into a store plus, on failure, a card telling of the refusal. startGame takes that
 * card, or the status of the store itself, and decides between loading a scene, showing a notice,
 * or both. The last test builds a whole Game over a data directory that cannot be made, so both
 * layers run together. Notices are dismissed as a player would, by pressing and releasing at the
 * centre of the card's button.
 */
#include "desktop/game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "desktop/game_start.h"
#include "desktop/offscreen.h"
#include "desktop/opened_store.h"
#include "desktop/store_notice.h"
#include "engine/services/memory_preferences.h"
#include "engine/services/store_open_error.h"
#include "engine/services/test_services.h"
#include "scenes/game_scenes.h"
#include "tests/desktop/front_end_rig.h"
#include "tests/engine/temp_directory.h"

namespace desktop {
namespace {

engine::Vector2 centre(engine::Rect r) { return {(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}; }

TEST(OpenStore, AStoreThatOpensIsPlayedOn)
{
    engine::MemoryPreferences* made = nullptr;
    std::ostringstream err;
    const OpenedStore store = openStore(
        [&] {
            auto opened = std::make_unique<engine::MemoryPreferences>();
            made = opened.get();
            return opened;
        },
        "/data/preferences.sqlite3", err);
    EXPECT_EQ(store.preferences.get(), made);
    EXPECT_FALSE(store.refusal);
    EXPECT_EQ(err.str(), "");
}

TEST(OpenStore, ARefusedStoreIsToldOnTheCardAndInOneLine)
{
    const engine::StoreOpenError error(engine::StoreOpenError::Cause::diskFull, "/data/preferences.sqlite3",
                                       "cannot create /data/preferences.sqlite3: no space left on the device");
    std::ostringstream err;
    const OpenedStore store = openStore([&]() -> std::unique_ptr<engine::Preferences> { throw error; },
                                        "/data/preferences.sqlite3", err);
    // A refusal still yields a store, so callers can use the pointer without a null check.
    ASSERT_TRUE(store.preferences);
    // The expected card is built with an empty path, so for this kind of error the card may hold
    // nothing that comes from openStore's path argument alone.
    EXPECT_EQ(store.refusal, storeRefusal(error, {}));
    EXPECT_EQ(err.str(), std::string("lexigrid: ") + error.what() + "\n");
}

using Kind = engine::PreferenceStatus::Kind;

// A store in memory that opened as `kind` tells.
class OpenedAs : public engine::MemoryPreferences {
public:
    // Sets the kind alone; the other members of the status keep their defaults.
    explicit OpenedAs(Kind kind) { status_.kind = kind; }
    engine::PreferenceStatus status() const override { return status_; }

private:
    engine::PreferenceStatus status_;
};

TEST(StartGame, PlaysOnAStoreItMayUseAndOtherwiseShowsOnlyANoticeThatQuits)
{
    const Card refusal = storeRefusal(std::runtime_error("no"), "/data/preferences.sqlite3");
    struct Case {
        const char* name;
        Kind kind;
        // The three flags are: whether startGame is handed the refusal card, whether a scene must
        // draw, and whether a notice must be up.
        bool refused;
        bool plays;
        bool notice;
    };
    // The last row pairs a refusal with a fresh store, so the refusal by itself must keep the
    // scene from loading. Damaged and read-only stores give both a scene and a notice.
    const Case cases[] = {
        {"fresh", Kind::fresh, false, true, false},
        {"damaged", Kind::damagedMovedAside, false, true, true},
        {"damaged log", Kind::damagedLogCopiedAside, false, true, true},
        {"read-only", Kind::readOnly, false, true, true},
        {"held by another run", Kind::lockedByAnotherInstance, false, false, true},
        {"refused", Kind::fresh, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, since a loaded scene or a quit request would carry over into
        // the next. The doubles and the store come before the engine, and so are destroyed after
        // it.
        engine::TestServices doubles;
        OpenedAs store(c.kind);
        engine::Engine engine({store, doubles.random, doubles.calendar, doubles.network, doubles.audio, doubles.ads,
                               doubles.log, doubles.quit, doubles.mainThread, sharedText()});
        registerGameScenes(engine);
        Offscreen frame{720, 1280};
        engine::RecordingLog log;
        SpriteCatalogue sprites{LEXIGRID_ASSETS_DIR, log};
        Painter painter{frame.renderer(), sprites, sharedText()};
        LocalAdClient ads{doubles.mainThread, doubles.network};
        FrontEnd frontEnd{engine, ads, painter};

        // Wrapping the card in an optional gives both arms of the conditional a common type.
        startGame(engine, frontEnd, c.refused ? std::optional(refusal) : std::nullopt);
        // One frame must be enough for a scene to appear in the draw list read below.
        engine.step(1.0f / 60);

        EXPECT_EQ(!engine.drawList().empty(), c.plays);
        // An assertion that stops the test, because the notice is dereferenced further down.
        ASSERT_EQ(frontEnd.notice().has_value(), c.notice);
        if (c.refused) {
            EXPECT_EQ(frontEnd.notice(), refusal);
        }
        if (!c.notice) continue;
        const engine::Vector2 button = centre(CardLayout(*frontEnd.notice()).button);
        frontEnd.pointerDown(button);
        frontEnd.pointerUp(button);
        EXPECT_FALSE(frontEnd.notice());
        // The same button means two things: with a scene behind it, it just closes the notice;
        // with none, it also asks to quit. The damaged row expects no quit request, the locked row
        // expects one.
        EXPECT_EQ(doubles.quit.requested(), !c.plays);
    }
}

// The real game on SDL's dummy drivers, its data directory a path the system refuses.
TEST(Game, AStoreThatCannotBeOpenedIsToldInTheWindowWhoseButtonQuits)
{
    // SDL reads these variables when its subsystems start, so they have to be set before Game is
    // constructed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempDirectory dir;
    // Common file systems limit a name to 255 bytes, so a name of 300 fails whatever rights the
    // user running the test has.
    const std::filesystem::path data = dir.path() / std::string(300, 'd');
    const std::vector<std::string> args{"--data-dir", data.string()};

    // The capture has to surround the constructor, as the message is written while Game is being
    // built.
    testing::internal::CaptureStderr();
    Game game(args);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(err.starts_with("lexigrid: ")) << err;
    EXPECT_NE(err.find(data.string()), std::string::npos) << err;
    ASSERT_TRUE(game.frontEnd.notice());
    // A copy, because the button's place is worked out again for the release, and the press and
    // release dismiss the notice itself.
    const Card card = *game.frontEnd.notice();
    EXPECT_EQ(card.title, "保存データを開けません");
    EXPECT_NE(card.message.find("sqlite3"), std::string::npos) << card.message;

    game.engine.step(1.0f / 60);
    EXPECT_TRUE(game.engine.drawList().empty()) << "a scene was loaded";
    game.frontEnd.pointerDown(centre(CardLayout(card).button));
    game.frontEnd.pointerUp(centre(CardLayout(card).button));
    EXPECT_TRUE(game.quit.requested());
}

}  // namespace
}  // namespace desktop
