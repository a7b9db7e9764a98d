/*
 * Registers the menu's builder under kMenuScene, then has the main scene register itself.
 */
#include "desktop/game_scenes.h"

#include "scenes/main_scene.h"
#include "scenes/menu_scene.h"

namespace desktop {

void registerGameScenes(engine::Engine& engine)
{
    engine.registerScene(kMenuScene, buildMenuScene);
    registerMainScene(engine);
}

}  // namespace desktop
