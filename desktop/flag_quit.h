#pragma once

#include "engine/services/quit.h"

namespace desktop {

// Quitting as the main loop sees it: a request that the loop reads once a frame.
class FlagQuit : public engine::Quit {
public:
    void quit() override { requested_ = true; }
    bool requested() const { return requested_; }

private:
    bool requested_ = false;
};

}  // namespace desktop
