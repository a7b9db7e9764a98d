/*
 * Drives the game one step at a time and controls the life of the scene, its objects and their
 * components. Changes of activity are worked out for a whole subtree first and announced
 * afterwards; first activations that fall in a build wait until the outermost build ends. Removal
 * only marks and lists things, and the memory goes at fixed points of the step, so the pointers a
 * phase is walking stay valid while game code destroys objects. Scene switches are likewise only
 * requested and carried out at one point of the step.
 */
#include "engine/engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/ui/button.h"

namespace engine {
namespace {

std::string typeName(const Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // The demangler allocates with malloc, so its result must go back through free once copied;
    // after a failure the pointer is null and free does nothing.
    std::free(readable);
    return name;
}

// Visits the object and its subtree depth first; the visitor must not change the hierarchy.
template <class F>
void forEachInSubtree(Object& object, F&& visit)
{
    visit(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        forEachInSubtree(object.child(i), visit);
    }
}

bool underRemovedAncestor(const Object& object)
{
    // The walk starts at the parent, so the object's own mark does not count.
    for (const Object* up = object.parent(); up; up = up->parent()) {
        if (up->removed()) {
            return true;
        }
    }
    return false;
}

// The components and every component now in the objects' subtrees.
std::vector<Component*> leavingWith(const std::vector<Object*>& objects, const std::vector<Component*>& components)
{
    // Gathers a separate list, so notices sent from it can rearrange the hierarchy without
    // disturbing the walk.
    std::vector<Component*> leaving = components;
    for (Object* o : objects) {
        forEachInSubtree(*o, [&](Object& each) {
            for (const auto& c : each.components()) {
                leaving.push_back(c.get());
            }
        });
    }
    return leaving;
}

}  // namespace

Engine::Engine(Services services) : services_(services) {}

Engine::~Engine()
{
    // The scene goes first, so that preferences written by its switchedOff notices are still in
    // the commit below.
    unloadScene();
    guarded(nullptr, "preference commit", [&] { services_.preferences.commit(); });
}

void Engine::registerScene(std::string name, SceneBuilder builder)
{
    // Registering a name again replaces its builder.
    sceneBuilders_[std::move(name)] = std::move(builder);
}

// Only records the request, which applyPendingSceneSwitch carries out, so the caller's scene lives
// on until then. A later request replaces an earlier one, while an unknown name throws here and
// leaves the earlier one standing.
void Engine::loadScene(std::string_view name)
{
    if (!sceneBuilders_.contains(name)) {
        throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
    }
    requestedScene_ = std::string(name);
}

Scene& Engine::scene() const
{
    if (!scene_) {
        throw std::logic_error("no scene is loaded");
    }
    return *scene_;
}

void Engine::step(float dt)
{
    ++frame_;
    runPostedEvents();
    freeRemoved();
    applyPendingSceneSwitch();
    // Comes after the scene switch, so a scene's builder still reads the previous step's time,
    // while its components start with the new one.
    clock_.advance(dt);
    runStartPhase();
    runUpdatePhase();
    runDueCalls();
    // Whatever this step's starts, updates and delayed calls removed is gone before step returns.
    freeRemoved();
    guarded(nullptr, "preference commit", [&] { services_.preferences.commit(); });
}

void Engine::runPostedEvents()
{
    // Each event has a guard of its own, so a fault in one does not keep the rest from running.
    services_.mainThread.drain([&](std::function<void()>& event) { guarded(nullptr, "posted event", event); });
}

void Engine::applyPendingSceneSwitch()
{
    if (!requestedScene_) {
        return;
    }
    const std::string name = std::move(*requestedScene_);
    // Cleared before the old scene goes and the new one is built, so a request made by either of
    // them survives and is met in the next step.
    requestedScene_.reset();
    unloadScene();
    scene_ = std::make_unique<Scene>(*this, name);
    loadingScene_ = true;
    building([&] { guarded(nullptr, "building scene " + name, [&] { sceneBuilders_.at(name)(*scene_); }); });
    // Reset only after building has sent the first activations, so components that those attach
    // can also start in this frame.
    loadingScene_ = false;
}

void Engine::unloadScene()
{
    if (!scene_) {
        return;
    }
    // Collected before any notice goes out, because a notice may change the hierarchy being
    // walked.
    std::vector<Component*> leaving;
    for (Object* root : scene_->roots()) {
        forEachInSubtree(*root, [&](Object& object) {
            for (const auto& c : object.components()) {
                if (c->isOn()) {
                    leaving.push_back(c.get());
                }
            }
        });
    }
    // A notice may switch others off itself; each is sent once.
    for (Component* c : leaving) {
        if (c->isOn()) {
            c->on_ = false;
            notifyOff(*c);
        }
    }
    // These lists hold bare pointers into the scene, so they are emptied before it frees its
    // objects.
    delayedCalls_.clear();
    components_.clear();
    waitingToStart_.clear();
    awaitingActivation_.clear();
    removedObjects_.clear();
    removedComponents_.clear();
    scene_.reset();
}

// What a build made before a fault stays, so it gets its first activation all the same.
template <class F>
void Engine::building(F&& build)
{
    // Builds nest, as when a scene's builder calls instantiate; only the return to depth 0 sends
    // the activations.
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        finishBuilding();
        throw;
    }
    finishBuilding();
}

