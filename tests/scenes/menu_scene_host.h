#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/services/seeded_random.h"
#include "engine/services/test_services.h"
#include "menu/daily_chance_controller.h"
#include "menu/menu_controller.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"
#include "scenes/menu_scene.h"
#include "tests/support/services_with.h"

// The real "Menu" scene on a headless engine with seeded random numbers. "Main" is an empty
// stand-in, so that a level can be started.
class MenuSceneHost {
public:
    MenuSceneHost()
    {
        engine.registerScene(kMenuScene, buildMenuScene);
        engine.registerScene("Main", [](engine::Scene&) {});
    }

    engine::TestServices services;
    engine::SeededRandom random{20240307};
    engine::Engine engine{servicesWith(services, random)};

    // A store whose daily bonus was paid today, so that the bonus panel stays away.
    void bonusPaidToday()
    {
        progress::setLastBonusDate(services.preferences, progress::dateText(services.calendar.today()));
    }

    void open()
    {
        engine.loadScene(kMenuScene);
        step();
    }
    void step(float dt = 1.0f / 60.0f) { engine.step(dt); }
    void run(float seconds, float dt = 1.0f / 60.0f)
    {
        for (float passed = 0.0f; passed < seconds; passed += dt) engine.step(dt);
    }

    // The object at "Root/Child/...", inactive ones included; fails the test when there is none.
    engine::Object& at(std::string_view path) const
    {
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (engine::Object* root : engine.scene().roots()) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return *root;
            if (engine::Object* found = root->findPath(path.substr(slash + 1))) return *found;
        }
        throw std::logic_error("no object at " + std::string(path));
    }

    template <class T>
    T& component(std::string_view path) const
    {
        return at(path).getComponent<T>();
    }

    // A press at the middle of the object, as the pointer would make it; returns what it clicked.
    engine::Object* tap(const engine::Object& target)
    {
        const engine::Vector3 p = target.transform().position();
        return engine.press({p.x, p.y});
    }

    MenuController& menu() const { return component<MenuController>("MenuController"); }
    PhotoController& photo() const { return component<PhotoController>("PhotoController"); }
    DailyChanceController& daily() const { return component<DailyChanceController>("DailyChanceController"); }
};
