/*
 * Parses the arguments and then prints the usage, hands the preferences file to the driver, or
 * plays the game in its window. A std::exception from any of these becomes one line on the error
 * stream and exit code 1.
 */
#include <iostream>
#include <string>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/frame_loop.h"
#include "desktop/game.h"
#include "driver/drive.h"
#include "engine/services/preferences_path.h"

namespace {

int play(const desktop::CommandLine& line)
{
    desktop::Game game(line.storeArgs);
    desktop::runFrames(game.window, game.frontEnd, game.quit, [&game](float dt) { game.step(dt); });
    // Reached when the frame loop returns normally; an exception from a frame skips this commit.
    game.preferences().commit();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const desktop::CommandLine line = desktop::parseCommandLine(args);
        if (line.help) {
            std::cout << desktop::usage();
            return 0;
        }
        if (line.drive) {
            const auto file = engine::preferencesPath(line.storeArgs, engine::processEnvironment);
            return driver::drive(*line.drive, file, std::cout, std::cerr);
        }
        return play(line);
    } catch (const std::exception& e) {
        std::cerr << "lexigrid: " << e.what() << "\n";
        return 1;
    }
}
