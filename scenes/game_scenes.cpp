/*
 * Registers the menu scene directly and leaves the main one to registerMainScene.
 */
#include "scenes/game_scenes.h"

#include "scenes/main_scene.h"
#include "scenes/menu_scene.h"

void registerGameScenes(engine::Engine& engine)
{
    engine.registerScene(kMenuScene, buildMenuScene);
    registerMainScene(engine);
}
