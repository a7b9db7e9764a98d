/*
 * Builds the menu scene for the tests and collects plain pointers to the objects they read. The
 * constructor registers the scenes; the builder runs when open() loads "Menu", so the pointers are
 * null until then. It finds the controllers, adjusts the scene through their fields and then
 * copies those fields into the rig. The tile, reel and level lists are appended to, so the rig is
 * made for one opening.
 */
#include "menu_rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "menu/progress_keys.h"
#include "scenes/menu_scene.h"

using engine::Object;
using engine::Scene;

namespace {

// Roots are searched in order and the first match wins. A scene without the component throws here,
// so no test goes on with a null controller.
template <class T>
T& component(const Scene& scene)
{
    for (Object* root : scene.roots()) {
        if (T* found = root->tryGetComponentInChildren<T>(true)) return *found;
    }
    throw std::logic_error("the menu scene holds no such component");
}

// The empty build function adds nothing that could move or remove a copy, so tests can count the
// copies long after they were made.
const engine::ObjectTemplate& inert(Scene& scene, const std::string& name)
{
    return scene.addTemplate(name, [](Object&) {});
}

}  // namespace

// The engine is built from services and random, which the class declares before it. Members are
// constructed in that order, so declaring the engine first would hand it objects that do not exist
// yet.
MenuRig::MenuRig(RigOptions options) : engine(services.services(random)), options_(options)
{
    // Written here and not in open(), so a test can still store another date before the scene
    // loads.
    progress::setLastBonusDate(prefs(), progress::dateText(services.calendar.today()));
    engine.registerScene("Main", [](Scene&) {});
    // The builder captures this, so the rig has to stay at the address where it was made.
    engine.registerScene(kMenuScene, [this](Scene& s) {
        buildMenuScene(s);
        findControllers(s);
        // Needs the controllers, and has to run before findTravel: it destroys surplus cover
        // tiles, which would otherwise stay in the tiles list as dangling pointers.
        setUp(s);
        findMenu();
        findWordBook();
        findTravel();
        findSlotAndLevels();
        findDaily();
    });
}

void MenuRig::open()
{
    engine.loadScene(kMenuScene);
    step();
}

void MenuRig::run(float seconds, float dt)
{
    // Whole frames are stepped until the time is reached, so a run may overshoot: 1.0 s at 0.6 s a
    // frame takes two steps, 1.2 s in all.
    for (float passed = 0.0f; passed < seconds; passed += dt) {
        engine.step(dt);
    }
}

int MenuRig::soundsPlayed(const std::string& name) const
{
    const auto& played = services.audio.played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&name](const auto& p) { return p.name == name; }));
}

void MenuRig::findControllers(Scene& scene)
{
    menu = &component<MenuController>(scene);
    photo = &component<PhotoController>(scene);
    daily = &component<DailyChanceController>(scene);
    lookup = &menu->ListConectObj->getComponent<ListConect>();
}

void MenuRig::setUp(Scene& scene)
{
    for (Object* root : scene.roots()) {
        for (engine::ScrollView* view : root->getComponentsInChildren<engine::ScrollView>(true)) {
            view->setEnabled(false);
        }
    }
    for (std::size_t k = 0; k < menu->ToshiBox->childCount(); ++k) {
        // The distinct x of each marker lets a test tell from a position which city was chosen.
        const float i = static_cast<float>(k);
        menu->ToshiBox->child(k).transform().localPosition = {10.0f * i, 2.0f * i, 0.0f};
    }
    for (std::size_t k = 0; k < photo->ButtonLvObjs.size(); ++k) {
        photo->ButtonLvObjs[k]->parent()->transform().localPosition = {150.0f * static_cast<float>(k), 0.0f, 0.0f};
    }
    menu->TextContentObj->transform().localPosition = {0.0f, 500.0f, 0.0f};
    photo->PanelScrollBackObj->getComponent<engine::Image>().sprite = "";
    photo->Panel2ImageBackObj->getComponent<engine::Image>().sprite = "";

    const auto kept = static_cast<std::size_t>(options_.tiles);
    // A count of 0 skips the loop. Tiles go from the end, so those that stay keep their indexes,
    // and each leaves the controller's list together with its object.
    while (kept > 0 && photo->ImagePs.size() > kept) {
        engine.destroy(*photo->ImagePs.back());
        photo->ImagePs.pop_back();
    }
    photo->ImageEfectObj = inert(scene, "Flipbook");
    daily->ImageCoinAnimePfb = inert(scene, "Coin");
    daily->ImageStarAnimePfb = inert(scene, "Star");
}

