#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/type_id.h"

namespace engine {

class Engine;
class Object;

// Behaviour attached to an object. The engine calls the lifecycle steps:
//   construction      the constructor gives every field its default
//   firstActivation() once, the first time the component is on (object active in the hierarchy
//                     and the component enabled)
//   start()           once, before its first update; placed objects all start before the scene's
//                     first update, copies made during a frame start on the next frame
//   update()          every frame while on
//   switchedOff()     when it goes from on to off, and when it is removed or its scene unloaded
//                     while on
// An exception thrown by any step is caught by the engine, logged once per component, and the
// frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Throw std::logic_error for a component on no object (made outside addComponent).
    Object& object() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and not removed.
    bool isOn() const { return on_ && !removed_; }
    bool removed() const { return removed_; }

    // Calls the exposed method `method` after `delaySeconds`, also while the object is inactive.
    // Throws std::invalid_argument for a name that was never exposed.
    void invoke(std::string_view method, float delaySeconds);
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // Runs an exposed method now (the delayed-call queue uses it).
    void callExposed(std::string_view method);
    bool exposes(std::string_view method) const;

protected:
    Component() = default;

    // Makes a method callable by name for delayed calls.
    void expose(std::string name, std::function<void()> method);

    virtual void firstActivation() {}
    virtual void start() {}
    virtual void update() {}
    virtual void switchedOff() {}

private:
    friend class Engine;
    friend class Object;

    Object* object_ = nullptr;
    TypeId type_ = nullptr;
    std::uint64_t sequence_ = 0;
    std::uint64_t eligibleFrame_ = 0;
    bool enabled_ = true;
    bool on_ = false;
    // Switched off by a change of activity whose notices are still being sent.
    bool offNoticeDue_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool faultLogged_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> exposed_;
};

}  // namespace engine
