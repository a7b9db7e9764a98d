/*
 * Links a component to its object and engine and keeps its table of methods callable by name.
 * Enabling and delayed calls are passed on to the engine, which works out the on state and holds
 * the queue. A call requested through invoke comes back through callExposed when it is due.
 */
#include "engine/component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

Object& Component::object() const
{
    if (!object_) {
        throw std::logic_error("component is on no object");
    }
    return *object_;
}

Engine& Component::engine() const
{
    return object().engine();
}

void Component::setEnabled(bool enabled)
{
    // Fetched before anything changes, so a component on no object throws with enabled_ as it was,
    // even if the value would stay the same.
    Engine& running = engine();
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    running.refreshComponent(*this);
}

void Component::expose(std::string name, std::function<void()> method)
{
    exposed_.emplace_back(std::move(name), std::move(method));
}

bool Component::exposes(std::string_view method) const
{
    return std::any_of(exposed_.begin(), exposed_.end(), [&](const auto& m) { return m.first == method; });
}

void Component::callExposed(std::string_view method)
{
    for (auto& [name, function] : exposed_) {
        // The first match wins: of two methods exposed under one name, only the earlier runs.
        if (name == method) {
            function();
            return;
        }
    }
    throw std::invalid_argument("no method named \"" + std::string(method) + "\"");
}

void Component::invoke(std::string_view method, float delaySeconds)
{
    engine().schedule(*this, std::string(method), delaySeconds);
}

void Component::cancelInvoke(std::string_view method)
{
    engine().delayedCalls_.cancel(*this, method);
}

bool Component::isInvoking(std::string_view method) const
{
    return engine().delayedCalls_.has(*this, method);
}

}  // namespace engine
