/*
 * Creates the controller first, then lets each part function add its objects to the scene and
 * store them in that controller.
 */
#include "scenes/main_scene.h"

#include "scenes/layout.h"
#include "scenes/main_parts.h"

GameController1& buildMainScene(engine::Scene& scene)
{
    using namespace main_scene;
    GameController1& c = scene.createObject("GameController").addComponent<GameController1>();
    // The order matters beyond drawing: addFinishPanel reads the star template set here, and
    // addBottomBars reads the AdmobObj set by addServices.
    addTemplates(scene, c);
    addBackground(scene, c);
    addServices(scene, c);
    addTopBar(scene, c);
    addClueRow(scene, c);
    addPlayArea(scene, c);
    addKeys(scene, c);
    addTools(scene, c);
    addBottomBars(scene, c);
    addNotices(scene, c);
    addRevealPanel(scene, c);
    addExplanationPanel(scene, c);
    addFinishPanel(scene, c);
    // Coins and stars fly over everything.
    c.PanelObj = layout::node(scene, nullptr, "CoinLayer", layout::kFullCanvas);
    return c;
}

void registerMainScene(engine::Engine& engine)
{
    engine.registerScene("Main", [](engine::Scene& scene) { buildMainScene(scene); });
}
