/*
 * Keeps the object tree and answers searches over it. Each parent owns its children through unique
 * pointers, with the scene's root list doing the same for objects that have no parent. Changes to
 * the active flag, the parent or the components are stored here first and then reported to the
 * engine, which works from the new state. Searches by name or type walk the child lists in order.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

Object::Object(Engine& engine, Scene& scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name))
{
}

Object::~Object()
{
    // Subtree first, then this object's own components.
    children_.clear();
    components_.clear();
}

void Object::setActive(bool active)
{
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    engine_.refreshActivity(*this);
}

Object* Object::findChild(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

Object* Object::findPath(std::string_view path) const
{
    const Object* at = this;
    for (std::size_t from = 0; at;) {
        const std::size_t slash = path.find('/', from);
        // For "Panel/Button" the slash at 5 yields "Panel", then from is 6 and no slash is left,
        // so substr clamps the huge count and yields "Button". An empty path looks for a child
        // with an empty name.
        at = at->findChild(path.substr(from, slash - from));
        if (slash == std::string_view::npos) {
            break;
        }
        from = slash + 1;
    }
    return const_cast<Object*>(at);
}

std::vector<Object*> Object::children() const
{
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) {
        list.push_back(child.get());
    }
    return list;
}

Object& Object::createChild(std::string name)
{
    return scene_.createObject(std::move(name), this);
}

void Object::setParent(Object* parent, bool keepWorldPosition)
{
    if (parent == parent_) {
        return;
    }
    // The walk starts at the new parent itself, so parenting an object to itself throws too,
    // before anything has changed.
    for (const Object* up = parent; up; up = up->parent_) {
        if (up == this) {
            throw std::invalid_argument("cannot parent \"" + name_ + "\" under its own subtree");
        }
    }
    // Read before the move, while parent_ still names the old parent.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    auto& from = parent_ ? parent_->children_ : scene_.roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership sits in self while the emptied slot is erased; erasing first would destroy this
    // object.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : scene_.roots_).push_back(std::move(self));

    if (keepWorldPosition) {
        const Quaternion parentRotation = parent ? parent->transform_.rotation() : Quaternion{};
        const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3{1, 1, 1};
        // Takes the new parent's turn and size back out: world scale 6 under a parent scale of 2
        // gives local scale 3.
        transform_.localRotation = parentRotation.inverse() * worldRotation;
        transform_.localScale = Vector3::divide(worldScale, parentScale);
        transform_.setPosition(worldPosition);
    }
    // The old removed subtree no longer contains this object, so it needs its own entry to be
    // freed.
    if (removed_) {
        engine_.listRemoval(*this);
    }
    engine_.refreshActivity(*this);
}

void Object::attach(std::unique_ptr<Component> component, TypeId type)
{
    component->object_ = this;
    component->type_ = type;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // A remembered miss would otherwise hide the new component from the next lookup.
    componentsChanged();
    engine_.onComponentAttached(attached);
}

Component* Object::findOwn(TypeId type) const
{
    Component* found = nullptr;
    for (const auto& c : components_) {
        if (c->type_ == type) {
            found = c.get();
            break;
        }
    }
    // Misses are remembered as well, as a null result for that type.
    lastType_ = type;
    lastFound_ = found;
    return found;
}

void Object::throwMissingComponent(const char* where) const
{
    throw MissingComponent("no such component " + std::string(where) + " \"" + name_ + "\"");
}

Component* Object::findInSubtree(TypeId type, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (Component* own = findOwn(type)) {
        return own;
    }
    for (const auto& child : children_) {
        if (Component* found = child->findInSubtree(type, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

void Object::collectInSubtree(TypeId type, bool includeInactive, std::vector<Component*>& out) const
{
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    // Unlike findOwn, this takes every match on the object and leaves the remembered lookup alone.
    for (const auto& c : components_) {
        if (c->type_ == type) {
            out.push_back(c.get());
        }
    }
    for (const auto& child : children_) {
        child->collectInSubtree(type, includeInactive, out);
    }
}

}  // namespace engine
