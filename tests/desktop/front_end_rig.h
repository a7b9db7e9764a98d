#pragma once

#include "desktop/front_end.h"
#include "desktop/japanese_font.h"
#include "engine/scene.h"
#include "engine/services/fixed_network.h"
#include "engine/services/recording_log.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace desktop {

// One text engine on the installed Japanese font for all the tests of a process.
inline PangoText& sharedText()
{
    static PangoText shared(japaneseFontFamily());
    return shared;
}

// A headless engine with the front end drawing into a renderer: a scene of one button,
// `buttonSize` canvas units about `buttonAt`, that counts its clicks.
struct FrontEndRig {
    FrontEndRig(SDL_Renderer* renderer, engine::Vector3 buttonAt, engine::Vector2 buttonSize)
        : painter(renderer, sprites, sharedText())
    {
        host.load("T", [=, this](engine::Scene& s) {
            engine::Object& button = s.createObject("Button");
            button.transform().localPosition = buttonAt;
            button.transform().size = buttonSize;
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>().addSceneListener([this] { ++clicks; });
        });
        host.step();
    }

    engine::TestHost host;
    engine::FixedNetwork network{true};
    LocalAdClient ads{host.services.mainThread, network};
    engine::RecordingLog log;
    SpriteCatalogue sprites{LEXIGRID_ASSETS_DIR, log};
    Painter painter;
    FrontEnd frontEnd{host.engine, ads, painter};
    int clicks = 0;
};

}  // namespace desktop
