// The settings panel's two switches and the haptics rule they feed.
#include "flow/settings.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "support/game_fixture.h"

using engine::GameObject;
using platform::HapticRecord;
using platform::HapticType;
using testing_support::GameFixture;

namespace {

class SettingsTest : public GameFixture {
  protected:
    // The four switch looks all start shown, so a test sees which ones the code hid.
    Settings* BuildPanel() {
        Settings* settings = nullptr;
        BuildScene([&] {
            settings = GameObject::Create("Settings")->AddComponent<Settings>();
            settings->settingsUI = GameObject::Create("SettingsUI");
            settings->vibrationOn = GameObject::Create("VibrationOn");
            settings->vibrationOff = GameObject::Create("VibrationOff");
            settings->musicOn = GameObject::Create("MusicOn");
            settings->musicOff = GameObject::Create("MusicOff");
        });
        // Lets the panel start and apply the stored values to the looks and the volume before a
        // test reads them.
        Step();
        return settings;
    }
    static bool Shown(const engine::Ref<GameObject>& o) { return o->activeSelf(); }
    // Counts StopAll records with the given rumble flag, each match adding 1. The tests expect
    // false when haptics are on and true when they are off, so the flag tells the two settings
    // apart.
    int StopAllCount(bool rumble) {
        int n = 0;
        for (const HapticRecord& r : haptics().Records())
            n += r.kind == HapticRecord::Kind::StopAll && r.withControllerRumble == rumble;
        return n;
    }
};

TEST_F(SettingsTest, FreshInstallShowsBothSwitchesOnAtFullVolume) {
    // Starts away from full volume, so the 1.0 checked below must have been set by the panel.
    engine::Audio::SetGlobalVolume(0.3f);
    Settings* s = BuildPanel();
    EXPECT_TRUE(Shown(s->vibrationOn));
    EXPECT_FALSE(Shown(s->vibrationOff));
    EXPECT_TRUE(Shown(s->musicOn));
    EXPECT_FALSE(Shown(s->musicOff));
    EXPECT_EQ(engine::Audio::GlobalVolume(), 1.0f);
    EXPECT_EQ(StopAllCount(false), 1);
}

TEST_F(SettingsTest, StoredOffValuesShowOffAndMute) {
    // The stored sense is inverted: 1 means off and 0 on, for both keys. A fresh install therefore
    // reads as on.
    SetPref(keys::Vibrations, 1);
    SetPref(keys::Music, 1);
    Settings* s = BuildPanel();
    EXPECT_TRUE(Shown(s->vibrationOff));
    EXPECT_FALSE(Shown(s->vibrationOn));
    EXPECT_TRUE(Shown(s->musicOff));
    EXPECT_FALSE(Shown(s->musicOn));
    EXPECT_EQ(engine::Audio::GlobalVolume(), 0.0f);
    EXPECT_EQ(StopAllCount(true), 1);
}

TEST_F(SettingsTest, UnexpectedStoredValuesLeaveTheLooksAndDisableHaptics) {
    // Neither 2 nor 7 is a known value, so neither look is hidden and the volume stays at 0.5. For
    // haptics only 0 counts as on, so a 2 plays nothing.
    SetPref(keys::Vibrations, 2);
    SetPref(keys::Music, 7);
    engine::Audio::SetGlobalVolume(0.5f);
    Settings* s = BuildPanel();
    EXPECT_TRUE(Shown(s->vibrationOn) && Shown(s->vibrationOff));
    EXPECT_TRUE(Shown(s->musicOn) && Shown(s->musicOff));
    EXPECT_EQ(engine::Audio::GlobalVolume(), 0.5f);
    // Pressing a switch would play a light impact if haptics were on, which makes it a probe for
    // the rule.
    s->TurnOffMusic();
    EXPECT_EQ(haptics().PlayCount(HapticType::LightImpact), 0);
}

TEST_F(SettingsTest, SoundSwitchPlaysOneLightImpactOnlyWhileHapticsAreOn) {
    Settings* s = BuildPanel();
    s->TurnOffMusic();
    EXPECT_EQ(haptics().PlayCount(HapticType::LightImpact), 1);
    EXPECT_EQ(Pref(keys::Music), 1);
    EXPECT_EQ(engine::Audio::GlobalVolume(), 0.0f);
    EXPECT_TRUE(Shown(s->musicOff));
    EXPECT_FALSE(Shown(s->musicOn));

    s->TurnOffVibrations();
    Step();  // the panel re-reads "Vibrations" every tick
    s->TurnOnMusic();
    // Still the one impact from TurnOffMusic: the second press came after haptics were switched
    // off, yet the music setting and volume changed all the same.
    EXPECT_EQ(haptics().PlayCount(HapticType::LightImpact), 1);
    EXPECT_EQ(Pref(keys::Music), 0);
    EXPECT_EQ(engine::Audio::GlobalVolume(), 1.0f);
}

TEST_F(SettingsTest, HapticsSwitchStopsRunningHapticsAndPlaysNone) {
    Settings* s = BuildPanel();
    // Building the panel already records a stop, so the list is emptied to leave only what the
    // switch does.
    haptics().Clear();
    s->TurnOffVibrations();
    EXPECT_EQ(Pref(keys::Vibrations), 1);
    // The records are read by index below, so the count is asserted first. Their order matters
    // too: StopAll, then StopContinuous.
    ASSERT_EQ(haptics().Records().size(), 2u);
    EXPECT_EQ(haptics().Records()[0].kind, HapticRecord::Kind::StopAll);
    EXPECT_EQ(haptics().Records()[1].kind, HapticRecord::Kind::StopContinuous);
    EXPECT_TRUE(haptics().Records()[0].withControllerRumble);
    EXPECT_TRUE(Shown(s->vibrationOff));
    EXPECT_FALSE(Shown(s->vibrationOn));

    // Off means off for every behaviour that follows the rule.
    EXPECT_FALSE(feedback::PlayHaptic(feedback::ReadVibrations(), HapticType::HeavyImpact));

    s->TurnOnVibrations();
    EXPECT_EQ(Pref(keys::Vibrations), 0);
    // The latest record is checked because the two stops from switching off are still in the list;
    // this one carries no rumble flag.
    EXPECT_FALSE(haptics().Records().back().withControllerRumble);
    EXPECT_TRUE(feedback::PlayHaptic(feedback::ReadVibrations(), HapticType::HeavyImpact));
    // One play in all, so the refused attempt while haptics were off left no record.
    EXPECT_EQ(haptics().PlayCount(HapticType::HeavyImpact), 1);
}

TEST_F(SettingsTest, CloseHidesThePanel) {
    Settings* s = BuildPanel();
    // The panel object started shown, so it is Close that hides it.
    s->Close();
    EXPECT_FALSE(Shown(s->settingsUI));
}

}  // namespace
