#include "desktop/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/recording_log.h"

namespace desktop {
namespace {

class AudioDriver : public ::testing::Test {
protected:
    void use(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    engine::RecordingLog log;
};

TEST_F(AudioDriver, PlaysEffectsAndWordsAndLogsOnlyWhatItCannotMake)
{
    use("dummy");
    SdlAudio audio(log);
    ASSERT_FALSE(audio.silent());
    audio.play("chime");
    audio.play("speak:apple");
    audio.play("speak:apple");
    audio.play("no such sound");
    audio.play("no such sound");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no such sound"), std::string::npos);
}

TEST_F(AudioDriver, WithoutADeviceTheGameRunsSilentAfterOneLogLine)
{
    use("no-such-driver");
    SdlAudio audio(log);
    EXPECT_TRUE(audio.silent());
    audio.play("chime");
    audio.play("speak:apple");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("silent"), std::string::npos);
}

TEST_F(AudioDriver, TheMixerVolumeLastsForTheRun)
{
    use("dummy");
    SdlAudio audio(log);
    ASSERT_TRUE(audio.mixer().setFloat("MyVolume", -50.0f));
    audio.play("pop");
    float decibels = 0.0f;
    ASSERT_TRUE(audio.mixer().getFloat("MyVolume", decibels));
    EXPECT_EQ(decibels, -50.0f);
}

}  // namespace
}  // namespace desktop
