#include "menu_rig.h"

#include <algorithm>

#include "effects/image_up_dn_anime.h"
#include "effects/se_destroy.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/world_list.h"
#include "menu/world_list2.h"
#include "vocabulary/vocabulary_setup.h"

using engine::Object;
using engine::Scene;

namespace {

Object& object(Scene& scene, const std::string& name, bool active = true, Object* parent = nullptr)
{
    Object& o = scene.createObject(name, parent);
    o.setActive(active);
    return o;
}

engine::Text& text(Scene& scene, const std::string& name, Object* parent = nullptr)
{
    return object(scene, name, true, parent).addComponent<engine::Text>();
}

Object& image(Scene& scene, const std::string& name, bool active = true, Object* parent = nullptr)
{
    Object& o = object(scene, name, active, parent);
    o.addComponent<engine::Image>();
    return o;
}

const engine::ObjectTemplate& sound(Scene& scene, const std::string& name)
{
    return scene.addTemplate("SE_" + name, [name](Object& root) {
        root.addComponent<engine::SoundSource>().sound = name;
        root.addComponent<SEDestroy>();
    });
}

}  // namespace

MenuRig::MenuRig(RigOptions options) : engine(services.services(random)), options_(options)
{
    engine.registerScene("Main", [](Scene&) {});
    engine.registerScene("Menu", [this](Scene& s) { build(s); });
}

void MenuRig::open()
{
    engine.loadScene("Menu");
    step();
}

void MenuRig::run(float seconds, float dt)
{
    for (float passed = 0.0f; passed < seconds; passed += dt) {
        engine.step(dt);
    }
}

int MenuRig::soundsPlayed(const std::string& name) const
{
    const auto& played = services.audio.played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&name](const auto& p) { return p.name == name; }));
}

void MenuRig::build(Scene& scene)
{
    zoom = &object(scene, "Zoom").addComponent<ZoomUpDnController>();
    lookup = &addVocabulary(scene);
    Object& tables = object(scene, "WorldTables");
    tables.addComponent<WorldList>().photos = destinationPhotoSprites();
    tables.addComponent<WorldList2>();

    photo = &object(scene, "PhotoController").addComponent<PhotoController>();
    photo->ZoomUpDnControllerObj = zoom->object();
    photo->WorldListObj = tables;
    photo->WorldList2Obj = tables;
    buildTravel(scene);
    buildSlotAndLevels(scene);

    menu = &object(scene, "MenuController").addComponent<MenuController>();
    menu->ZoomUpDnControllerObj = zoom->object();
    menu->PhotoControllerObj = photo->object();
    buildMenu(scene);
    buildWordBook(scene);
    if (options_.dailyBonus) {
        buildDaily(scene);
    }
}

void MenuRig::buildMenu(Scene& scene)
{
    title = &object(scene, "Title");
    settings = &object(scene, "Settings", false);
    instructions = &object(scene, "Instructions", false);
    go1 = &object(scene, "Go1", false);
    go2 = &object(scene, "Go2", false);
    volumeLabel = &text(scene, "TextVolume");
    volumeLabel->text = "効果音のON/OFFの切り替え\n『現在ON』";
    mapContent = &object(scene, "MapContent");
    toshiBox = &object(scene, "ToshiBox", true, mapContent);
    for (int i = 0; i < 50; ++i) {
        object(scene, "City" + std::to_string(i), true, toshiBox).transform().localPosition = {10.0f * i, 2.0f * i, 0.0f};
    }
    mapHere = &object(scene, "MapHere", true, mapContent);
    mapHere->addComponent<ImageUpDnAnime>();

    menu->Panel2Obj = travel;
    menu->Panel1Obj = title;
    menu->ToshiBox = toshiBox;
    menu->ImageMapHereObj = mapHere;
    menu->ContentObj = mapContent;
    menu->PanelSettingObj = settings;
    menu->PanelGo1Obj = go1;
    menu->PanelGo2Obj = go2;
    menu->SEdnsoundpfb = sound(scene, "reset");
    menu->AudioMixerSE = &services.audio.mixer();
    menu->TextVolume = volumeLabel;
    menu->PanelSetsumeiObj = instructions;
}

void MenuRig::buildWordBook(Scene& scene)
{
    bookPanel = &object(scene, "WordBook", false);
    nothingNotice = &object(scene, "Nothing", false, bookPanel);
    bookContent = &object(scene, "BookContent", true, bookPanel);
    pageLabel = &text(scene, "TextPage", bookPanel);
    explanation = &object(scene, "Explanation", false);
    tick = &object(scene, "Tick", false, explanation);
    explanationTitle = &text(scene, "TextTop", explanation);
    explanationBody = &text(scene, "TextContent", explanation);
    bodyObject = &explanationBody->object();
    bodyObject->transform().localPosition = {0.0f, 500.0f, 0.0f};

    menu->PanelMyListObj = bookPanel;
    menu->TextNothingObj = nothingNotice;
    menu->Content = bookContent;
    menu->PanelNodePfb = scene.addTemplate("BookRow", [](Object& root) {
        root.addComponent<engine::Image>();
        root.createChild("Headword").addComponent<engine::Text>();
        root.createChild("Gloss").addComponent<engine::Text>();
        root.createChild("Explain").addComponent<engine::Button>();
        root.createChild("Speak").addComponent<engine::Button>();
    });
    menu->ListConectObj = lookup->object();
    menu->TextTop = explanationTitle;
    menu->TextContent = explanationBody;
    menu->PanelKaisetsuObj = explanation;
    menu->TextContentObj = bodyObject;
    menu->ImageCheckObj = tick;
    menu->TextPage = pageLabel;
}

