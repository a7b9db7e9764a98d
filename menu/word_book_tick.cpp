/*
 * Keeps the tick's active state in step with the stored word book: showing sets it from the book,
 * while pressing passes its present state to the toggle and adopts the state returned.
 */
#include "menu/word_book_tick.h"

#include "menu/progress_keys.h"
#include "vocabulary/word_lookup.h"

void showWordBookTick(engine::Object& tick, const engine::Preferences& prefs, int wordNumber)
{
    tick.setActive(progress::wordBookContains(prefs, wordNumber));
}

void pressWordBookTick(engine::Object& tick, engine::Preferences& prefs, int wordNumber)
{
    tick.setActive(progress::toggleWordBook(prefs, wordNumber, tick.activeSelf()));
}

void pronounceWord(engine::Engine& engine, ListConect& lookup, int wordNumber)
{
    if (wordNumber >= 0) engine.instantiate(pronunciationOf(lookup, wordNumber));
}
