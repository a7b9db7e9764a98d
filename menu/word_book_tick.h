#pragma once

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/services/preferences.h"
#include "vocabulary/list_conect.h"

// What an explanation panel does with its word on either screen. A word number below 0 (no word
// opened yet) changes nothing.

// Shows the register tick when the word is in the word book.
void showWordBookTick(engine::Object& tick, const engine::Preferences& prefs, int wordNumber);
// The register button: puts the word in the word book or takes it out, as the tick says, and
// flips the tick.
void pressWordBookTick(engine::Object& tick, engine::Preferences& prefs, int wordNumber);
// Says the word: its pronunciation is copied into the scene.
void pronounceWord(engine::Engine& engine, ListConect& lookup, int wordNumber);
