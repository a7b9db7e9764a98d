#pragma once

namespace engine {

class Quit {
public:
    virtual ~Quit() = default;
    // Asks the application to end.
    virtual void quit() = 0;
};

}  // namespace engine
