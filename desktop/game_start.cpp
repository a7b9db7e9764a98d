/*
 * Decides whether the game runs on its store, and which notice goes up.
 */
#include "desktop/game_start.h"

#include "desktop/store_notice.h"
#include "scenes/menu_scene.h"

namespace desktop {

void startGame(engine::Engine& engine, FrontEnd& frontEnd, const std::optional<Card>& refusal)
{
    const engine::PreferenceStatus status = engine.services().preferences.status();
    const bool runs = !refusal && !refusesToRun(status);
    if (runs) engine.loadScene(kMenuScene);
    const std::optional<Card> notice = refusal ? refusal : storeNotice(status);
    if (!notice) return;
    engine::Quit& quit = engine.services().quit;
    // The callback runs after this function has returned, so it holds the quit service by
    // reference and runs by value.
    frontEnd.showNotice(*notice, [&quit, runs] {
        if (!runs) quit.quit();
    });
}

}  // namespace desktop
