#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

// The daily bonus: at the first start of the menu scene on a calendar day the bonus panel opens,
// after a 2 s pause its coin label counts up by 1000 while coins and stars burst from it, and
// only then are the balance and the day stored and the close button shown. The panel is modal in
// the scene: it covers every other control until it is closed.
class DailyChanceController : public engine::Component {
public:
    // The bonus panel; parent of the flying coins and stars.
    engine::Ref<engine::Object> PanelDailyChanceObj;
    engine::Ref<engine::Object> ZoomUpDnControllerObj;
    // Where coins and stars start.
    engine::Ref<engine::Object> TextMainObj;

private:
    int todayY = 0;
    int todayM = 0;
    int todayD = 0;
    // "" no bonus in this scene, "Mode1" pause, "Mode2" count-up, "Mode3" done.
    std::string TimeMode;
    float timer = 0.0f;
    int SouTensuu = 0;

public:
    engine::Ref<engine::Text> TextPoint;

private:
    int hyoujiPoint = 0;
    int nextPoint = 0;

public:
    engine::Ref<const engine::ObjectTemplate> SEsyarannnPfb;
    engine::Ref<engine::Object> ButtonCloseObj;
    engine::Ref<engine::Object> PhotoControllerObj;
    engine::Ref<const engine::ObjectTemplate> ImageCoinAnimePfb;
    engine::Ref<const engine::ObjectTemplate> ImageStarAnimePfb;

    DailyChanceController();

    // The panel's close button.
    void ToSlotButtonOnClick();

protected:
    void start() override;
    void update() override;

private:
    void ImageCoinBounasAnimeGo();
    void beginCountUp();
    void storeBonus();
    std::string todayText() const;
    void showPoints(int coins);
};
