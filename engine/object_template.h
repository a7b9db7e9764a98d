#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ref.h"

namespace engine {

class Object;

// An immutable recipe for an object tree: `build` receives the copy's root (already named) and
// adds its components, with their field values, and its children. Copies are made with
// Engine::instantiate; the template itself never changes and holds no objects.
class ObjectTemplate : public Tracked {
public:
    using Build = std::function<void(Object& root)>;

    ObjectTemplate(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void buildInto(Object& root) const { build_(root); }

private:
    std::string name_;
    Build build_;
};

}  // namespace engine