void Engine::finishBuilding()
{
    if (--buildDepth_ > 0) {
        return;
    }
    std::vector<Component*> activate;
    // Swapped out first, because a first activation may itself instantiate, which fills and drains
    // the member list again during this loop.
    activate.swap(awaitingActivation_);
    for (Component* c : activate) {
        // A component switched off again during the build is passed over and gets its first
        // activation when it next comes on.
        if (c->isOn()) {
            notifyOn(*c);
        }
    }
}

Object& Engine::instantiate(const ObjectTemplate& tmpl)
{
    Object* copy = nullptr;
    building([&] {
        copy = &scene().createObject(tmpl.name());
        tmpl.buildInto(*copy);
    });
    return *copy;
}

void Engine::onComponentAttached(Component& component)
{
    component.sequence_ = nextSequence_++;
    // A component attached in frame 7 can start in frame 8 at the earliest, but one attached while
    // a scene loads in frame 7 starts in frame 7.
    component.eligibleFrame_ = loadingScene_ ? frame_ : frame_ + 1;
    component.on_ = component.enabled_ && component.object_->activeInHierarchy();
    components_.push_back(&component);
    waitingToStart_.push_back(&component);
    if (component.on_) {
        if (buildDepth_ > 0) {
            awaitingActivation_.push_back(&component);
        } else {
            notifyOn(component);
        }
    }
}

// Updates the flags of the whole subtree and sends nothing, so the first notice already finds
// every object and component in its new state.
void Engine::collectTransitions(Object& object, bool parentActive, std::vector<Component*>& turnedOn,
                                std::vector<Component*>& turnedOff)
{
    object.activeInHierarchy_ = parentActive && object.activeSelf_;
    for (const auto& c : object.components_) {
        // A removed component keeps the state it was removed in: freeing it sends the notice.
        if (c->removed_) {
            continue;
        }
        const bool on = object.activeInHierarchy_ && c->enabled_;
        if (on != c->on_) {
            c->on_ = on;
            // Coming back on also clears a notice not yet sent, so a component that went off and
            // on in between is told nothing.
            c->offNoticeDue_ = !on;
            (on ? turnedOn : turnedOff).push_back(c.get());
        }
    }
    for (const auto& child : object.children_) {
        collectTransitions(*child, object.activeInHierarchy_, turnedOn, turnedOff);
    }
}

void Engine::refreshActivity(Object& root)
{
    std::vector<Component*> turnedOn;
    std::vector<Component*> turnedOff;
    // A root counts as standing under an active parent.
    const bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
    collectTransitions(root, parentActive, turnedOn, turnedOff);
    // A notice may switch others back on, or off again and notify them itself: only a notice
    // still due is sent.
    for (Component* c : turnedOff) {
        if (c->offNoticeDue_) {
            c->offNoticeDue_ = false;
            notifyOff(*c);
        }
    }
    for (Component* c : turnedOn) {
        if (buildDepth_ > 0) {
            // The same component may be listed twice in one build; notifyOn's activated_ test
            // keeps the second entry from doing anything.
            awaitingActivation_.push_back(c);
        } else if (c->isOn()) {
            notifyOn(*c);
        }
    }
}

void Engine::refreshComponent(Component& component)
{
    const bool on = component.enabled_ && component.object_->activeInHierarchy();
    if (on == component.on_ || component.removed_) {
        return;
    }
    component.on_ = on;
    // If a notice is still due here, the component is coming back on, so that notice is dropped.
    component.offNoticeDue_ = false;
    if (!on) {
        notifyOff(component);
    } else if (buildDepth_ > 0) {
        awaitingActivation_.push_back(&component);
    } else {
        notifyOn(component);
    }
}

