/*
 * Stores the volume by value, so later mixer changes leave earlier records unchanged.
 */
#include "engine/services/recording_audio.h"

namespace engine {

void RecordingAudio::play(std::string_view soundName)
{
    float volume = 0.0f;
    mixer_.getFloat("MyVolume", volume);
    played_.push_back({std::string(soundName), volume});
}

}  // namespace engine
