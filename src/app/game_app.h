// Runs the game for one launch: services, stored overrides, the scenes and the frame loop.
#pragma once
#include <filesystem>

#include "app/launch_options.h"
#include "platform/preferences.h"

namespace app {

// Exit codes besides 0 (clean quit) and 2 (bad command line).
inline constexpr int kExitAutoplayFailed = 1;
inline constexpr int kExitStartupFailed = 3;
inline constexpr int kExitNoGraphics = 4;     // no OpenGL context (and rendering was asked for)
inline constexpr int kExitCaptureFailed = 5;  // a --capture picture could not be written

int RunGame(const LaunchOptions& options, const std::filesystem::path& binaryDir);

// Every stored key and value as one JSON object.
std::string DumpPrefsJson(const platform::Preferences& prefs);

}  // namespace app