void Engine::notifyOn(Component& component)
{
    if (component.activated_) {
        return;
    }
    // Set before the call, so neither a fault in firstActivation nor a change of activity made
    // inside it can run it a second time.
    component.activated_ = true;
    guarded(&component, "firstActivation", [&] { component.firstActivation(); });
}

void Engine::notifyOff(Component& component)
{
    // A component switched off before its first activation was never on for the game.
    if (!component.activated_) {
        return;
    }
    guarded(&component, "switchedOff", [&] { component.switchedOff(); });
}

void Engine::schedule(Component& component, std::string method, float delay)
{
    if (!component.exposes(method)) {
        throw std::invalid_argument("no method named \"" + method + "\" to call later");
    }
    // The name is checked even for a removed component, but its call is dropped, as the target is
    // about to be freed.
    if (!component.removed_) {
        // A delay of 0 requested in an update is due in the same step, since the delayed calls run
        // after the updates.
        delayedCalls_.schedule(component, std::move(method), clock_.preciseTime() + delay);
    }
}

void Engine::runStartPhase()
{
    bool progressed = true;
    // A start may switch on a component that this pass has already gone by, so passes repeat until
    // one starts nothing.
    while (progressed) {
        progressed = false;
        // Walked by index because a start may attach components, which grows the list and can move
        // its storage.
        for (std::size_t i = 0; i < waitingToStart_.size(); ++i) {
            Component* c = waitingToStart_[i];
            if (c->started_ || c->eligibleFrame_ > frame_ || !c->isOn()) {
                continue;
            }
            // Set before the call, so a start that fails is not tried again.
            c->started_ = true;
            progressed = true;
            guarded(c, "start", [&] { c->start(); });
        }
    }
    // Components that are off or not yet eligible stay in the list for a later frame.
    std::erase_if(waitingToStart_, [](const Component* c) { return c->started_ || c->removed_; });
}

void Engine::runUpdatePhase()
{
    // Updates run from a copy because they may attach components to the live list. A component
    // switched on during this phase waits for the next frame.
    updateSnapshot_.clear();
    for (Component* c : components_) {
        if (c->started_ && c->isOn()) {
            updateSnapshot_.push_back(c);
        }
    }
    for (Component* c : updateSnapshot_) {
        // Tested again because an earlier update may have switched this one off or destroyed it.
        if (c->isOn()) {
            guarded(c, "update", [&] { c->update(); });
        }
    }
}

void Engine::runDueCalls()
{
    // Limit and time are fixed before the loop, so a method that requests itself again with no
    // delay runs once per step instead of forever.
    const std::uint64_t limit = delayedCalls_.nextSequence();
    const double now = clock_.preciseTime();
    while (auto call = delayedCalls_.popDue(now, limit)) {
        Component* target = call->target;
        guarded(target, call->method, [&] { target->callExposed(call->method); });
    }
}

void Engine::destroy(Object& object)
{
    if (object.removed_) {
        return;
    }
    forEachInSubtree(object, [&](Object& o) {
        // on_ is left as it is: isOn turns false at once through the mark, while noticeLeaving can
        // still tell which components are owed a switchedOff.
        o.removed_ = true;
        for (const auto& c : o.components_) {
            c->removed_ = true;
        }
    });
    // Cancelled now and not when the objects are freed, so none of these calls can run later in
    // the same step.
    delayedCalls_.cancelIf([](const DelayedCalls::Call& call) { return call.target->removed_; });
    listRemoval(object);
}

// Also for a removed object moved out of its removed subtree: it must be freed on its own.
void Engine::listRemoval(Object& object)
{
    if (!object.removalListed_) {
        object.removalListed_ = true;
        removedObjects_.push_back(&object);
    }
}

// Drops the objects that go with a removed ancestor and the components that go with their object.
void Engine::dropCovered(std::vector<Object*>& objects, std::vector<Component*>& components)
{
    std::erase_if(objects, [](Object* o) {
        const bool covered = underRemovedAncestor(*o);
        // A covered object is no longer listed, so listRemoval can list it again if it is moved
        // out before its ancestor is freed.
        o->removalListed_ = !covered;
        return covered;
    });
    std::erase_if(components, [](const Component* c) { return c->object().removed(); });
}

void Engine::destroy(Component& component)
{
    if (component.removed_) {
        return;
    }
    component.removed_ = true;
    delayedCalls_.cancelAll(component);
    removedComponents_.push_back(&component);
}

