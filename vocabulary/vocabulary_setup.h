#pragma once

#include "engine/object.h"
#include "engine/scene.h"
#include "vocabulary/list_conect.h"

// The vocabulary as a scene holds it: an object "WordLists" carrying List1 to List10, an object
// "PronunciationLists" carrying the filled OnseiList1 to OnseiList10, and an object "WordLookup"
// whose ListConect is given both. All three go under `parent` (the scene's roots if none).
ListConect& addVocabulary(engine::Scene& scene, engine::Object* parent = nullptr);
