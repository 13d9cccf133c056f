// Registry of doubles.
#include "platform/doubles/test_services.h"

namespace platform {

// Builds a registry of doubles and lets a test install it for one scope. MakeTestServices fills
// the slots through their interfaces, and DoublesOf recovers the concrete types as non-owning
// pointers. ScopedServicesInstall then swaps the registry in and puts the earlier one back, so the
// registry must outlive that scope.
TestServices MakeTestServices() {
    auto services = std::make_unique<Services>();
    services->log = std::make_unique<RecordingLog>();
    services->settings = std::make_unique<MapSettings>();
    services->dataFolder = std::make_unique<MemoryDataFolder>();
    services->prefs = std::make_unique<MemoryPreferences>();
    services->clock = std::make_unique<FixedClock>();
    services->random = std::make_unique<SequenceRandom>();
    services->device = std::make_unique<FakeDevice>();
    services->linkOpener = std::make_unique<RecordingLinkOpener>();
    services->haptics = std::make_unique<RecordingHaptics>();
    services->shareSheet = std::make_unique<RecordingShareSheet>();
    services->adSdk = std::make_unique<FakeAdSdk>();
    services->analytics = std::make_unique<RecordingAnalytics>();
    services->attribution = std::make_unique<RecordingAttribution>();
    services->socialSdk = std::make_unique<FakeSocialSdk>();
    services->pushMessages = std::make_unique<FakePushMessages>();
    // Collected before the move, which leaves services null. The doubles themselves stay where
    // they are on the heap, so the pointers remain good under the new owner.
    TestServiceDoubles doubles = DoublesOf(*services);
    return {std::move(services), doubles};
}

// The casts are checked at run time, so an empty slot, like one of another type, gives null.
TestServiceDoubles DoublesOf(Services& s) {
    return {
        .log = dynamic_cast<RecordingLog*>(s.log.get()),
        .settings = dynamic_cast<MapSettings*>(s.settings.get()),
        .dataFolder = dynamic_cast<MemoryDataFolder*>(s.dataFolder.get()),
        .prefs = dynamic_cast<MemoryPreferences*>(s.prefs.get()),
        .clock = dynamic_cast<FixedClock*>(s.clock.get()),
        .random = dynamic_cast<SequenceRandom*>(s.random.get()),
        .device = dynamic_cast<FakeDevice*>(s.device.get()),
        .linkOpener = dynamic_cast<RecordingLinkOpener*>(s.linkOpener.get()),
        .haptics = dynamic_cast<RecordingHaptics*>(s.haptics.get()),
        .shareSheet = dynamic_cast<RecordingShareSheet*>(s.shareSheet.get()),
        .adSdk = dynamic_cast<FakeAdSdk*>(s.adSdk.get()),
        .analytics = dynamic_cast<RecordingAnalytics*>(s.analytics.get()),
        .attribution = dynamic_cast<RecordingAttribution*>(s.attribution.get()),
        .socialSdk = dynamic_cast<FakeSocialSdk*>(s.socialSdk.get()),
        .pushMessages = dynamic_cast<FakePushMessages*>(s.pushMessages.get()),
    };
}

// Get is called only once Installed confirms there is a registry; otherwise null is remembered.
ScopedServicesInstall::ScopedServicesInstall(Services& services)
    : previous_(Services::Installed() ? &Services::Get() : nullptr) {
    Services::Install(&services);
}

// Nested scopes must end in reverse order, or an outer registry would be reinstated too early.
ScopedServicesInstall::~ScopedServicesInstall() {
    Services::Install(previous_);
}

}  // namespace platform
