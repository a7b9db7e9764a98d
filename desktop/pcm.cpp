/*
 * Writes a 44-byte RIFF header followed by the samples, byte by byte, so the result does not
 * depend on the machine's byte order.
 */
#include "desktop/pcm.h"

#include <string_view>

namespace desktop {
namespace {

void put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// Lowest byte first, as WAV requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> wavFile(const Pcm& pcm)
{
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // The RIFF size leaves out its own field and the tag before it: 44 - 8 = 36 header bytes plus
    // the samples.
    put(out, 36 + dataBytes, 4);
    put(out, "WAVEfmt ");
    put(out, 16, 4);      // format chunk size
    put(out, 1, 2);       // integer PCM
    put(out, 1, 2);       // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);  // bytes per second
    put(out, 2, 2);       // bytes per frame
    put(out, 16, 2);      // bits per sample
    put(out, "data");
    put(out, dataBytes, 4);
    // The cast keeps the two's complement bits, so -2 is written as FE FF.
    for (std::int16_t s : pcm.samples) put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace desktop
