// loomique: the game's entry point.
#include <malloc.h>

#include <iostream>

#include "app/game_app.h"
#include "app/launch_options.h"

namespace {

// Before any thread starts. Each thread that allocates would otherwise grow an arena of its own
// (the driver's rasterizers, the background worker), and the mmap threshold would climb with
// every large block freed until pictures, textures and the driver's buffers all stay in the heap.
void TuneAllocator() {
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
    TuneAllocator();
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        if (parsed.exitCode == 0)
            std::cout << parsed.message;
        else
            std::cerr << "loomique: " << parsed.message << "\n";
        return parsed.exitCode;
    }
    std::error_code ec;
    const auto binary = std::filesystem::canonical("/proc/self/exe", ec);
    return app::RunGame(*parsed.options, ec ? std::filesystem::path() : binary.parent_path());
}
