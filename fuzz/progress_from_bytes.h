#pragma once

#include "engine/services/preferences.h"
#include "fuzz/byte_reader.h"

namespace fuzz {

// Writes a value under every one of the eleven progress keys. The first eleven bytes say, one per
// key in the order of menu/progress_keys.h, how its value is made: the low three bits choose
// - 0 to 2: a value of the key's own format, from the upper five bits and the bytes that follow;
// - 3: a value at an edge (an extreme integer, an empty part, a stray sign, too many digits);
// - 4: any integer (four bytes) or any text (a length byte, then that many bytes);
// - 5: a value of the other type;
// - 6: nothing (the key stays unwritten);
// - 7: numbers joined by "/" with odd parts (signs, leading zeros, empty parts, huge numbers).
// The makers then read their bytes, key after key. Missing bytes read 0, so an empty input
// writes a value of its own format under every key.
void writeProgressFromBytes(ByteReader& input, engine::Preferences& prefs);

}  // namespace fuzz
