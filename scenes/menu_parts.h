#pragma once

#include "effects/zoom_up_dn_controller.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "menu/daily_chance_controller.h"
#include "menu/menu_controller.h"
#include "menu/photo_controller.h"

// What the parts of the menu scene share while it is built: the scene and the components whose
// fields the panels fill in.
struct MenuParts {
    engine::Scene& scene;
    ZoomUpDnController& zoom;
    MenuController& menu;
    PhotoController& photo;
    DailyChanceController& daily;
};

// Each adds its screens as roots of the scene, in drawing order, and wires the fields they serve.
void buildTitle(MenuParts& parts);
void buildTravel(MenuParts& parts);
void buildSlotMachine(MenuParts& parts, engine::Object& travel);
void buildLevelSelect(MenuParts& parts, engine::Object& travel);
void buildWordBook(MenuParts& parts);
void buildSettings(MenuParts& parts);
void buildInstructions(MenuParts& parts);
void buildDailyBonus(MenuParts& parts);
void addMenuTemplates(MenuParts& parts);
