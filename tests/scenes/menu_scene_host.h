#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "menu/daily_chance_controller.h"
#include "menu/menu_controller.h"
#include "menu/photo_controller.h"
#include "menu/progress_keys.h"
#include "scenes/menu_scene.h"
#include "tests/support/seeded_host.h"

// The real "Menu" scene on a headless engine with seeded random numbers. "Main" is an empty
// stand-in unless a test registers the real one, so that a level can be started.
class MenuSceneHost : public SeededHost {
public:
    MenuSceneHost() : SeededHost(20240307)
    {
        registerMenuScene(engine);
        engine.registerScene("Main", [](engine::Scene&) {});
    }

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

    // The object at "Root/Child/...", inactive ones included; throws when there is none.
    engine::Object& at(std::string_view path) const
    {
        const std::size_t slash = path.find('/');
        for (engine::Object* root : engine.scene().roots()) {
            if (root->name() != path.substr(0, slash)) continue;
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

    // From the title through the travel panel into the level select, by taps; returns the
    // button of `level`.
    engine::Object& openLevelSelect(int level)
    {
        tap(at("PanelTitle/ButtonStart"));
        run(0.5f);
        tap(at("PanelTravel/ButtonGame"));
        run(0.5f);
        return at("PanelTravel/PanelGame/Card/LevelStrip/Content/Lv" + std::to_string(level) + "/Button");
    }

    MenuController& menu() const { return component<MenuController>("MenuController"); }
    PhotoController& photo() const { return component<PhotoController>("PhotoController"); }
    DailyChanceController& daily() const { return component<DailyChanceController>("DailyChanceController"); }
};
