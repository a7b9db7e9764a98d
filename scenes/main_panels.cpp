/*
 * Builds the screen's three pop-ups: the reveal question, the explanation and the finish result.
 * Each function creates a dimmer with a card in it, fills the card, stores in the controller the
 * objects and texts it works with later, and ends by switching the dimmer off. The card sits
 * inside the dimmer, so that one object shows or hides the whole pop-up.
 */
#include "effects/star_controller.h"
#include "engine/ui/scroll_view.h"
#include "scenes/layout.h"
#include "scenes/main_parts.h"

namespace main_scene {

using layout::TextLook;
namespace colors = layout::colors;

namespace {

const TextLook kButtonLabel{.size = 30, .color = colors::white, .bold = true};

}  // namespace

// "Show the answer?" with its price, over a dimmed screen.
void addRevealPanel(engine::Scene& scene, GameController1& c)
{
    // PopUp holds references, so both names stand for the scene's own objects and the const does
    // not stop changes to them. The cover is the full canvas centred on the origin, so the card's
    // y is also its canvas y.
    const auto [dimmer, box] = layout::popUp(scene, nullptr, "PanelAnswer", "Box", {0.0f, kPlayAreaY, 600.0f, 380.0f});
    c.PanelAnswerObj = dimmer;
    c.TextPanelAnswer = layout::text(scene, &box, "TextPanelAnswer", {0.0f, 60.0f, 540.0f, 150.0f}, "",
                                     {.size = 32, .bold = true, .lineSpacing = 1.2f});
    layout::labelButton(scene, &box, "AnswerButton", {-135.0f, -100.0f, 240.0f, 80.0f}, "button_coral", "表示する",
                        kButtonLabel, on(c, &GameController1::AnswerButtonOnClick));
    layout::labelButton(scene, &box, "AnswerNoButton", {135.0f, -100.0f, 240.0f, 80.0f}, "button_blue", "やめる",
                        kButtonLabel, on(c, &GameController1::AnswerNoButtonOnClick));
    c.PanelAnswerObj->setActive(false);
}

// The headword, its explanation in a scroll view, the word-book button with its tick, the
// pronunciation and the close button.
void addExplanationPanel(engine::Scene& scene, GameController1& c)
{
    const auto [dimmer, box] = layout::popUp(scene, nullptr, "PanelKaisetsu", "Box", {0.0f, 0.0f, 680.0f, 1120.0f});
    c.PanelKaisetsuObj = dimmer;
    engine::Object& header = layout::panel(scene, &box, "Header", {0.0f, 480.0f, 460.0f, 96.0f}, "panel_header");
    c.TextTop = layout::text(scene, &header, "TextTop", {0.0f, 0.0f, 420.0f, 76.0f}, "",
                             {.size = 48, .bold = true, .bestFit = true});
    layout::iconButton(scene, &box, "PanelKaisetsuCloseButton", {296.0f, 490.0f, 68.0f, 68.0f}, "icon_close",
                       on(c, &GameController1::PanelKaisetsuCloseButtonOnClick), colors::coral);

    // The viewport and its content hang from their top edges, so the content at (0, 0, 0) shows
    // its top.
    engine::Object& viewport = layout::image(scene, &box, "Scroll", {0.0f, 415.0f, 620.0f, 810.0f}, "white",
                                             colors::clear);
    // With the pivot on the top edge, y 415 is where the viewport starts: it reaches down 810 to
    // -395, clear of the buttons, whose tops are at -424.
    viewport.transform().pivot = {0.5f, 1.0f};
    c.TextContent = layout::text(scene, &viewport, "TextContent", {0.0f, 0.0f, 600.0f, 810.0f}, "",
                                 {.size = 26, .alignment = engine::TextAlignment::UpperLeft, .lineSpacing = 1.25f});
    // The text object is itself the scrolled content, so the controller keeps both the text, to
    // fill it, and its object, which scroll.content also refers to.
    c.TextContentObj = c.TextContent->object();
    c.TextContentObj->transform().pivot = {0.5f, 1.0f};
    auto& scroll = viewport.addComponent<engine::ScrollView>();
    scroll.content = c.TextContentObj;
    scroll.fitContentToText = true;
    // The bar keeps a centre pivot, so it needs y 10 to cover the same span as the viewport, 415
    // down to -395. It takes the finished scroll view, hence its place after the view's setup.
    layout::scrollBar(scene, &box, "ScrollBar", {321.0f, 10.0f, 6.0f, 810.0f}, scroll);

    engine::Object& touroku = layout::button(scene, &box, "MyTourokuButton", {-130.0f, -470.0f, 340.0f, 92.0f},
                                             "button_blue", on(c, &GameController1::MyTourokuButtonOnClick));
    engine::Object& tickBox = layout::image(scene, &touroku, "TickBox", {-125.0f, 0.0f, 56.0f, 56.0f}, "tick_box");
    // The tick is an object of its own inside the box, so it can be switched while the empty box
    // stays visible.
    c.ImageCheckObj = layout::image(scene, &tickBox, "ImageCheck", {0.0f, 0.0f, 52.0f, 52.0f}, "tick");
    layout::text(scene, &touroku, "Label", {35.0f, 0.0f, 240.0f, 64.0f}, "単語帳に登録", kButtonLabel);

    engine::Object& onsei = layout::button(scene, &box, "OnseiButton", {190.0f, -470.0f, 220.0f, 92.0f}, "button_green",
                                           on(c, &GameController1::OnseiButtonOnClick));
    layout::image(scene, &onsei, "Icon", {-55.0f, 0.0f, 52.0f, 52.0f}, "icon_speaker");
    layout::text(scene, &onsei, "Label", {30.0f, 0.0f, 110.0f, 64.0f}, "発音", kButtonLabel);
    c.PanelKaisetsuObj->setActive(false);
}

// The result of the puzzle, with a star fountain behind the text while a clear was earned. It
// dims and blocks everything between the top bar and the next-puzzle bar, which both stay free.
void addFinishPanel(engine::Scene& scene, GameController1& c)
{
    // These are the lower edge of the 80-high top bar and the upper edge of the 90-high
    // next-puzzle bar: 560 and -507. The cover between them is 1067 high with its centre at 26.5.
    // Changing either bar's height means changing the 40 or the 45 here.
    constexpr float top = kTopBarY - 40.0f;
    constexpr float bottom = kNextBarY + 45.0f;
    constexpr float middle = (top + bottom) / 2.0f;
    // The card is placed in the cover's space, whose origin is at canvas y 26.5, so middle is
    // subtracted: 100 - 26.5 gives 73.5, which puts the card at canvas y 100, over the crossword.
    const auto [dimmer, box] = layout::popUp(scene, nullptr, "PanelFinish", "Box",
                                             {0.0f, kPlayAreaY - middle, 600.0f, 560.0f},
                                             {0.0f, middle, layout::kCanvasWidth, top - bottom});
    c.PanelFinishObj = dimmer;
    engine::Object& header = layout::panel(scene, &box, "Header", {0.0f, 232.0f, 400.0f, 84.0f}, "panel_header");
    layout::text(scene, &header, "Title", {0.0f, 0.0f, 360.0f, 64.0f}, "結果", {.size = 40, .bold = true});
    // Created before the result text so that the text draws over it.
    c.StarControllerObj = layout::node(scene, &box, "StarController", {0.0f, 40.0f, 10.0f, 10.0f});
    // The star template is read at this moment, so addTemplates must already have filled
    // ImageStarAnimePfb.
    c.StarControllerObj->addComponent<StarController>().ImageStarPfb = c.ImageStarAnimePfb;
    c.StarControllerObj->setActive(false);
    c.TextFinishTenSuu = layout::text(scene, &box, "TextFinishTenSuu", {0.0f, 30.0f, 540.0f, 240.0f}, "",
                                      {.size = 40, .bold = true, .lineSpacing = 1.2f});
    layout::labelButton(scene, &box, "PanelFinishCloseButton", {0.0f, -200.0f, 260.0f, 80.0f}, "button_blue", "閉じる",
                        kButtonLabel, on(c, &GameController1::PanelFinishCloseButtonOnClick));
    c.PanelFinishObj->setActive(false);
}

}  // namespace main_scene
