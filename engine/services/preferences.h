#pragma once

#include <string>
#include <string_view>

#include "engine/services/preference_status.h"

namespace engine {

// Persistent integer and text values by key. A key holds one value of one
// type; writing the other type replaces it. A key never written, or read as
// the type it does not hold, reads 0 or "". Every read sees every earlier
// write at once; commit() makes the writes since the last commit durable
// together (the engine calls it at the end of each frame and at quit).
// status() tells what the store found when it opened; it does not change.
// savingFails() is true from a commit that could not store its writes until
// one that stores them (they stay pending meanwhile).
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void commit() = 0;
    virtual PreferenceStatus status() const = 0;
    virtual bool savingFails() const = 0;
};

}  // namespace engine
