#include "desktop/game.h"

#include <iostream>
#include <random>

#include "desktop/japanese_font.h"
#include "desktop/store_notice.h"
#include "engine/services/preferences_path.h"
#include "scenes/game_scenes.h"
#include "scenes/menu_scene.h"

namespace desktop {

Game::Game(std::span<const std::string> storeArgs)
    : window("LexiGrid"),
      preferences(engine::preferencesPath(storeArgs, engine::processEnvironment), log),
      random(std::random_device{}()),
      audio(log),
      ads(mainThread, network),
      text(japaneseFontFamily()),
      engine({preferences, random, calendar, network, audio, ads, log, quit, mainThread, text}),
      sprites(LEXIGRID_ASSETS_DIR, log),
      painter(window.renderer(), sprites, text),
      frontEnd(engine, ads, painter)
{
    registerGameScenes(engine);
    const engine::PreferenceStatus status = preferences.status();
    if (refusesToRun(status)) {
        std::cerr << "lexigrid: another run of the game is using " << status.file.string() << "\n";
    } else {
        engine.loadScene(kMenuScene);
    }
    if (const auto notice = storeNotice(status)) {
        frontEnd.showNotice(*notice, [this, status] {
            if (refusesToRun(status)) quit.quit();
        });
    }
}

void Game::step(float dt)
{
    ads.advance(dt);
    engine.step(dt);
}

}  // namespace desktop
