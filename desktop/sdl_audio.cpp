/*
 * Plays sounds by name, turning each into PCM, then WAV bytes, then a mixer chunk that is cached
 * for later plays. The name's prefix decides whether the PCM comes from speech or from the effect
 * synthesiser. Failures are logged and end in silence; if the device did not open, play() returns
 * before making anything.
 */
#include "desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

#include "desktop/sound_effects.h"

namespace desktop {
namespace {

constexpr std::string_view speakPrefix = "speak:";
constexpr int outputRate = 44100;
// As many sounds as can be heard at once.
constexpr int channels = 16;

// ALSA reports each step of a failed device open on stderr; SDL passes the failure on as one
// error, which the game's own log line gives.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Amplitude gain is 10^(dB/20): -6 dB gives about 0.501, times 128 is 64. Gains above 0 dB are
// held at 128.
int mixerVolume(float decibels)
{
    const double gain = std::pow(10.0, static_cast<double>(decibels) / 20.0);
    return static_cast<int>(std::clamp<long>(std::lround(gain * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
}

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::SdlAudio(engine::Log& log) : log_(log)
{
    // Set before the device is opened, which is when ALSA would print its errors.
    snd_lib_error_set_handler(quietAlsa);
    // The final 0 allows no change of format, so SDL converts if the device differs from 44100 Hz
    // 16-bit stereo.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(outputRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log_.write(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    Mix_AllocateChannels(channels);
    open_ = true;
}

SdlAudio::~SdlAudio()
{
    if (open_) {
        // Playback stops before the chunks are freed, and they are freed while the mixer is still
        // open.
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(std::string_view soundName)
{
    if (!open_) return;
    Mix_Chunk* chunk = sound(std::string(soundName));
    if (!chunk) return;
    if (!soundName.starts_with(speakPrefix)) {
        float decibels = 0.0f;
        mixer_.getFloat("MyVolume", decibels);
        // Set at each play, so a cached chunk follows the current mixer setting. The volume
        // belongs to the chunk, so it also changes a playing instance of the same sound.
        Mix_VolumeChunk(chunk, mixerVolume(decibels));
    }
    // Takes the first free channel; with all of them busy the sound is dropped.
    Mix_PlayChannel(-1, chunk, 0);
}

// A null chunk is cached too, so a name that failed is not made again.
Mix_Chunk* SdlAudio::sound(const std::string& name)
{
    auto found = chunks_.find(name);
    if (found == chunks_.end()) found = chunks_.emplace(name, make(name)).first;
    return found->second.get();
}

SdlAudio::Chunk SdlAudio::make(const std::string& name)
{
    const bool speaking = name.starts_with(speakPrefix);
    const std::optional<Pcm> pcm = speaking ? spoken(std::string_view(name).substr(speakPrefix.size()))
                                            : synthesiseEffect(name, outputRate);
    if (!pcm) {
        if (!speaking) logOnce(name, "no sound is made for \"" + name + "\"");
        return nullptr;
    }
    const std::vector<std::uint8_t> wav = wavFile(*pcm);
    // SDL reads the WAV bytes in place, so wav must outlive this call; the chunk gets its own
    // converted copy. The 1 has the loader close the stream.
    Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    if (!chunk) logOnce(name, "sound \"" + name + "\" could not be loaded: " + SDL_GetError());
    return chunk;
}

std::optional<Pcm> SdlAudio::spoken(std::string_view words)
{
    // One exception from speak() turns speech off for the life of this object, so the failure is
    // logged once and not met at every word.
    if (speechFailed_) return std::nullopt;
    Pcm pcm;
    try {
        pcm = speak(words);
    } catch (const std::exception& e) {
        speechFailed_ = true;
        log_.write(std::string(e.what()) + ": words are not spoken");
        return std::nullopt;
    }
    if (pcm.samples.empty()) {
        logOnce(std::string(words), "espeak-ng said nothing for \"" + std::string(words) + "\"");
        return std::nullopt;
    }
    return pcm;
}

void SdlAudio::logOnce(const std::string& key, const std::string& line)
{
    // insert() reports whether the key was new, which makes the set both the check and the record.
    if (logged_.insert(key).second) log_.write(line);
}

}  // namespace desktop
