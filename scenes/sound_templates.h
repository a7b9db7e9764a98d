#pragma once

#include <string>

#include "engine/object_template.h"
#include "engine/scene.h"

// A sound-effect template: its copy plays `sound` on creation and removes itself after the
// lifetime's default 5 seconds.
const engine::ObjectTemplate& soundTemplate(engine::Scene& scene, std::string name, std::string sound);
