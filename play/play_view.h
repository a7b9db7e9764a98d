#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "play/game_controller1.h"

// What a player of the play screen can see, read-only, and the answer of the selected word, which a
// scripted player types.
class PlayView {
public:
    explicit PlayView(const GameController1& controller) : c_(controller) {}

    // The step's state (see GameController1).
    int state() const { return c_.GameMode; }
    int wordCount() const { return c_.tangoAllSuu; }
    int selectedWord() const { return c_.NowTangoNumber; }
    const std::string& selectedAnswer() const { return c_.NowTango; }
    int typedLetters() const { return c_.NowKaitouMojiSuu; }
    const std::vector<int>& solvedWords() const { return c_.SeikaiNumberList; }
    bool solved(int word) const { return c_.solved(word); }
    // The first cell of puzzle word `word`, or nullptr before a grid is built or for no such word.
    engine::Object* firstCellOf(int word) const;

private:
    const GameController1& c_;
};
