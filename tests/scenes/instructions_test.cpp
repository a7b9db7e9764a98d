/*
 * The names quoted in the instructions are checked against the texts of the menu and play scenes,
 * gathered into one list from two hosts, so renaming a control without changing the instructions
 * fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui/text.h"
#include "menu_scene_host.h"
#include "scenes/main_scene.h"
#include "scenes/menu_texts.h"

namespace {

// Every text the scene holds, inactive objects included.
void addTexts(const engine::Scene& scene, std::vector<std::string>& texts)
{
    for (const engine::Object* root : scene.roots()) {
        for (const engine::Text* text : root->getComponentsInChildren<engine::Text>(true)) texts.push_back(text->text);
    }
}

// The names the instructions put in 「」.
std::vector<std::string> quotedNames(const std::string& text)
{
    const std::string open = "「";
    const std::string close = "」";
    std::vector<std::string> names;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        // The quote marks take more than one byte each, so the name starts open.size() bytes on,
        // not one.
        const std::size_t from = at + open.size();
        names.push_back(text.substr(from, text.find(close, from) - from));
    }
    return names;
}

TEST(Instructions, NameOnlyControlsTheScreensShow)
{
    MenuSceneHost host;
    std::vector<std::string> shown;
    host.open();
    // A word-book row, as the book makes them.
    host.engine.instantiate(*host.menu().PanelNodePfb).setActive(false);
    // The row above is copied before this call and may stay switched off, because the collection
    // takes inactive objects too.
    addTexts(host.engine.scene(), shown);
    SeededHost play(1);
    play.load("Main", [](engine::Scene& s) { buildMainScene(s); });
    play.step(0.0f);
    addTexts(play.engine.scene(), shown);

    const std::vector<std::string> names = quotedNames(menu_texts::kInstructions);
    // Without this floor, a parse that found no names would skip the loop below and pass.
    EXPECT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        // A text matches when it starts with the name, so a label that goes on after it still
        // counts.
        const bool onScreen =
            std::any_of(shown.begin(), shown.end(), [&](const std::string& t) { return t.find(name) == 0; });
        EXPECT_TRUE(onScreen) << name;
    }
}

}  // namespace
