/*
 * Hands the sound's name to the audio service on the object's first activation.
 */
#include "effects/sound_effect.h"

#include "engine/engine.h"

void SoundEffect::firstActivation() { engine().services().audio.play(sound); }