void MenuRig::findMenu()
{
    // Dereferencing the controller's reference and taking the address gives a plain pointer, good
    // as long as the object lives.
    title = &*menu->Panel1Obj;
    travel = &*menu->Panel2Obj;
    settings = &*menu->PanelSettingObj;
    instructions = &*menu->PanelSetsumeiObj;
    go1 = &*menu->PanelGo1Obj;
    go2 = &*menu->PanelGo2Obj;
    toshiBox = &*menu->ToshiBox;
    mapHere = &*menu->ImageMapHereObj;
    mapContent = &*menu->ContentObj;
    volumeLabel = &*menu->TextVolume;
}

void MenuRig::findWordBook()
{
    bookPanel = &*menu->PanelMyListObj;
    nothingNotice = &*menu->TextNothingObj;
    bookContent = &*menu->Content;
    pageLabel = &*menu->TextPage;
    explanation = &*menu->PanelKaisetsuObj;
    tick = &*menu->ImageCheckObj;
    explanationTitle = &*menu->TextTop;
    explanationBody = &*menu->TextContent;
    bodyObject = &*menu->TextContentObj;
}

void MenuRig::findTravel()
{
    photoImage = &*photo->ImageMain;
    backdrop1 = &*photo->PanelScrollBackObj;
    backdrop2 = &*photo->Panel2ImageBackObj;
    for (const engine::Ref<Object>& tile : photo->ImagePs) {
        tiles.push_back(&*tile);
    }
    huukei = &*photo->TextHuukeiObj;
    tsuika = &*photo->TextTsuikaObj;
    firstHint = &*photo->TextFirstSetsumei;
    noBuy = &*photo->TextNoBuyObj;
    openZumi = &*photo->TextOpenZumiObj;
    travelBack = &*photo->ButtonP2BackObj;
    destinations = &*photo->Content;
    flipbooks = &*photo->PanelBackObj;
    winText = &*photo->TextWinNum;
    worldName = &*photo->TextWorldName;
    coinLabel = &*photo->TextSouTensuu;
    tileCounter = &*photo->TextMekuriSuu;
}

void MenuRig::findSlotAndLevels()
{
    slotPanel = &*photo->PanelSrotto;
    for (const engine::Ref<engine::Text>& face : photo->SrottoTexts) {
        reelTexts.push_back(&*face);
    }
    for (std::size_t k = 0; k < photo->ButtonLvObjs.size(); ++k) {
        levelButtons.push_back(&*photo->ButtonLvObjs[k]);
        // The at() makes a scene with fewer labels than buttons fail here, so both lists share one
        // index.
        levelLabels.push_back(&*photo->TextLvObjs.at(k));
    }
    levelPanel = &*photo->PanelGame;
    strip = &*photo->ImageContentObj;
}

void MenuRig::findDaily()
{
    dailyPanel = &*daily->PanelDailyChanceObj;
    dailyClose = &*daily->ButtonCloseObj;
    dailyPoints = &*daily->TextPoint;
}

std::string rowText(const engine::Object& row, std::size_t child)
{
    // Takes the first text found under the given child, so callers need not know how deep it sits
    // in the row.
    return row.child(child).getComponentInChildren<engine::Text>(true).text;
}