void MenuRig::buildTravel(Scene& scene)
{
    travel = &object(scene, "Travel", false);
    backdrop1 = &image(scene, "Backdrop1", true, travel);
    backdrop2 = &image(scene, "Backdrop2", true, travel);
    photoImage = &image(scene, "Photo", true, travel);
    for (int i = 0; i < options_.tiles; ++i) {
        Object& tile = image(scene, "Tile" + std::to_string(i), true, photoImage);
        tile.transform().localPosition = {100.0f * i, 0.0f, 0.0f};
        tiles.push_back(&tile);
        photo->ImagePs.push_back(tile);
    }
    huukei = &object(scene, "Huukei", true, travel);
    tsuika = &object(scene, "Tsuika", true, travel);
    firstHint = &object(scene, "FirstHint", true, travel);
    noBuy = &object(scene, "NoBuy", false, travel);
    openZumi = &object(scene, "OpenZumi", false, travel);
    travelBack = &object(scene, "TravelBack", true, travel);
    destinations = &object(scene, "Destinations", true, travel);
    flipbooks = &object(scene, "Flipbooks", true, travel);
    winText = &text(scene, "TextWinNum", travel);
    worldName = &text(scene, "TextWorldName", travel);
    coinLabel = &text(scene, "TextSouTensuu", travel);
    tileCounter = &text(scene, "TextMekuriSuu", travel);

    photo->TextWinNum = winText;
    photo->TextWorldName = worldName;
    photo->TextSouTensuu = coinLabel;
    photo->PanelScrollBackObj = backdrop1;
    photo->Panel2ImageBackObj = backdrop2;
    photo->TextFirstSetsumei = firstHint;
    photo->ImageMain = photoImage;
    photo->TextMekuriSuu = tileCounter;
    photo->TextHuukeiObj = huukei;
    photo->PanelBackObj = flipbooks;
    photo->ImageEfectObj = scene.addTemplate("Flipbook", [](Object&) {});
    photo->SEpiponpfb = sound(scene, "pipon");
    photo->NodePfb = scene.addTemplate("DestinationRow", [](Object& root) {
        Object& face = root.createChild("Face");
        face.addComponent<engine::Button>();
        face.addComponent<engine::Image>();
        face.createChild("Name").addComponent<engine::Text>();
    });
    photo->Content = destinations;
    photo->TextTsuikaObj = tsuika;
    photo->TextNoBuyObj = noBuy;
    photo->TextOpenZumiObj = openZumi;
    photo->ButtonP2BackObj = travelBack;
}

void MenuRig::buildSlotAndLevels(Scene& scene)
{
    slotPanel = &object(scene, "Slot", false, travel);
    for (int reel = 0; reel < 5; ++reel) {
        engine::Text& face = text(scene, "Reel" + std::to_string(reel), slotPanel);
        reelTexts.push_back(&face);
        photo->SrottoTexts.push_back(face);
        Object& icon = image(scene, "ReelIcon" + std::to_string(reel), true, slotPanel);
        photo->SrottoImages.push_back(icon.getComponent<engine::Image>());
    }
    for (int f = 1; f <= 6; ++f) {
        photo->SrottoIcons.push_back("dice_" + std::to_string(f));
    }
    photo->SEpoPfb = sound(scene, "tick");
    photo->PanelSrotto = slotPanel;

    levelPanel = &object(scene, "Levels", false, travel);
    strip = &object(scene, "Strip", true, levelPanel);
    for (int k = 0; k < 18; ++k) {
        Object& place = object(scene, "Place" + std::to_string(k), true, strip);
        place.transform().localPosition = {150.0f * k, 0.0f, 0.0f};
        Object& button = object(scene, "Lv" + std::to_string(k), true, &place);
        button.addComponent<engine::Button>();
        levelButtons.push_back(&button);
        photo->ButtonLvObjs.push_back(button);
        Object& label = object(scene, "LvLabel" + std::to_string(k), true, &place);
        label.addComponent<engine::Text>();
        levelLabels.push_back(&label);
        photo->TextLvObjs.push_back(label);
    }
    photo->PanelGame = levelPanel;
    photo->ImageContentObj = strip;
}

void MenuRig::buildDaily(Scene& scene)
{
    dailyPanel = &object(scene, "Daily", false);
    Object& origin = object(scene, "BonusOrigin", true, dailyPanel);
    origin.transform().localPosition = {0.0f, 100.0f, 0.0f};
    dailyPoints = &text(scene, "TextPoint", dailyPanel);
    dailyClose = &object(scene, "DailyClose", true, dailyPanel);

    daily = &object(scene, "DailyChance").addComponent<DailyChanceController>();
    daily->PanelDailyChanceObj = dailyPanel;
    daily->ZoomUpDnControllerObj = zoom->object();
    daily->TextMainObj = origin;
    daily->TextPoint = dailyPoints;
    daily->SEsyarannnPfb = sound(scene, "syarannn");
    daily->ButtonCloseObj = dailyClose;
    daily->PhotoControllerObj = photo->object();
    daily->ImageCoinAnimePfb = scene.addTemplate("Coin", [](Object&) {});
    daily->ImageStarAnimePfb = scene.addTemplate("Star", [](Object&) {});
}

std::string rowText(const engine::Object& row, std::size_t child)
{
    return row.child(child).getComponentInChildren<engine::Text>(true).text;
}
