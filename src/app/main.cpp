// loomique: the game's entry point.
#include <iostream>

#include "app/game_app.h"
#include "app/launch_options.h"

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        // Help was asked for, so it goes to standard output; errors go to standard error.
        if (parsed.exitCode == 0)
            std::cout << parsed.message;
        else
            std::cerr << "loomique: " << parsed.message << "\n";
        return parsed.exitCode;
    }
    std::error_code ec;
    // If the link cannot be resolved, ec is set instead of an exception thrown, and RunGame gets
    // an empty folder.
    const auto binary = std::filesystem::canonical("/proc/self/exe", ec);
    return app::RunGame(*parsed.options, ec ? std::filesystem::path() : binary.parent_path());
}
