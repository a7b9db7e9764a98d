/*
 * Checks synthesised effects sample by sample, then the WAV bytes made from samples and the step
 * from decibels to a mixer volume. The effect tests walk the lists of names and aliases, so an
 * effect added there is covered without a change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "desktop/pcm.h"
#include "desktop/sdl_audio.h"
#include "desktop/sound_effects.h"

namespace desktop {
namespace {

TEST(SoundEffects, EachIsShortAudibleAndWithinRange)
{
    const std::vector<std::string> names = soundEffectNames();
    EXPECT_GE(names.size(), 12u);
    for (const std::string& name : names) {
        const std::optional<Pcm> pcm = synthesiseEffect(name, 44100);
        ASSERT_TRUE(pcm) << name;
        EXPECT_GT(pcm->seconds(), 0.02f) << name;
        EXPECT_LT(pcm->seconds(), 1.5f) << name;
        int peak = 0;
        for (std::int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 10000) << name;
        // Leaves headroom below 32767, the largest 16-bit sample.
        EXPECT_LT(peak, 32000) << name;
        // A jump from a high last sample to silence would be heard as a click.
        EXPECT_LT(std::abs(pcm->samples.back()), 500) << name << " ends with a click";
    }
}

TEST(SoundEffects, NoTwoSoundTheSame)
{
    // Equal sample vectors collapse into one entry, so a duplicate makes the set smaller than the
    // list of names.
    std::set<std::vector<std::int16_t>> distinct;
    for (const std::string& name : soundEffectNames()) distinct.insert(synthesiseEffect(name, 22050)->samples);
    EXPECT_EQ(distinct.size(), soundEffectNames().size());
}

TEST(SoundEffects, AnAliasSoundsAsItsEffect)
{
    EXPECT_FALSE(soundEffectAliases().empty());
    for (const std::string& alias : soundEffectAliases()) EXPECT_TRUE(synthesiseEffect(alias, 22050)) << alias;
    EXPECT_EQ(synthesiseEffect("SEdededen", 22050)->samples, synthesiseEffect("chime", 22050)->samples);
}

TEST(SoundEffects, AnUnknownNameIsNoEffect)
{
    EXPECT_FALSE(synthesiseEffect("speak:apple", 44100));
    EXPECT_FALSE(synthesiseEffect("", 44100));
}

TEST(Pcm, WavFileHasItsHeaderAndSamples)
{
    const std::vector<std::uint8_t> wav = wavFile({8000, {1, -2, 300}});
    // A header of 44 bytes, then three samples of two bytes.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    // The sample rate, low byte first: 0x40 | 0x1f << 8 = 8000.
    EXPECT_EQ(wav[24] | wav[25] << 8, 8000);
    EXPECT_EQ(wav[40], 6);
    EXPECT_EQ(wav[44], 1);
    // The second sample, -2, in two's complement.
    EXPECT_EQ((wav[46] | wav[47] << 8), 0xfffe);
}

TEST(MixerVolume, FollowsTheDecibels)
{
    // The values fit 128 x 10^(dB / 20), rounded: -20 dB gives 12.8, so 13, and -50 dB gives 0.4,
    // so 0. Gains above 0 dB stay at 128.
    EXPECT_EQ(mixerVolume(0.0f), 128);
    EXPECT_EQ(mixerVolume(-6.0f), 64);
    EXPECT_EQ(mixerVolume(-20.0f), 13);
    EXPECT_EQ(mixerVolume(-50.0f), 0);
    EXPECT_EQ(mixerVolume(-80.0f), 0);
    EXPECT_EQ(mixerVolume(10.0f), 128);
}

}  // namespace
}  // namespace desktop
