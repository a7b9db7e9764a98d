/*
 * Reaches, draws and saves one named screen by the same steps as the screen tests. The exit status
 * tells a calling script the outcome: 0 for a picture or the list, 2 for a wrong number of
 * arguments and 1 for an exception.
 */
#include <iostream>
#include <string>

#include "desktop/japanese_font.h"
#include "desktop/text_check.h"
#include "tests/screens/screens.h"

// Draws one screen of the game headless into a PNG file:
//   screenshot SCENE STATE FILE.png     (screenshot --list names the screens)
int main(int argc, char** argv)
{
    try {
        if (argc == 2 && std::string(argv[1]) == "--list") {
            for (const ScreenState& s : screenStates()) std::cout << s.scene << " " << s.state << "\n";
            return 0;
        }
        if (argc != 4) {
            std::cerr << "usage: screenshot SCENE STATE FILE.png | screenshot --list\n";
            return 2;
        }
        // Looked up before the font and the game are made, so a mistyped name fails at once with
        // the list of known screens.
        const ScreenState& screen = screenState(argv[1], argv[2]);
        desktop::PangoText text(desktop::japaneseFontFamily());
        desktop::Headless game(text);
        prepareGame(game);
        screen.reach(game);
        game.draw();
        game.frame.savePng(argv[3]);
        // Text problems are reported after the picture is saved and leave the status at 0.
        for (const auto& problem : desktop::textProblems(game.engine.drawList(), text)) {
            std::cerr << "warning: " << problem.object << ": " << problem.problem << "\n";
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "screenshot: " << e.what() << "\n";
        return 1;
    }
}
