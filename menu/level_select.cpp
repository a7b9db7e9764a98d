/*
 * Opens and closes the level select, redraws it from the stored clear counts, and starts a level
 * by storing its number before loading the scene. The stored number is also what the strip is
 * scrolled to on the next opening, and the flag stored with it makes the menu's start step reopen
 * this panel.
 */
#include <stdexcept>
#include <string>

#include "effects/zoom_request.h"
#include "engine/engine.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"

// The level select: a strip of level buttons, each offered once the level before it has been
// cleared LvButtonUpNum times, scrolled to the level started last; a press starts "Main".

void PhotoController::GameButtonOnClick()
{
    requestZoom(zoomController(), *PanelGame, "ZoomUP");
    LvClearNumSet();
    ButtonP2BackObj->setActive(false);
}

void PhotoController::LvClearNumSet()
{
    engine::Preferences& prefs = engine().services().preferences;
    const progress::ClearCounts counts = progress::prepareClearCounts(prefs);
    for (int i = 0; i < LvCount; ++i) {
        const auto level = static_cast<std::size_t>(i);
        // Level i's count decides level i + 1: at a threshold of 50, 49 clears hide the next
        // button and 50 show it. Level 0 is not switched here, and the last level has no
        // successor.
        if (i < LvCount - 1) {
            const bool offered = counts.at(level) >= LvButtonUpNum;
            ButtonLvObjs.at(level + 1)->setActive(offered);
            TextLvObjs.at(level + 1)->setActive(offered);
        }
        TextLvObjs.at(level)->getComponent<engine::Text>().text = std::to_string(counts.at(level));
    }
    const engine::Object* place = ButtonLvObjs.at(static_cast<std::size_t>(progress::gameLevel(prefs)))->parent();
    if (place == nullptr) {
        throw std::logic_error("a level button without its place on the strip");
    }
    ImageContentObj->transform().localPosition = {-place->transform().localPosition.x, 0.0f, 0.0f};
}

void PhotoController::startLevel(int level)
{
    LevelNum = level;
    LvBtnMainGo();
}

void PhotoController::LvBtnMainGo()
{
    // No level starts while reels turn, a win is announced or tiles are being revealed.
    if (GoMode != "") {
        return;
    }
    engine::Preferences& prefs = engine().services().preferences;
    progress::setGameLevel(prefs, LevelNum);
    progress::setBackFromMain(prefs, true);
    engine().loadScene("Main");
}

void PhotoController::CloseGameButtonOnClick()
{
    requestZoom(zoomController(), *PanelGame, "ZoomDN");
    ButtonP2BackObj->setActive(true);
}
