/*
 * Wires the services, engine and drawing together for a windowed run, then starts the game on the
 * opened store. Members are built in the order the struct declares them, not in the order of the
 * initialiser list, so a member must be declared after those its constructor uses: the store's
 * opener, for example, reads both storeFile and log.
 */
#include "desktop/game.h"

#include <iostream>
#include <random>

#include "desktop/game_start.h"
#include "desktop/japanese_font.h"
#include "desktop/store_notice.h"
#include "engine/services/preferences_path.h"
#include "engine/services/sqlite_preferences.h"
#include "scenes/game_scenes.h"

namespace desktop {

Game::Game(std::span<const std::string> storeArgs)
    : window("LexiGrid"),
      storeFile(engine::preferencesPath(storeArgs, engine::processEnvironment)),
      store(openStore([this] { return std::make_unique<engine::SqlitePreferences>(storeFile, log); }, storeFile,
                      std::cerr)),
      random(std::random_device{}()),
      audio(log),
      ads(mainThread, network),
      text(japaneseFontFamily()),
      engine({preferences(), random, calendar, network, audio, ads, log, quit, mainThread, text}),
      sprites(LEXIGRID_ASSETS_DIR, log),
      painter(window.renderer(), sprites, text),
      frontEnd(engine, ads, painter)
{
    registerGameScenes(engine);
    const engine::PreferenceStatus status = preferences().status();
    if (refusesToRun(status)) {
        // Also said on the terminal, besides the notice that startGame puts up.
        std::cerr << "lexigrid: another run of the game is using " << status.file.string() << "\n";
    }
    startGame(engine, frontEnd, store.refusal);
}

void Game::step(float dt)
{
    ads.advance(dt);
    engine.step(dt);
    frontEnd.advance(dt);
}

}  // namespace desktop
