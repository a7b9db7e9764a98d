#include "desktop/game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "desktop/opened_store.h"
#include "desktop/store_notice.h"
#include "engine/services/memory_preferences.h"
#include "engine/services/store_open_error.h"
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
    ASSERT_TRUE(store.preferences);
    EXPECT_EQ(store.refusal, storeRefusal(error, {}));
    EXPECT_EQ(err.str(), std::string("lexigrid: ") + error.what() + "\n");
}

// The real game on SDL's dummy drivers, its data directory a path the system refuses.
TEST(Game, AStoreThatCannotBeOpenedIsToldInTheWindowWhoseButtonQuits)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TempDirectory dir;
    const std::filesystem::path data = dir.path() / std::string(300, 'd');
    const std::vector<std::string> args{"--data-dir", data.string()};

    testing::internal::CaptureStderr();
    Game game(args);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(err.starts_with("lexigrid: ")) << err;
    EXPECT_NE(err.find(data.string()), std::string::npos) << err;
    ASSERT_TRUE(game.frontEnd.notice());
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
