#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "desktop/speech.h"
#include "engine/services/audio.h"
#include "engine/services/log.h"

struct Mix_Chunk;

namespace desktop {

// The mixer's 0..128 volume for a gain in decibels (0 dB is full volume; -50 dB rounds to
// silence).
int mixerVolume(float decibels);

// Sound through SDL2_mixer. A name "speak:<words>" is spoken by espeak-ng; any other name is a
// synthesised sound effect, played at the mixer's "MyVolume". Each sound is made on its first
// use and kept. Without a sound device the game runs silent, with one log line saying so and
// nothing from ALSA itself.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(engine::Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view soundName) override;
    engine::Mixer& mixer() override { return mixer_; }

    bool silent() const { return !open_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    Mix_Chunk* sound(const std::string& name);
    Chunk make(const std::string& name);
    std::optional<Pcm> spoken(std::string_view words);
    void logOnce(const std::string& key, const std::string& line);

    engine::Log& log_;
    engine::Mixer mixer_;
    bool open_ = false;
    bool speechFailed_ = false;
    std::map<std::string, Chunk, std::less<>> chunks_;
    std::set<std::string, std::less<>> logged_;
};

}  // namespace desktop
