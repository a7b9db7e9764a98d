#include <string>

#include "scenes/menu_parts.h"
#include "scenes/widgets.h"

// The word book: twenty registered words a page with page buttons, the empty-book notice, and the
// explanation pop-up with its registration tick and pronunciation.

namespace {

using widgets::call;

constexpr engine::Color kPaper{0.98f, 0.96f, 0.92f, 1.0f};

// A row: an image on its root; children 0 number and headword, 1 gloss, 2 explain, 3 speak.
void wordRow(engine::Object& root)
{
    root.transform().size = {660.0f, 56.0f};
    widgets::fill(root, "white", widgets::colour::white, false);
    widgets::text(root, "Headword", "", {-150.0f, 0.0f}, {330.0f, 50.0f},
                  {.size = 26, .align = engine::TextAlignment::MiddleLeft, .bold = true, .fit = true});
    widgets::text(root, "Gloss", "", {105.0f, 0.0f}, {170.0f, 50.0f},
                  {.size = 20, .align = engine::TextAlignment::MiddleLeft, .fit = true});
    widgets::button(root, "ButtonKaisetsu", "解説", {238.0f, 0.0f}, {84.0f, 46.0f}, {}, "button_blue", 22);
    widgets::iconButton(root, "ButtonOnsei", "icon_speaker", {306.0f, 0.0f}, 44.0f, {});
}

void buildExplanation(MenuParts& parts, engine::Object& book)
{
    MenuController& menu = parts.menu;
    engine::Object& panel = widgets::box(book, "PanelKaisetsu", {0.0f, 0.0f}, widgets::kCanvas);
    widgets::dimmer(panel);
    panel.setActive(false);
    engine::Object& card = widgets::card(panel, "Card", {0.0f, 0.0f}, {680.0f, 1160.0f});
    menu.TextTop =
        widgets::text(card, "TextTop", "", {0.0f, 520.0f}, {500.0f, 70.0f}, {.size = 44, .bold = true, .fit = true});
    widgets::iconButton(card, "ButtonClose", "icon_close", {290.0f, 520.0f}, 68.0f,
                        call(menu, &MenuController::PanelKaisetsuCloseButtonOnClick), widgets::colour::coral);

    widgets::Scroll body = widgets::verticalScroll(card, "Body", {0.0f, 40.0f}, {620.0f, 860.0f}, 860.0f);
    body.view.fitContentToText = true;
    menu.TextContent = body.content.addComponent<engine::Text>();
    menu.TextContent->fontSize = 26;
    menu.TextContent->lineSpacing = 1.15f;
    menu.TextContent->color = widgets::colour::navy;
    menu.TextContentObj = body.content;

    engine::Object& enter = widgets::button(card, "ButtonMyTouroku", "", {-160.0f, -480.0f}, {300.0f, 100.0f},
                                            call(menu, &MenuController::MyTourokuButtonOnClick), "button_green");
    engine::Image& box = widgets::image(enter, "TickBox", "tick_box", {-104.0f, 4.0f}, {56.0f, 56.0f});
    menu.ImageCheckObj = widgets::image(box.object(), "ImageCheck", "tick", {0.0f, 0.0f}, {56.0f, 56.0f}).object();
    widgets::text(enter, "Caption", "単語帳に登録", {36.0f, 4.0f}, {200.0f, 80.0f},
                  {.size = 28, .tint = widgets::colour::white, .bold = true, .fit = true});

    engine::Object& speak = widgets::button(card, "ButtonOnsei", "", {180.0f, -480.0f}, {280.0f, 100.0f},
                                            call(menu, &MenuController::OnseiButtonOnClick));
    widgets::image(speak, "Icon", "icon_speaker", {-80.0f, 4.0f}, {56.0f, 56.0f});
    widgets::text(speak, "Caption", "発音", {36.0f, 4.0f}, {160.0f, 80.0f},
                  {.size = 30, .tint = widgets::colour::white, .bold = true});
    menu.PanelKaisetsuObj = panel;
}

}  // namespace

void buildWordBook(MenuParts& parts)
{
    MenuController& menu = parts.menu;
    engine::Object& book = widgets::screen(parts.scene, "PanelMyList", false);
    widgets::fill(book, "white", kPaper);
    widgets::iconButton(book, "ButtonBack", "icon_back", {-310.0f, 592.0f}, 68.0f,
                        call(menu, &MenuController::MyListCloseButtonOnClick));
    widgets::text(book, "Title", "単語帳", {0.0f, 592.0f}, {400.0f, 64.0f}, {.size = 40, .bold = true});

    widgets::Scroll list = widgets::list(book, "MyList", {0.0f, 30.0f}, {680.0f, 1000.0f}, 4.0f);
    menu.Content = list.content;
    menu.PanelNodePfb = parts.scene.addTemplate("PanelNode", wordRow);
    menu.TextNothingObj = widgets::text(list.viewport, "TextNothing",
                                        "単語帳にはまだ単語がありません。\nパズルの解説画面で「単語帳に登録」を押すと、ここに集まります。",
                                        {0.0f, -200.0f}, {600.0f, 200.0f}, {.size = 28}).object();
    menu.TextNothingObj->setActive(false);

    widgets::iconButton(book, "ButtonPageDn", "icon_prev", {-250.0f, -540.0f}, 84.0f,
                        call(menu, &MenuController::PageDnButtonClick));
    menu.TextPage = widgets::text(book, "TextPage", "", {0.0f, -540.0f}, {300.0f, 90.0f}, {.size = 28, .bold = true});
    widgets::iconButton(book, "ButtonPageUp", "icon_next", {250.0f, -540.0f}, 84.0f,
                        call(menu, &MenuController::PageUpButtonClick));
    menu.PanelMyListObj = book;
    buildExplanation(parts, book);
}
