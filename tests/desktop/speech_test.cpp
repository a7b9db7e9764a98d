/*
 * Checks the length of synthesised words: "apple" lasts between 0.2 and 2 seconds, and a longer
 * word lasts longer.
 */
#include "desktop/speech.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(Speech, SpeaksAWordInAboutHalfASecond)
{
    const Pcm apple = speak("apple");
    EXPECT_GT(apple.rate, 8000);
    EXPECT_GT(apple.seconds(), 0.2f);
    EXPECT_LT(apple.seconds(), 2.0f);
    EXPECT_GT(speak("international").seconds(), apple.seconds());
}

}  // namespace
}  // namespace desktop
