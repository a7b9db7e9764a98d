/*
 * Builds the word book page, the template of its rows and the explanation pop-up, and stores the
 * pieces in MenuController. No row is created here: the controller receives the template and the
 * list's content node. The explanation is a child of the book, so it can show only while the book
 * is active, and both start inactive.
 */
#include <string>

#include "scenes/menu_parts.h"

namespace menu_scene {

using layout::on;
namespace base = layout::colors;

namespace {

// A row: an image on its root; children 0 number and headword, 1 gloss, 2 explain, 3 speak.
void wordRow(engine::Object& root)
{
    engine::Scene& scene = root.scene();
    // The columns nearly fill the width of 660, from -330 to 330: headword -315 to 15, gloss 20 to
    // 190, explain 196 to 280, speak 284 to 328. Widening one means moving or narrowing its
    // neighbours.
    root.transform().size = {660.0f, 56.0f};
    root.addComponent<engine::Image>().sprite = "white";
    // The child numbers come from the order of these calls, so a new child belongs after the speak
    // button. The label and the icon hang under their buttons and do not count.
    layout::text(scene, &root, "Headword", {-150.0f, 0.0f, 330.0f, 50.0f}, "",
                 {.size = 26, .alignment = engine::TextAlignment::MiddleLeft, .bold = true, .bestFit = true});
    layout::text(scene, &root, "Gloss", {105.0f, 0.0f, 170.0f, 50.0f}, "",
                 {.size = 20, .alignment = engine::TextAlignment::MiddleLeft, .bestFit = true});
    // No listener is bound to either button, because the template does not know its word; each
    // copy needs its own.
    engine::Object& explain = codeButton(scene, &root, "ButtonKaisetsu", {238.0f, 0.0f, 84.0f, 46.0f}, "button_blue");
    layout::TextLook small = kButtonLabel;
    small.size = 22;
    layout::text(scene, &explain, "Label", {0.0f, 0.0f, 76.0f, 40.0f}, "解説", small);
    engine::Object& speak = codeButton(scene, &root, "ButtonOnsei", {306.0f, 0.0f, 44.0f, 44.0f}, "button_round");
    // codeButton makes its image white, so the tint is set afterwards.
    speak.getComponent<engine::Image>().color = layout::colors::sky;
    layout::image(scene, &speak, "Icon", {0.0f, 0.0f, 28.0f, 28.0f}, "icon_speaker");
}

// The explanation over the word book: the headword, the body in a scroll view, the registration
// button with its tick, pronunciation and close.
void addExplanation(Parts& parts, engine::Object& book)
{
    engine::Scene& scene = parts.scene;
    MenuController& menu = parts.menu;
    const auto [panel, card] = layout::popUp(scene, &book, "PanelKaisetsu", "Card", {0.0f, 0.0f, 680.0f, 1160.0f});
    engine::Object& header = layout::panel(scene, &card, "Header", {0.0f, 500.0f, 460.0f, 96.0f}, "panel_header");
    menu.TextTop = layout::text(scene, &header, "TextTop", {0.0f, 0.0f, 420.0f, 76.0f}, "",
                                {.size = 44, .bold = true, .bestFit = true});
    layout::iconButton(scene, &card, "ButtonClose", {290.0f, 510.0f, 68.0f, 68.0f}, "icon_close",
                       on(menu, &MenuController::PanelKaisetsuCloseButtonOnClick), base::coral);

    // Spans y 435 to -395, between the header, which ends at 452, and the buttons, which begin at
    // -430.
    layout::Scroll body = layout::verticalScroll(scene, &card, "Body", {0.0f, 20.0f, 620.0f, 830.0f}, 830.0f);
    body.view.fitContentToText = true;
    // The Text is a component of the scroll content, so TextContent and TextContentObj lead to the
    // same object.
    menu.TextContent = body.content.addComponent<engine::Text>();
    menu.TextContent->fontSize = 26;
    menu.TextContent->lineSpacing = 1.15f;
    menu.TextContent->color = base::ink;
    menu.TextContentObj = body.content;
    // Stands in the margin between the body's right edge at 310 and the card's at 340, and is tied
    // to the body's view.
    layout::scrollBar(scene, &card, "ScrollBar", {321.0f, 20.0f, 6.0f, 830.0f}, body.view);

    engine::Object& enter = layout::button(scene, &card, "ButtonMyTouroku", {-160.0f, -480.0f, 300.0f, 100.0f},
                                           "button_blue", on(menu, &MenuController::MyTourokuButtonOnClick));
    engine::Object& tickBox = layout::image(scene, &enter, "TickBox", {-104.0f, 4.0f, 56.0f, 56.0f}, "tick_box");
    // The tick is a child of its box, so it can be switched off while the empty box stays visible.
    menu.ImageCheckObj = layout::image(scene, &tickBox, "ImageCheck", {0.0f, 0.0f, 56.0f, 56.0f}, "tick");
    layout::text(scene, &enter, "Label", {36.0f, 4.0f, 200.0f, 80.0f}, "単語帳に登録", kButtonLabel);

    engine::Object& speak = layout::button(scene, &card, "ButtonOnsei", {180.0f, -480.0f, 280.0f, 100.0f},
                                           "button_green", on(menu, &MenuController::OnseiButtonOnClick));
    layout::image(scene, &speak, "Icon", {-80.0f, 4.0f, 56.0f, 56.0f}, "icon_speaker");
    layout::text(scene, &speak, "Label", {36.0f, 4.0f, 160.0f, 80.0f}, "発音", kButtonLabel);
    menu.PanelKaisetsuObj = panel;
    panel.setActive(false);
}

}  // namespace

// The word book: twenty registered words a page, page buttons and label, the empty-book notice.
void addWordBook(Parts& parts)
{
    engine::Scene& scene = parts.scene;
    MenuController& menu = parts.menu;
    engine::Object& book = page(scene, "PanelMyList", "単語帳", on(menu, &MenuController::MyListCloseButtonOnClick));

    layout::Scroll list = layout::list(scene, &book, "MyList", {0.0f, 30.0f, 680.0f, 1000.0f}, 4.0f);
    menu.Content = list.content;
    menu.PanelNodePfb = scene.addTemplate("PanelNode", wordRow);
    // Hangs in the viewport and not in the content, so it does not scroll and is not a child among
    // the rows. It starts hidden.
    menu.TextNothingObj = layout::text(scene, &list.viewport, "TextNothing", {0.0f, -200.0f, 600.0f, 200.0f},
                                       "単語帳にはまだ単語がありません。\nパズルの解説画面で「単語帳に登録」を押すと、ここに集まります。",
                                       {.size = 28})
                              .object();
    menu.TextNothingObj->setActive(false);

    // Dn and Up follow the page number: Dn is the left button with the icon for previous, Up the
    // right one with the icon for next. Both start at y -498, below the list's end at -470.
    layout::iconButton(scene, &book, "ButtonPageDn", {-250.0f, -540.0f, 84.0f, 84.0f}, "icon_prev",
                       on(menu, &MenuController::PageDnButtonClick));
    menu.TextPage = layout::text(scene, &book, "TextPage", {0.0f, -540.0f, 300.0f, 90.0f}, "", {.size = 28, .bold = true});
    layout::iconButton(scene, &book, "ButtonPageUp", {250.0f, -540.0f, 84.0f, 84.0f}, "icon_next",
                       on(menu, &MenuController::PageUpButtonClick));
    menu.PanelMyListObj = book;
    // Comes after the list and the page buttons, so that the explanation is drawn over them.
    addExplanation(parts, book);
    book.setActive(false);
}

}  // namespace menu_scene
