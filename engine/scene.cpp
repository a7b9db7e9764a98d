/*
 * Builds a scene's object tree and hands out plain references and pointers into it, while a
 * unique_ptr in the scene or in the parent keeps each object.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::~Scene()
{
    // Clears the roots while templates_ still exists; left to member destruction, templates_,
    // declared last, would go first.
    roots_.clear();
}

Object& Scene::createObject(std::string name, Object* parent)
{
    auto object = std::make_unique<Object>(engine_, *this, std::move(name));
    Object& created = *object;
    created.parent_ = parent;
    created.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return created;
}

const ObjectTemplate& Scene::addTemplate(std::string name, ObjectTemplate::Build build)
{
    templates_.push_back(std::make_unique<ObjectTemplate>(std::move(name), std::move(build)));
    return *templates_.back();
}

std::vector<Object*> Scene::roots() const
{
    std::vector<Object*> list;
    list.reserve(roots_.size());
    for (const auto& root : roots_) {
        list.push_back(root.get());
    }
    return list;
}

}  // namespace engine
