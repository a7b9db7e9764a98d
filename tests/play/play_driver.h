#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "play/game_controller1.h"
#include "play/letter_case.h"
#include "tests/support/play_probe.h"

// Plays the play screen as a player would: pressing the keys that show the letters wanted and
// waiting for the states that follow. Works on any host with step() and click().

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::string keyLetter(const engine::Object& key)
{
    return key.child(0).getComponent<engine::Text>().text;
}

// Steps until GameMode is `mode`; false if it is not within `seconds`.
template <class Host>
bool waitForMode(Host& host, GameController1& c, int mode, float seconds = 10.0f, float dt = kFrame)
{
    for (float passed = 0.0f; passed <= seconds; passed += dt) {
        if (GameController1Probe(c).GameMode() == mode) {
            return true;
        }
        host.step(dt);
    }
    return GameController1Probe(c).GameMode() == mode;
}

// Presses, for each letter, the first key on that shows it.
template <class Host>
void pressKeys(Host& host, GameController1& c, const std::string& letters)
{
    for (char letter : letters) {
        engine::Object* pressed = nullptr;
        for (const auto& key : c.ButtonMojis) {
            if (key->activeSelf() && keyLetter(*key) == std::string(1, letter)) {
                pressed = &*key;
                break;
            }
        }
        ASSERT_NE(pressed, nullptr) << "no key shows \"" << letter << "\"";
        host.click(*pressed);
    }
}

// The selected word's answer, as its keys show it.
inline std::string answerOf(GameController1& c)
{
    return lowerCased(GameController1Probe(c).NowTango());
}

// An entry of the right length that is not the answer: the free keys from the first, with one
// key moved to the end when that would spell the answer.
inline std::string wrongAnswerOf(GameController1& c)
{
    const std::string answer = answerOf(c);
    std::string letters;
    for (const auto& key : c.ButtonMojis) {
        letters += keyLetter(*key);
    }
    for (std::size_t start = 0; start < letters.size(); ++start) {
        std::string entry = letters.substr(start) + letters.substr(0, start);
        entry.resize(answer.size());
        if (entry != answer) {
            return entry;
        }
    }
    ADD_FAILURE() << "no wrong entry for \"" << answer << "\"";
    return answer;
}

// Answers the selected word correctly and waits until the screen is idle again (or all solved).
template <class Host>
void solveSelected(Host& host, GameController1& c, float dt = kFrame)
{
    pressKeys(host, c, answerOf(c));
    host.step(dt);
    ASSERT_EQ(GameController1Probe(c).GameMode(), 7);
    for (int frame = 0; frame < 1000; ++frame) {
        const int mode = GameController1Probe(c).GameMode();
        if (mode == 100 || mode == 777) {
            return;
        }
        host.step(dt);
    }
    FAIL() << "the answer was not paid";
}

// Selects word `index` with the next-word button.
inline void selectWord(GameController1& c, int index)
{
    for (int guard = 0; guard < 12 && GameController1Probe(c).NowTangoNumber() != index; ++guard) {
        c.NowNumberUpButtonOnClick();
    }
    ASSERT_EQ(GameController1Probe(c).NowTangoNumber(), index);
}
