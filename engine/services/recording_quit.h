#pragma once

#include "engine/services/quit.h"

namespace engine {

// Remembers that quitting was asked for, for tests.
class RecordingQuit : public Quit {
public:
    void quit() override { requested_ = true; }
    bool requested() const { return requested_; }

private:
    bool requested_ = false;
};

}  // namespace engine