void Engine::freeRemoved()
{
    // Notices may destroy more, which lands in the emptied member lists, so rounds go on until
    // both stay empty.
    while (!removedObjects_.empty() || !removedComponents_.empty()) {
        std::vector<Object*> objects;
        std::vector<Component*> components;
        objects.swap(removedObjects_);
        components.swap(removedComponents_);

        dropCovered(objects, components);
        noticeLeaving(objects, components);
        // A notice may have moved a listed object under another removed one, or destroyed the
        // owner of a listed component, so both lists are cut down again.
        dropCovered(objects, components);
        // Every component leaving now is marked removed, and so are those that leave later: none
        // of them is ever on again, and each list is swept once.
        auto isRemoved = [](const Component* c) { return c->removed_; };
        delayedCalls_.cancelIf([&](const DelayedCalls::Call& call) { return isRemoved(call.target); });
        std::erase_if(components_, isRemoved);
        std::erase_if(waitingToStart_, isRemoved);
        std::erase_if(awaitingActivation_, isRemoved);

        for (Component* c : components) {
            Object& owner = *c->object_;
            std::erase_if(owner.components_, [&](const auto& p) { return isRemoved(p.get()); });
            owner.componentsChanged();
        }
        freeObjects(objects);
    }
}

// Whatever sits in the removed subtrees goes with them, also what was moved or created there after
// the removal or by a notice; so the notices run until none is left to send.
void Engine::noticeLeaving(const std::vector<Object*>& objects, const std::vector<Component*>& components)
{
    for (bool noticed = true; noticed;) {
        noticed = false;
        // The list is gathered anew on each pass, so it takes in what the last pass's notices
        // moved or created.
        for (Component* c : leavingWith(objects, components)) {
            c->removed_ = true;
            if (c->on_) {
                // Cleared before the notice, so the next pass does not send it again.
                c->on_ = false;
                noticed = true;
                notifyOff(*c);
            }
        }
    }
}

// Each list of children is swept once, however many of its members go.
void Engine::freeObjects(const std::vector<Object*>& objects)
{
    // No listed object lies under another, as dropCovered has run, so sweeping one list cannot
    // free the owner of another. Erasing an object's pointer frees its whole subtree.
    std::vector<std::vector<std::unique_ptr<Object>>*> owners;
    for (Object* o : objects) {
        o->freeing_ = true;
        owners.push_back(o->parent_ ? &o->parent_->children_ : &o->scene_.roots_);
    }
    // Sorting brings equal addresses together for unique: three children of one parent and one
    // root object give two lists to sweep.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (auto* owner : owners) {
        std::erase_if(*owner, [](const auto& p) { return p->freeing_; });
    }
}

Object* Engine::find(std::string_view name) const
{
    if (!scene_) {
        return nullptr;
    }
    Object* found = nullptr;
    for (Object* root : scene_->roots()) {
        forEachInSubtree(*root, [&](Object& o) {
            // The walk cannot stop early, so the test on found keeps the first match in
            // depth-first order. Inactive and removed objects are passed over.
            if (!found && !o.removed_ && o.activeInHierarchy_ && o.name_ == name) {
                found = &o;
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

// Presses the button directly, without the pointer, and throws when the object or its button is
// not on.
void Engine::click(Object& object)
{
    if (!object.activeInHierarchy() || object.removed()) {
        throw std::logic_error("cannot click \"" + object.name() + "\": it is not active");
    }
    Button* button = object.tryGetComponent<Button>();
    if (!button || !button->isOn()) {
        throw std::logic_error("cannot click \"" + object.name() + "\": it has no active button");
    }
    button->press();
}

Object* Engine::press(Vector2 point)
{
    pointer_.down(point);
    return pointer_.up(point);
}

std::vector<DrawItem> Engine::drawList() const
{
    // The qualified name picks the free function; a bare one would find this member.
    return scene_ ? engine::drawList(*scene_) : std::vector<DrawItem>{};
}

std::vector<Engine::PendingCallInfo> Engine::pendingCalls() const
{
    // Listed in the order of request, not of due time.
    std::vector<PendingCallInfo> list;
    for (const auto& call : delayedCalls_.pending()) {
        list.push_back({call.target->object().name(), call.method, call.due});
    }
    return list;
}

void Engine::reportFault(Component* component, std::string_view step, std::string_view what)
{
    if (component) {
        // A component's first fault in whatever step silences its later ones, while faults without
        // a component are logged each time.
        if (component->faultLogged_) {
            return;
        }
        component->faultLogged_ = true;
    }
    std::string line = "fault in " + std::string(step);
    if (component) {
        line += " of " + typeName(*component) + " on \"" + component->object().name() + "\"";
    }
    line += ": " + std::string(what);
    services_.log.write(line);
}

}  // namespace engine
