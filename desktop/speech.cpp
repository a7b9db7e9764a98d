/*
 * Turns text into PCM samples through espeak-ng in synchronous mode. The first call to speak runs
 * start, whose outcome is kept for the rest of the process. Each call passes its own Pcm through
 * espeak-ng as user data, and collect appends the samples to it as they arrive.
 */
#include "desktop/speech.h"

#include <espeak-ng/espeak_ng.h>

#include <array>
#include <stdexcept>
#include <string>

namespace desktop {
namespace {

constexpr int wordsPerMinute = 140;

// The events carry the pointer that speak gave to espeak_ng_Synthesize. A null `samples` marks the
// end of the synthesis and adds nothing; returning 0 tells espeak-ng to carry on.
int collect(short* samples, int count, espeak_EVENT* events)
{
    auto* out = static_cast<Pcm*>(events->user_data);
    if (out && samples) out->samples.insert(out->samples.end(), samples, samples + count);
    return 0;
}

// An empty text when the step went well, else what went wrong.
std::string failure(espeak_ng_STATUS status, const char* step)
{
    if (status == ENS_OK) return {};
    std::array<char, 256> message{};
    espeak_ng_GetStatusCodeMessage(status, message.data(), message.size());
    return std::string("espeak-ng: ") + step + ": " + message.data();
}

// Each step runs only if those before it went well, so the text returned names the first failure.
std::string start()
{
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    std::string problem = failure(status, "start");
    if (problem.empty()) problem = failure(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr), "output");
    if (problem.empty()) problem = failure(espeak_ng_SetVoiceByName("en-us"), "English voice");
    if (problem.empty()) problem = failure(espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0), "rate");
    espeak_SetSynthCallback(collect);
    return problem;
}

}  // namespace

Pcm speak(std::string_view words)
{
    static const std::string problem = start();
    if (!problem.empty()) throw std::runtime_error(problem);
    Pcm pcm{espeak_ng_GetSampleRate(), {}};
    // The view need not end in a NUL, so it is copied; the size passed below counts the
    // terminator.
    const std::string text(words);
    const espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                         espeakCHARS_UTF8, nullptr, &pcm);
    // A failure part-way drops the samples already collected, so no cut-off speech is returned.
    if (status != ENS_OK || espeak_ng_Synchronize() != ENS_OK) pcm.samples.clear();
    return pcm;
}

}  // namespace desktop
