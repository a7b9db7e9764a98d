#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/pcm.h"

namespace desktop {

// The game's sound effects, made in code from a few tones each: short, soft at the edges and
// distinct from one another. An effect is named by the sound its template plays.
std::vector<std::string> soundEffectNames();
// Other names the scenes give some of them (the templates' own names).
std::vector<std::string> soundEffectAliases();

// The effect at the sample rate, or nothing for a name that is not an effect.
std::optional<Pcm> synthesiseEffect(std::string_view name, int rate);

}  // namespace desktop
