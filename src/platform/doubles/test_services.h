// A registry filled with test doubles, with typed pointers to each so a test can drive them.
#pragma once
#include <memory>

#include "platform/doubles/fake_ad_sdk.h"
#include "platform/doubles/fake_device.h"
#include "platform/doubles/fake_push_messages.h"
#include "platform/doubles/fake_social_sdk.h"
#include "platform/doubles/fixed_clock.h"
#include "platform/doubles/map_settings.h"
#include "platform/doubles/memory_data_folder.h"
#include "platform/doubles/memory_preferences.h"
#include "platform/doubles/recording_analytics.h"
#include "platform/doubles/recording_attribution.h"
#include "platform/doubles/recording_haptics.h"
#include "platform/doubles/recording_link_opener.h"
#include "platform/doubles/recording_log.h"
#include "platform/doubles/recording_share_sheet.h"
#include "platform/doubles/sequence_random.h"
#include "platform/services.h"

namespace platform {

// Views into a registry's doubles; owned by the registry.
struct TestServiceDoubles {
    RecordingLog* log = nullptr;
    MapSettings* settings = nullptr;
    MemoryDataFolder* dataFolder = nullptr;
    MemoryPreferences* prefs = nullptr;
    FixedClock* clock = nullptr;
    SequenceRandom* random = nullptr;
    FakeDevice* device = nullptr;
    RecordingLinkOpener* linkOpener = nullptr;
    RecordingHaptics* haptics = nullptr;
    RecordingShareSheet* shareSheet = nullptr;
    FakeAdSdk* adSdk = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingAttribution* attribution = nullptr;
    FakeSocialSdk* socialSdk = nullptr;
    FakePushMessages* pushMessages = nullptr;
};

struct TestServices {
    std::unique_ptr<Services> services;
    TestServiceDoubles doubles;
};

// Every slot filled with a double; nothing is installed.
TestServices MakeTestServices();

// The doubles of a registry made by MakeTestServices; a slot holding anything else reads null.
TestServiceDoubles DoublesOf(Services& services);

// Installs a registry for one scope and restores the previous one after.
class ScopedServicesInstall {
  public:
    explicit ScopedServicesInstall(Services& services);
    ~ScopedServicesInstall();
    ScopedServicesInstall(const ScopedServicesInstall&) = delete;
    ScopedServicesInstall& operator=(const ScopedServicesInstall&) = delete;

  private:
    Services* previous_;
};

}  // namespace platform
