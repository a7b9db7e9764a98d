#pragma once

#include "engine/scene.h"
#include "play/game_controller1.h"
#include "scenes/layout.h"

// The parts of the "Main" scene, one function each, called in drawing order by buildMainScene.
namespace main_scene {

// The screen's bands, by their centre line (the canvas runs from y 640 at the top to -640).
inline constexpr float kTopBarY = 600.0f;     // back button, title, coin counter (80 high)
inline constexpr float kCautionY = 528.0f;    // caution note, two lines (56 high)
inline constexpr float kClueY = 450.0f;       // previous word, clue, next word (90 high)
inline constexpr float kPlayAreaY = 100.0f;   // the crossword, 600 x 600
inline constexpr float kPlayAreaWidth = 600.0f;
inline constexpr float kKeyRowsY[2] = {-260.0f, -365.0f};  // letter keys (100 high)
inline constexpr float kToolsY = -462.0f;     // clear one, clear all, reveal (74 high)
inline constexpr float kNextBarY = -552.0f;   // next-puzzle bar (90 high)
inline constexpr float kOfflineY = -620.0f;   // offline notice (36 high)

using layout::on;

void addBackground(engine::Scene& scene, GameController1& c);
void addServices(engine::Scene& scene, GameController1& c);
void addTopBar(engine::Scene& scene, GameController1& c);
void addClueRow(engine::Scene& scene, GameController1& c);
void addPlayArea(engine::Scene& scene, GameController1& c);
void addKeys(engine::Scene& scene, GameController1& c);
void addTools(engine::Scene& scene, GameController1& c);
void addNotices(engine::Scene& scene, GameController1& c);
void addRevealPanel(engine::Scene& scene, GameController1& c);
void addExplanationPanel(engine::Scene& scene, GameController1& c);
void addFinishPanel(engine::Scene& scene, GameController1& c);
void addBottomBars(engine::Scene& scene, GameController1& c);
void addTemplates(engine::Scene& scene, GameController1& c);

}  // namespace main_scene
