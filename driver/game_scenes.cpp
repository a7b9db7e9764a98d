/*
 * Registers the menu builder under kMenuScene and leaves the main scene to registerMainScene.
 */
#include "driver/game_scenes.h"

#include "scenes/main_scene.h"
#include "scenes/menu_scene.h"

namespace driver {

void registerGameScenes(engine::Engine& engine)
{
    engine.registerScene(kMenuScene, buildMenuScene);
    registerMainScene(engine);
}

}  // namespace driver
