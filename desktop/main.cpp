#include <iostream>
#include <string>
#include <vector>

#include "desktop/command_line.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const desktop::CommandLine line = desktop::parseCommandLine(args);
        if (line.help) std::cout << desktop::usage();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lexigrid: " << e.what() << "\n";
        return 2;
    }
}
