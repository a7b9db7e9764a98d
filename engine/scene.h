/*
 * Declares the owner of a tree of objects: the scene holds the roots, objects made with a parent
 * hang from that parent, and templates live beside them until the scene goes.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/object_template.h"

namespace engine {

class Engine;

// A loaded scene: its root objects, in drawing order, and the templates it owns.
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    Object& createObject(std::string name, Object* parent = nullptr);
    const ObjectTemplate& addTemplate(std::string name, ObjectTemplate::Build build);

    std::size_t rootCount() const { return roots_.size(); }
    // Throws std::out_of_range when index is not below rootCount().
    Object& root(std::size_t index) const { return *roots_.at(index); }
    // A new list on each call, so roots may be added while a caller walks it.
    std::vector<Object*> roots() const;

private:
    friend class Engine;
    friend class Object;

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    // Held by pointer, so the reference addTemplate returned stays good when the vector grows.
    std::vector<std::unique_ptr<ObjectTemplate>> templates_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
