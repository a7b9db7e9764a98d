#pragma once

#include <string_view>

#include "desktop/pcm.h"

namespace desktop {

// English words spoken by espeak-ng at an unhurried pace for learners, as a sound. espeak-ng
// keeps one state per process and cannot be started twice, so it starts on the first call and
// stays until the process ends. Throws std::runtime_error when espeak-ng or its English voice
// cannot be loaded (then and on every later call); an empty sound means it said nothing.
Pcm speak(std::string_view words);

}  // namespace desktop
