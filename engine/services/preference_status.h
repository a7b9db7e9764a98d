#pragma once

#include <filesystem>

namespace engine {

// What a preference store found when it opened, to be told to the user.
struct PreferenceStatus {
    enum class Kind {
        fresh,                    // no saved values yet: a new or empty database
        opened,                   // the saved values were read
        damagedMovedAside,        // the old file was damaged and lies at movedTo; defaults are in use
        damagedLogCopiedAside,    // the log held frames SQLite could not replay: the set as it was lies
                                  // at movedTo, and what SQLite could read of it is in use
        readOnly,                 // the saved values were read, but nothing can be saved
        lockedByAnotherInstance,  // another run holds the store: nothing is read or saved
    };

    Kind kind = Kind::fresh;
    // The database file.
    std::filesystem::path file;
    // For damagedMovedAside and damagedLogCopiedAside, the damaged file as kept: under its own name in a folder of its own
    // beside it, "<file>.damaged-<UTC time>", where its log and shared-memory files, if it had
    // them, lie beside it with the suffixes "-wal" and "-shm".
    std::filesystem::path movedTo;
};

}  // namespace engine
