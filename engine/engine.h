#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/delayed_calls.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/scene.h"
#include "engine/services/services.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/vector.h"

namespace engine {

// Runs scenes frame by frame. One frame, step(dt):
//   1. events posted from other threads run
//   2. removals and a scene switch requested between frames take effect (unloading sends
//      switchedOff, cancels delayed calls and frees the scene; loading builds the new one)
//   3. the clock advances by dt
//   4. every waiting component that is on starts, in creation order, until none is left waiting
//   5. update over a snapshot of the components that are on; one switched off or removed during
//      the phase is skipped
//   6. delayed calls that are due run, in due order
//   7. removed objects are freed, subtree first
//   8. the preference writes of the frame are committed
// Input and test code run between frames.
class Engine {
public:
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void registerScene(std::string name, SceneBuilder builder);
    // Takes effect at step 2 of the next frame. Throws std::invalid_argument for an unknown name.
    void loadScene(std::string_view name);

    void step(float dt);

    const Clock& clock() const { return clock_; }
    const Services& services() const { return services_; }
    // Throws std::logic_error before the first scene has loaded.
    Scene& scene() const;
    bool hasScene() const { return scene_ != nullptr; }

    // An object of that name that is active in the hierarchy, or nullptr.
    Object* find(std::string_view name) const;
    // A copy of the template as a root object of the current scene.
    Object& instantiate(const ObjectTemplate& tmpl);
    void destroy(Object& object);
    void destroy(Component& component);

    // Presses the object's button; throws std::logic_error when the object is not active in the
    // hierarchy or has no button.
    void click(Object& object);
    // Pointer input at canvas points (origin at the canvas centre, y up); see PointerInput. The
    // topmost raycast target under a point stands for the nearest button and scroll view at or
    // above it. pointerUp returns the clicked object, if any.
    void pointerDown(Vector2 point) { pointer_.down(point); }
    void pointerMove(Vector2 point) { pointer_.move(point); }
    Object* pointerUp(Vector2 point) { return pointer_.up(point); }
    void wheel(Vector2 point, Vector2 delta) { pointer_.wheel(point, delta); }
    // A press and release at one point. Returns the clicked object, if any.
    Object* press(Vector2 point);

    // What to draw this frame, in order (see drawList); empty before the first scene has loaded.
    std::vector<DrawItem> drawList() const;

    struct PendingCallInfo {
        std::string objectName;
        std::string method;
        double due = 0.0;
    };
    std::vector<PendingCallInfo> pendingCalls() const;

    // Runs `action` as a step of `component`, containing any exception it throws.
    template <class F>
    void guarded(Component* component, std::string_view step, F&& action);

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    void onComponentAttached(Component& component);
    void refreshActivity(Object& root);
    void collectTransitions(Object& object, bool parentActive, std::vector<Component*>& turnedOn,
                            std::vector<Component*>& turnedOff);
    void refreshComponent(Component& component);
    void notifyOn(Component& component);
    void notifyOff(Component& component);
    void schedule(Component& component, std::string method, float delay);

    void runPostedEvents();
    void applyPendingSceneSwitch();
    void unloadScene();
    void runStartPhase();
    void runUpdatePhase();
    void runDueCalls();
    void listRemoval(Object& object);
    void freeRemoved();
    void dropCovered(std::vector<Object*>& objects, std::vector<Component*>& components);
    void noticeLeaving(const std::vector<Object*>& objects, const std::vector<Component*>& components);
    void freeObjects(const std::vector<Object*>& objects);
    void reportFault(Component* component, std::string_view step, std::string_view what);

    template <class F>
    void building(F&& build);
    void finishBuilding();

    Services services_;
    Clock clock_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::optional<std::string> requestedScene_;
    std::unique_ptr<Scene> scene_;
    bool loadingScene_ = false;
    int buildDepth_ = 0;
    std::vector<Component*> awaitingActivation_;
    std::vector<Component*> components_;
    std::vector<Component*> waitingToStart_;
    std::vector<Component*> updateSnapshot_;
    std::vector<Object*> removedObjects_;
    std::vector<Component*> removedComponents_;
    DelayedCalls delayedCalls_;
    PointerInput pointer_{*this};
};

template <class F>
void Engine::guarded(Component* component, std::string_view step, F&& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        reportFault(component, step, e.what());
    } catch (...) {
        reportFault(component, step, "unknown exception");
    }
}

}  // namespace engine
