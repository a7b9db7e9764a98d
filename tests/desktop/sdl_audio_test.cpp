/*
 * Runs SdlAudio against SDL drivers picked through the environment and checks what it logs, prints
 * and remembers. A test names its driver first, then builds the SdlAudio, then reads the fixture's
 * log. The dummy driver stands for a working device; an unknown driver and an ALSA device that
 * does not exist stand for a machine without sound.
 */
#include "desktop/sdl_audio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/services/recording_log.h"

namespace desktop {
namespace {

class AudioDriver : public ::testing::Test {
protected:
    // Has to come before the SdlAudio is built, since SDL reads the variable when its audio
    // starts.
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
    // Five plays, one line: the known effect and the spoken word log nothing, and the repeated
    // unknown name is logged once.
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

// What the process writes on stderr while `run` runs.
template <class Run>
std::string stderrOf(Run run)
{
    // Empties what was buffered earlier, so that it does not land in the capture.
    std::fflush(stderr);
    const std::string file = ::testing::TempDir() + "lexigrid-stderr-" + std::to_string(getpid());
    const int saved = dup(2);
    std::FILE* capture = std::fopen(file.c_str(), "w");
    // Redirecting descriptor 2 itself also catches what C libraries such as ALSA print.
    dup2(fileno(capture), 2);
    run();
    // Buffered text must reach the file before descriptor 2 points back to the real stderr.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(capture);
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(file.c_str());
    return text;
}

TEST_F(AudioDriver, AlsaFailingToOpenADeviceSaysNothingOfItsOwn)
{
    use("alsa");
    // SDL's ALSA driver takes the name of the device to open from AUDIODEV.
    setenv("AUDIODEV", "lexigrid-no-such-device", 1);
    const std::string printed = stderrOf([this] { EXPECT_TRUE(SdlAudio(log).silent()); });
    unsetenv("AUDIODEV");
    EXPECT_EQ(printed, "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no sound device"), std::string::npos);
}

TEST_F(AudioDriver, TheMixerVolumeLastsForTheRun)
{
    use("dummy");
    SdlAudio audio(log);
    ASSERT_TRUE(audio.mixer().setFloat("MyVolume", -50.0f));
    audio.play("pop");
    float decibels = 0.0f;
    ASSERT_TRUE(audio.mixer().getFloat("MyVolume", decibels));
    // The value reads back as set, though -50 dB rounds to a mixer volume of 0.
    EXPECT_EQ(decibels, -50.0f);
}

}  // namespace
}  // namespace desktop
