/*
 * Passes the sound's name on and keeps no handle to the playback.
 */
#include "engine/sound_source.h"

#include "engine/engine.h"

namespace engine {

void SoundSource::firstActivation()
{
    engine().services().audio.play(sound);
}

}  // namespace engine
