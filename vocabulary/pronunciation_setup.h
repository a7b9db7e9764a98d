#pragma once

#include "engine/object.h"
#include "engine/scene.h"

// Gives the scene one pronunciation template per word of the ten word tables and puts them, in
// word order, into OnseiList1 to OnseiList10, which it adds to `holder`.
void addFilledPronunciationLists(engine::Scene& scene, engine::Object& holder);
