#include "desktop/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace desktop {
namespace {

enum class Wave { sine, bell, reed, click };

// One note: a tone gliding from `from` to `to` Hz, shaped by a quick attack, an exponential
// decay and a short fade at its end.
struct Note {
    float start;
    float length;
    float from;
    float to;
    float gain;
    Wave wave = Wave::sine;
    float decay = 6.0f;
};

using Score = std::vector<Note>;

float waveAt(Wave wave, float phase)
{
    const float s = std::sin(phase);
    switch (wave) {
    case Wave::sine: return s;
    case Wave::bell: return 0.6f * s + 0.3f * std::sin(2.76f * phase) + 0.1f * std::sin(5.4f * phase);
    case Wave::reed: return 0.6f * s + 0.25f * std::sin(3.0f * phase) + 0.15f * std::sin(5.0f * phase);
    case Wave::click: return s * std::sin(0.5f * phase);
    }
    return s;
}

void render(const Note& note, int rate, std::vector<float>& out)
{
    const auto first = static_cast<std::size_t>(note.start * static_cast<float>(rate));
    const auto count = static_cast<std::size_t>(note.length * static_cast<float>(rate));
    out.resize(std::max(out.size(), first + count), 0.0f);
    const float attack = 0.004f;
    const float fade = std::min(0.02f, note.length / 4.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float freq = note.from + (note.to - note.from) * (t / note.length);
        phase += 2.0f * std::numbers::pi_v<float> * freq / static_cast<float>(rate);
        const float envelope = std::min(1.0f, t / attack) * std::exp(-note.decay * t) *
                               std::min(1.0f, (note.length - t) / fade);
        out[first + i] += note.gain * envelope * waveAt(note.wave, phase);
    }
}

Pcm mix(const Score& score, int rate)
{
    std::vector<float> mixed;
    for (const Note& note : score) render(note, rate, mixed);
    float peak = 0.0f;
    for (float s : mixed) peak = std::max(peak, std::abs(s));
    const float gain = peak > 0.0f ? 0.7f / peak : 0.0f;
    Pcm pcm{rate, {}};
    pcm.samples.reserve(mixed.size());
    for (float s : mixed) pcm.samples.push_back(static_cast<std::int16_t>(std::lround(s * gain * 32767.0f)));
    return pcm;
}

// Equal-tempered pitch, 0 = A4 (440 Hz).
float semitone(int n) { return 440.0f * std::pow(2.0f, static_cast<float>(n) / 12.0f); }

constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

Score arpeggio(std::initializer_list<int> notes, float step, float length, Wave wave, float decay)
{
    Score score;
    float at = 0.0f;
    for (int n : notes) {
        score.push_back({at, length, semitone(n), semitone(n), 1.0f, wave, decay});
        at += step;
    }
    return score;
}

// Eight high bells in quick succession, wandering around C7.
Score shimmer()
{
    Score score;
    for (int i = 0; i < 8; ++i) {
        const float f = semitone(C7 - (i % 3) * 2 + i / 3);
        score.push_back({0.045f * static_cast<float>(i), 0.3f, f, f, 0.6f, Wave::bell, 9.0f});
    }
    return score;
}

// G5 alternating with a rising A5, B5, C#6.
Score trill()
{
    Score score;
    for (int i = 0; i < 6; ++i) {
        const int n = i % 2 == 0 ? G5 : A5 + (i / 2) * 2;
        score.push_back({0.055f * static_cast<float>(i), 0.09f, semitone(n), semitone(n), 0.8f, Wave::sine, 12.0f});
    }
    return score;
}

const std::map<std::string, std::function<Score()>, std::less<>>& scores()
{
    static const std::map<std::string, std::function<Score()>, std::less<>> table{
        // a letter key: a round, quick drop in pitch
        {"pop", [] { return Score{{0.0f, 0.07f, 1100.0f, 520.0f, 1.0f, Wave::sine, 30.0f}}; }},
        // a correct word: a rising bell triad
        {"chime", [] { return arpeggio({C6, E6, G6}, 0.09f, 0.6f, Wave::bell, 5.0f); }},
        // a wrong word: two low, soft buzzes
        {"buzz", [] {
             return Score{{0.0f, 0.16f, 150.0f, 140.0f, 1.0f, Wave::reed, 4.0f},
                          {0.2f, 0.22f, 140.0f, 120.0f, 1.0f, Wave::reed, 4.0f}};
         }},
        // coins paid: a shimmer of high bells
        {"coin", shimmer},
        // every word solved: a short fanfare ending on a held chord
        {"fanfare", [] {
             Score score = arpeggio({C5, E5, G5}, 0.12f, 0.14f, Wave::reed, 3.0f);
             for (int n : {C5, E5, G5, C6}) score.push_back({0.38f, 0.7f, semitone(n), semitone(n), 0.7f, Wave::reed, 2.5f});
             return score;
         }},
        // an answer revealed or a reset done: a gentle falling sweep
        {"reveal", [] { return arpeggio({G6, E6, C6, G5}, 0.07f, 0.35f, Wave::bell, 7.0f); }},
        // a clear count raised: a bright rising run
        {"level_up", [] { return arpeggio({C5, E5, G5, C6, E6, G6, C7}, 0.06f, 0.45f, Wave::bell, 5.0f); }},
        // a new puzzle on the grid: a quick trill
        {"start", trill},
        // a cover tile taken off the picture: high, then low
        {"tile", [] {
             return Score{{0.0f, 0.12f, semitone(E6), semitone(E6), 1.0f, Wave::sine, 10.0f},
                          {0.1f, 0.25f, semitone(C6), semitone(C6), 1.0f, Wave::sine, 8.0f}};
         }},
        // a slot reel turning on: a dry tick
        {"slot_tick", [] { return Score{{0.0f, 0.03f, 2200.0f, 1800.0f, 1.0f, Wave::click, 60.0f}}; }},
        // a slot reel stopping: a wooden knock
        {"slot_stop", [] {
             return Score{{0.0f, 0.12f, 330.0f, 220.0f, 1.0f, Wave::sine, 25.0f},
                          {0.0f, 0.04f, 1600.0f, 1200.0f, 0.4f, Wave::click, 50.0f}};
         }},
        // a button: a soft tap
        {"button", [] { return Score{{0.0f, 0.06f, 700.0f, 640.0f, 1.0f, Wave::sine, 35.0f}}; }},
        // a page turned: a light up-glide
        {"page", [] { return Score{{0.0f, 0.1f, 500.0f, 900.0f, 1.0f, Wave::sine, 18.0f}}; }},
        // a panel opening and closing: rising and falling pairs
        {"open", [] { return arpeggio({G5, C6}, 0.05f, 0.15f, Wave::sine, 14.0f); }},
        {"close", [] { return arpeggio({C6, G5}, 0.05f, 0.15f, Wave::sine, 14.0f); }},
        // something refused (a balance too low): a short low double tap
        {"deny", [] {
             return Score{{0.0f, 0.08f, semitone(D5 - 12), semitone(D5 - 12), 1.0f, Wave::reed, 20.0f},
                          {0.1f, 0.08f, semitone(D5 - 12), semitone(D5 - 12), 1.0f, Wave::reed, 20.0f}};
         }},
    };
    return table;
}

// The names the play screen's templates give their sounds, after its sound-effect fields.
const std::map<std::string, std::string, std::less<>>& aliases()
{
    static const std::map<std::string, std::string, std::less<>> table{
        {"SEdededen", "chime"}, {"SEsyarannn", "coin"}, {"SEbooow", "buzz"},   {"SEupsound", "fanfare"},
        {"SEpon", "pop"},       {"SEterererere", "start"}, {"SELogBeauty", "level_up"}, {"SEpowa", "open"},
        {"SEdnsound", "reveal"}, {"SEpo", "slot_tick"}, {"SEpipon", "tile"},
    };
    return table;
}

}  // namespace

std::vector<std::string> soundEffectNames()
{
    std::vector<std::string> names;
    for (const auto& entry : scores()) names.push_back(entry.first);
    return names;
}

std::vector<std::string> soundEffectAliases()
{
    std::vector<std::string> names;
    for (const auto& entry : aliases()) names.push_back(entry.first);
    return names;
}

std::optional<Pcm> synthesiseEffect(std::string_view name, int rate)
{
    if (const auto alias = aliases().find(name); alias != aliases().end()) name = alias->second;
    const auto found = scores().find(name);
    if (found == scores().end()) return std::nullopt;
    return mix(found->second(), rate);
}

}  // namespace desktop
