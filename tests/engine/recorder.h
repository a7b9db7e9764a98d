#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

// A component that writes each lifecycle step it receives into a shared journal, as
// "<object>:<step>", and runs optional actions in its start, update and switchedOff steps.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal)
    {
        expose("Ping", [this] { note("Ping"); });
        expose("Pong", [this] { note("Pong"); });
    }

    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onSwitchedOff;
    int updates = 0;

protected:
    void firstActivation() override { note("firstActivation"); }
    void start() override
    {
        note("start");
        if (onStart) {
            onStart(*this);
        }
    }
    void update() override
    {
        ++updates;
        note("update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void switchedOff() override
    {
        note("switchedOff");
        if (onSwitchedOff) {
            onSwitchedOff(*this);
        }
    }

private:
    void note(const std::string& step) { journal_.push_back(object().name() + ":" + step); }

    std::vector<std::string>& journal_;
};
