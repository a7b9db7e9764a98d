/*
 * Checks that the recording audio stores with each sound the mixer volume set at that moment, and
 * that the mixer refuses a parameter name it does not expose.
 */
#include "engine/services/recording_audio.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(RecordingAudio, RecordsEachSoundWithTheVolumeOfItsMoment)
{
    RecordingAudio audio;
    audio.play("SEpon");
    ASSERT_TRUE(audio.mixer().setFloat("MyVolume", -50.0f));
    audio.play("apple");

    EXPECT_EQ(audio.played(),
              (std::vector<RecordingAudio::Played>{{"SEpon", 0.0f}, {"apple", -50.0f}}));
}

TEST(Mixer, ExposesOnlyItsOwnParameters)
{
    Mixer mixer;
    // Not 0, so that a refused read can be told from a granted one.
    float value = 1.0f;
    EXPECT_FALSE(mixer.setFloat("Volume", -50.0f));
    EXPECT_FALSE(mixer.getFloat("Volume", value));
    EXPECT_EQ(value, 1.0f);
    ASSERT_TRUE(mixer.getFloat("MyVolume", value));
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace engine
