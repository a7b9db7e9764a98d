#pragma once

#include "tests/play/play_fixture.h"
#include "tests/play/scripts.h"

// A scripted level-1 puzzle: "have" in row 1 from cell 5, "TV" down through its "v" (so cell 2
// shows the capital), "oh" down through its "h". Word 0 is selected and its keys read "have",
// then "a"s.
struct TvPuzzle {
    TvPuzzle() : vocabulary({"have", "TV", "oh"}), f({&vocabulary, 0, false})
    {
        engine::ScriptedRandom& r = f.host.services.random;
        expectFirstWord(r, 4, 2, {4, 6, 4}, 1, 0);  // start cell 5
        r.expectInt(0, 4, 2);                       // crossing at cell 7, "v"
        r.expectInt(0, 8, 1);
        r.expectInt(0, 1, 0);                       // TV from cell 2
        r.expectInt(0, 1, 0);                       // cell 5 is the only one not barred
        r.expectInt(0, 8, 1);
        r.expectInt(0, 1, 0);                       // oh from cell 0
        expectKeys(r, 4);
        f.host.step();
    }
    TinyVocabulary vocabulary;
    PlayFixture f;
};
