// Runs the game for one launch: services, stored overrides, the scenes and the frame loop.
#pragma once
#include <filesystem>

#include "app/launch_options.h"
#include "platform/preferences.h"

namespace app {

// Exit codes besides 0 (clean quit) and 2 (bad command line).
inline constexpr int kExitAutoplayFailed = 1;
inline constexpr int kExitStartupFailed = 3;

int RunGame(const LaunchOptions& options, const std::filesystem::path& binaryDir);

// Every stored key and value as one JSON object.
std::string DumpPrefsJson(const platform::Preferences& prefs);

}  // namespace app
