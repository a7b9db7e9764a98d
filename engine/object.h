#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/type_id.h"

namespace engine {

class Engine;
class Scene;

class MissingComponent : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A scene object: name, own active flag, parent, ordered children, transform and components.
// Objects are made by the engine (Scene::createObject, Object::createChild, Engine::instantiate)
// and removed with Engine::destroy, which frees them at the end of the frame.
class Object : public Tracked {
public:
    Object(Engine& engine, Scene& scene, std::string name);
    ~Object();

    const std::string& name() const { return name_; }

    bool activeSelf() const { return activeSelf_; }
    // It and all its ancestors are on.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool removed() const { return removed_; }

    Object* parent() const { return parent_; }
    // Moves the object to the end of `parent`'s children (nullptr: a root of its scene). Keeping
    // the world position leaves its place, rotation and size on screen unchanged; otherwise its
    // local values stay. A removed object stays removed wherever it goes: moved out of a removed
    // subtree, it is still switched off and freed at the end of the frame, with that subtree.
    void setParent(Object* parent, bool keepWorldPosition = true);

    std::size_t childCount() const { return children_.size(); }
    // Throws std::out_of_range for an index past the last child.
    Object& child(std::size_t index) const { return *children_.at(index); }
    // The direct child of that name, or nullptr.
    Object* findChild(std::string_view name) const;
    // The descendant reached by child names separated by '/' ("Panel/Button"), inactive ones
    // included, or nullptr.
    Object* findPath(std::string_view path) const;
    // A copy of the child list, safe to iterate while the hierarchy changes.
    std::vector<Object*> children() const;
    Object& createChild(std::string name);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Engine& engine() const { return engine_; }
    Scene& scene() const { return scene_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), typeIdOf<T>());
        return added;
    }

    // Lookups match the exact type. The try forms return nullptr when nothing is found; the others
    // throw MissingComponent.
    template <class T>
    T* tryGetComponent() const
    {
        const TypeId type = typeIdOf<T>();
        // Callers that look a component up again and again ask for the same one.
        if (type == lastType_) [[likely]] {
            return static_cast<T*>(lastFound_);
        }
        return static_cast<T*>(findOwn(type));
    }
    template <class T>
    T& getComponent() const
    {
        return require<T>(tryGetComponent<T>(), "on");
    }
    // This object first, then its descendants depth first; inactive objects only if asked.
    template <class T>
    T* tryGetComponentInChildren(bool includeInactive = false) const
    {
        return static_cast<T*>(findInSubtree(typeIdOf<T>(), includeInactive));
    }
    template <class T>
    T& getComponentInChildren(bool includeInactive = false) const
    {
        return require<T>(tryGetComponentInChildren<T>(includeInactive), "under");
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Component*> found;
        collectInSubtree(typeIdOf<T>(), includeInactive, found);
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (Component* c : found) {
            typed.push_back(static_cast<T*>(c));
        }
        return typed;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;

    void attach(std::unique_ptr<Component> component, TypeId type);
    Component* findOwn(TypeId type) const;
    Component* findInSubtree(TypeId type, bool includeInactive) const;
    void collectInSubtree(TypeId type, bool includeInactive, std::vector<Component*>& out) const;
    // The throw lies out of line, so that a lookup stays small enough to inline where it is found.
    template <class T>
    T& require(T* found, const char* where) const
    {
        if (!found) [[unlikely]] {
            throwMissingComponent(where);
        }
        return *found;
    }
    [[noreturn]] void throwMissingComponent(const char* where) const;

    // Forgets the last lookup; components came or went.
    void componentsChanged() { lastType_ = nullptr; }

    Engine& engine_;
    Scene& scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removed_ = false;
    // On the engine's list of objects to free, as the top of a removed subtree.
    bool removalListed_ = false;
    // Freed with the removals now being freed.
    bool freeing_ = false;
    Object* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The last type looked up on this object and what was found, so that asking for the same
    // component again and again costs one comparison.
    mutable TypeId lastType_ = nullptr;
    mutable Component* lastFound_ = nullptr;
};

}  // namespace engine
