#pragma once

#include "engine/engine.h"
#include "engine/scene.h"

class GameController1;

// The play scene "Main" on the 720 x 1280 portrait canvas, top to bottom: back button, title and
// coin counter; the caution note; the clue between the previous- and next-word buttons; the
// crossword (eight grid panels, one shown per level) under its cover; twelve letter keys in two
// rows; the clear and reveal buttons; the next-puzzle bar and the offline notice. Pop-ups: the
// reveal question, the explanation (its body in a scroll view) and the finish panel with its star
// fountain; the bonus and after-answering notices over the grid.
GameController1& buildMainScene(engine::Scene& scene);

void registerMainScene(engine::Engine& engine);
