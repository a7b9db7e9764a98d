#pragma once

#include <string>

#include "engine/object_template.h"
#include "engine/scene.h"

// A sound-effect template: each copy plays `sound` when it is created and removes itself
// 5 seconds later.
const engine::ObjectTemplate& soundEffect(engine::Scene& scene, const std::string& sound);

// The sounds the play scene's templates name; the front end gives each its voice.
namespace sounds {
inline constexpr const char* dededen = "SEdededen";        // correct answer
inline constexpr const char* syarannn = "SEsyarannn";      // coins of a word paid
inline constexpr const char* booow = "SEbooow";            // wrong answer
inline constexpr const char* upsound = "SEupsound";        // every word solved
inline constexpr const char* pon = "SEpon";                // letter key
inline constexpr const char* terererere = "SEterererere";  // a new puzzle shown
inline constexpr const char* logBeauty = "SELogBeauty";    // clear count raised
inline constexpr const char* powa = "SEpowa";              // (no play-screen moment)
inline constexpr const char* dnsound = "SEdnsound";        // answer revealed
}  // namespace sounds
