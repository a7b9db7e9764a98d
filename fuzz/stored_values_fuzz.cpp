// Values under the eleven progress keys, made from the input (see progress_from_bytes.h), then the
// game played on them as the rest of the input says (see game_run.h).
#include <cstddef>
#include <cstdint>

#include "engine/services/memory_preferences.h"
#include "fuzz/byte_reader.h"
#include "fuzz/game_run.h"
#include "fuzz/progress_from_bytes.h"

// Input: the run's start (three bytes), the values (eleven bytes, then what their makers read),
// the gestures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::ByteReader input(bytes, size);
    const fuzz::RunStart start = fuzz::readRunStart(input);
    engine::MemoryPreferences store;
    fuzz::writeProgressFromBytes(input, store);
    fuzz::playAndCheck(store, start, input);
    return 0;
}
