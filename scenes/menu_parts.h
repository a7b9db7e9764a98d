#pragma once

#include <functional>
#include <string>

#include "effects/zoom_up_dn_controller.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "menu/daily_chance_controller.h"
#include "menu/menu_controller.h"
#include "menu/photo_controller.h"
#include "scenes/layout.h"

// The parts of the "Menu" scene, one function each, called in drawing order by buildMenuScene.
namespace menu_scene {

// What the parts share while the scene is built: the components whose fields they fill in.
struct Parts {
    engine::Scene& scene;
    ZoomUpDnController& zoom;
    MenuController& menu;
    PhotoController& photo;
    DailyChanceController& daily;
};

namespace colors {
inline constexpr engine::Color veil{1.0f, 1.0f, 1.0f, 0.6f};
// A full-screen page: opaque warm paper.
inline constexpr engine::Color page{0.98f, 0.96f, 0.92f, 1.0f};
}  // namespace colors

inline const layout::TextLook kButtonLabel{.size = 30, .color = layout::colors::white, .bold = true, .bestFit = true};

// A button whose listeners the code adds (a row of a list).
engine::Object& codeButton(engine::Scene& scene, engine::Object* parent, std::string name, layout::Box box,
                           std::string sprite);
// A full-screen page on paper with a back button and its title at the top.
engine::Object& page(engine::Scene& scene, std::string name, std::string title, std::function<void()> onBack);
// Shown over other things without taking their presses.
engine::Object& passThrough(engine::Object& object);

void addTitle(Parts& parts);
void addTravel(Parts& parts);
void addSlotMachine(Parts& parts, engine::Object& travel);
void addLevelSelect(Parts& parts, engine::Object& travel);
void addWordBook(Parts& parts);
void addSettings(Parts& parts);
void addInstructions(Parts& parts);
void addDailyBonus(Parts& parts);
void addTemplates(Parts& parts);

}  // namespace menu_scene
