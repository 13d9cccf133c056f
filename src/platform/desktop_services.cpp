// Wiring of the desktop implementations. Members of Services are destroyed in reverse order, so
// everything that holds the log, the settings or the data folder goes before them.
#include "platform/desktop_services.h"

#include "platform/desktop_device.h"
#include "platform/desktop_share_sheet.h"
#include "platform/disk_data_folder.h"
#include "platform/icu_clock.h"
#include "platform/json_settings.h"
#include "platform/jsonl_analytics.h"
#include "platform/local_ad_sdk.h"
#include "platform/local_attribution.h"
#include "platform/local_push_messages.h"
#include "platform/local_social_sdk.h"
#include "platform/log_haptics.h"
#include "platform/spawn_link_opener.h"
#include "platform/spdlog_log.h"
#include "platform/sqlite_preferences.h"
#include "platform/std_random.h"

namespace platform {
namespace {

// Dereferences the log, the settings and the data folder, so MakeDesktopServices must have put all
// three in place before calling this.
void AddLocalServices(Services& services, const DesktopOptions& options) {
    Log& log = *services.log;
    services.device = std::make_unique<DesktopDevice>(*services.settings);
    services.linkOpener = std::make_unique<SpawnLinkOpener>(log);
    services.haptics = std::make_unique<LogHaptics>(log);
    services.shareSheet = std::make_unique<DesktopShareSheet>(log);
    services.adSdk = std::make_unique<LocalAdSdk>(*services.settings, log, options.sdkTime);
    services.analytics = std::make_unique<JsonlAnalytics>(*services.dataFolder, log);
    services.attribution = std::make_unique<LocalAttribution>(log);
    services.socialSdk = std::make_unique<LocalSocialSdk>(log);
    services.pushMessages = std::make_unique<LocalPushMessages>(log);
}

}  // namespace

std::unique_ptr<Services> MakeDesktopServices(const DesktopOptions& options, std::string* error) {
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // Comes first because the settings, the log and the preferences all use paths under its
    // Root(). Opening also locks the folder, so a second game stops here before it touches the log
    // or the database.
    auto folder = DiskDataFolder::Open(dataDir, error);
    if (!folder) return nullptr;
    auto settings = JsonSettings::Load(
        {options.settingsFile, folder->Root(), options.binaryDir, nullptr}, error);
    if (!settings) return nullptr;

    auto services = std::make_unique<Services>();
    // The log precedes the preferences, whose Open takes it.
    services->log = std::make_unique<SpdlogLog>(options.logLevel, folder->Root() / "loomique.log");
    services->prefs = SqlitePreferences::Open(folder->Root() / "prefs.db", *services->log, error);
    if (!services->prefs) return nullptr;
    services->settings = std::move(settings);
    services->dataFolder = std::move(folder);
    auto clock = std::make_unique<IcuClock>(options.fixedNow);
    // Must happen while the clock is still held as an IcuClock, before it moves into the registry.
    // Both options are needed: SDK time without a fixed start leaves the clock as constructed.
    if (options.fixedNow && options.sdkTime) clock->RunOnIn(options.sdkTime);
    services->clock = std::move(clock);
    // The optional is tested, not the number, so a seed of 0 counts as given.
    services->random =
        options.seed ? std::make_unique<StdRandom>(*options.seed) : std::make_unique<StdRandom>();
    AddLocalServices(*services, options);
    // The cast holds because the object came from JsonSettings::Load above; putting another
    // Settings class in the registry would make it undefined behaviour. It is read through the
    // registry since the local pointer was moved from.
    const auto* loaded = static_cast<const JsonSettings*>(services->settings.get());
    services->log->Write(LogLevel::Debug,
                         loaded->SourceFile().empty()
                             ? std::string("settings: built-in defaults")
                             : "settings: read '" + loaded->SourceFile().string() + "'");
    return services;
}

}  // namespace platform
