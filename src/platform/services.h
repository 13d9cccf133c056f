// The one registry through which the game and the engine reach the device and outside services.
// The app fills it with the desktop implementations, the test fixture with doubles.
#pragma once
#include <memory>

#include "platform/ad_sdk.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/link_opener.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/push_messages.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/share_sheet.h"
#include "platform/social_sdk.h"

namespace platform {

struct Services {
    std::unique_ptr<Log> log;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<Device> device;
    std::unique_ptr<LinkOpener> linkOpener;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<AdSdk> adSdk;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<SocialSdk> socialSdk;
    std::unique_ptr<PushMessages> pushMessages;

    // The installed registry; asserts that one is installed.
    static Services& Get();
    static bool Installed();
    // Installs the registry for the process (or for one test); nullptr uninstalls.
    static void Install(Services* services);
};

// Short forms used all over the game.
Preferences& Prefs();
Log& Logger();
void LogDebug(std::string_view line);
void LogInfo(std::string_view line);
void LogWarn(std::string_view line);
void LogError(std::string_view line);

}  // namespace platform
