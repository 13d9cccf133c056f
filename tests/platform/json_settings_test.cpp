// Settings: which file wins, what the environment overrides, what counts as a bad file, and that
// secrets never show when settings are described.
#include "platform/json_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/setting_rules.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class JsonSettingsTest : public ::testing::Test {
  protected:
    // Only the two folders are made here; without a settings file in either, loading falls back to
    // the defaults.
    void SetUp() override {
        fs::create_directories(dataDir);
        fs::create_directories(binaryDir);
    }
    void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    // Builds the inputs of Load around a fake environment, so the variables of the machine running
    // the tests play no part. The lookup captures this fixture and reads the map when called, so
    // the fixture must outlive settings that may still use it.
    SettingsSources Sources(std::optional<fs::path> explicitFile = std::nullopt) {
        return {explicitFile, dataDir, binaryDir, [this](const std::string& name) {
                    const auto it = environment.find(name);
                    return it == environment.end() ? std::nullopt
                                                   : std::optional<std::string>(it->second);
                }};
    }
    // For tests that expect success. A failure is recorded with the error text but null is still
    // returned, so tests of bad files call JsonSettings::Load directly.
    std::unique_ptr<JsonSettings> Load(std::optional<fs::path> explicitFile = std::nullopt) {
        std::string error;
        auto settings = JsonSettings::Load(Sources(explicitFile), &error);
        EXPECT_NE(settings, nullptr) << error;
        return settings;
    }

    testing::TempDir dir;
    fs::path dataDir = dir / "data";
    fs::path binaryDir = dir / "bin";
    // Keys are full variable names with their prefix. Tests fill the map before calling Load.
    std::map<std::string, std::string> environment;
};

TEST_F(JsonSettingsTest, WithoutFilesTheBuiltInDefaultsApplyAndNoSecretIsSet) {
    auto settings = Load();
    // The second argument is the fallback. None of these defaults is -1, so a missing default
    // would show up at once.
    EXPECT_EQ(settings->GetNumber(setting::kAdVideoSeconds, -1), 2);
    EXPECT_DOUBLE_EQ(settings->GetNumber(setting::kAdLoadSeconds, -1), 0.2);
    EXPECT_EQ(settings->GetNumber(setting::kAdFailLoads, -1), 0);
    EXPECT_EQ(settings->Get(setting::kDeviceModel), "Desktop");
    EXPECT_EQ(settings->Get(setting::kStoreLink),
              "https://play.google.com/store/apps/details?id=com.vantry.loomique");
    EXPECT_EQ(settings->Get(setting::kShareShortLink), "https://loomique.page.link/get");
    EXPECT_EQ(settings->Get(setting::kShareLink), "https://loomique.page.link/bracelet");
    EXPECT_EQ(settings->Get(setting::kAdSdkKey), "");
    EXPECT_EQ(settings->Get(setting::kRewardedUnitShop), "");
    // An empty path means that no file was used.
    EXPECT_TRUE(settings->SourceFile().empty());
}

TEST_F(JsonSettingsTest, TheFirstFileFoundWinsAndDefaultsFillTheRest) {
    const fs::path explicitFile = dir / "chosen.json";
    // Each row says which of the three files exist and whose device_model must win. The last row
    // has no file, so the built-in "Desktop" appears.
    struct Case {
        bool explicitFile, inData, besideBinary;
        const char* winner;
    } cases[] = {{true, true, true, "explicit"},
                 {false, true, true, "data"},
                 {false, false, true, "binary"},
                 {false, false, false, "Desktop"}};
    for (const Case& c : cases) {
        // Clears what the previous row left behind; fs::remove simply returns false for a file
        // that is not there.
        fs::remove(explicitFile);
        fs::remove(dataDir / "settings.json");
        fs::remove(binaryDir / "settings.json");
        if (c.explicitFile) WriteFile(explicitFile, R"({"device_model": "explicit"})");
        if (c.inData) WriteFile(dataDir / "settings.json", R"({"device_model": "data"})");
        if (c.besideBinary) WriteFile(binaryDir / "settings.json", R"({"device_model": "binary"})");
        // The explicit path is passed only when its file exists, because a named file that is
        // missing is an error and not a reason to try the next place.
        auto settings = Load(c.explicitFile ? std::optional(explicitFile) : std::nullopt);
        EXPECT_EQ(settings->Get(setting::kDeviceModel), c.winner);
        // The files set only device_model, so this value shows that defaults are filled in for
        // each setting and not just when there is no file.
        EXPECT_EQ(settings->GetNumber(setting::kAdVideoSeconds, -1), 2) << c.winner;
    }
}

TEST_F(JsonSettingsTest, TextsAndNumbersReadEitherWay) {
    // Mixes JSON numbers with texts on purpose: either kind can be read through Get or GetNumber.
    WriteFile(dataDir / "settings.json",
              R"({"ad_video_seconds": 0.5, "ad_fail_loads": 3, "ad_load_seconds": "1.5",
                  "device_model": "iPad Pro", "odd": "2s"})");
    auto settings = Load();
    EXPECT_EQ(settings->GetNumber(setting::kAdVideoSeconds, -1), 0.5);
    // A whole JSON number turns into text without a decimal part, "3" and not "3.0".
    EXPECT_EQ(settings->Get(setting::kAdFailLoads), "3");
    EXPECT_EQ(settings->GetNumber(setting::kAdLoadSeconds, -1), 1.5);
    EXPECT_EQ(settings->GetNumber(setting::kDeviceModel, -1), -1);
    // "2s" is refused as a whole and gives the fallback; the leading 2 is not used.
    EXPECT_EQ(settings->GetNumber("odd", -1), -1);
    EXPECT_EQ(settings->GetNumber("absent", 7), 7);
}

TEST_F(JsonSettingsTest, EnvironmentOverridesTheFileAndTheDefaults) {
    WriteFile(dataDir / "settings.json", R"({"device_model": "from file", "ad_sdk_key": "file"})");
    // The variable for a setting is its name in upper case behind the prefix, so this one
    // overrides device_model.
    environment["LOOMIQUE_DEVICE_MODEL"] = "iPad from env";
    environment["LOOMIQUE_AD_SDK_KEY"] = "env key";
    environment["LOOMIQUE_REWARDED_UNIT_SHOP"] = "env unit";
    environment["LOOMIQUE_AD_VIDEO_SECONDS"] = "0.25";
    environment["LOOMIQUE_SOMETHING_NEW"] = "new";
    auto settings = Load();
    EXPECT_EQ(settings->Get(setting::kDeviceModel), "iPad from env");
    EXPECT_EQ(settings->Get(setting::kAdSdkKey), "env key");
    EXPECT_EQ(settings->Get(setting::kRewardedUnitShop), "env unit");
    EXPECT_EQ(settings->GetNumber(setting::kAdVideoSeconds, -1), 0.25);
    // This name is in neither the file nor a setting constant used here. The environment can only
    // be asked for one name at a time, not listed, so the variable has to be looked up when the
    // setting is requested.
    EXPECT_EQ(settings->Get("something_new"), "new");
}

TEST_F(JsonSettingsTest, BadFilesAreErrorsThatNameTheFile) {
    const fs::path file = dir / "settings-under-test.json";
    struct Case {
        const char* text;  // null: the file does not exist
        const char* expected;
    } cases[] = {{nullptr, "not found"},
                 {"{\"ad_sdk_key\": ", "not valid JSON"},
                 {"", "not valid JSON"},
                 {"[1, 2]", "one JSON object"},
                 {R"({"ad_fail_loads": true})", "'ad_fail_loads' must be a text or a number"},
                 {R"({"device_model": {"nested": 1}})", "must be a text or a number"},
                 {R"({"device_model": null})", "must be a text or a number"}};
    // One path is reused for all rows, so the file of the row before is removed first; a null text
    // then leaves it absent.
    for (const Case& c : cases) {
        fs::remove(file);
        if (c.text != nullptr) WriteFile(file, c.text);
        std::string error;
        // A bad file gives no settings at all, rather than settings made of defaults.
        EXPECT_EQ(JsonSettings::Load(Sources(file), &error), nullptr) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    // The same holds for a file that was found and not named: a broken one in the data folder
    // stops the load instead of being passed over for the next place.
    WriteFile(dataDir / "settings.json", "{broken");
    std::string error;
    EXPECT_EQ(JsonSettings::Load(Sources(), &error), nullptr);
    EXPECT_NE(error.find((dataDir / "settings.json").string()), std::string::npos) << error;
}

TEST_F(JsonSettingsTest, DescribeListsSettingsButNeverASecretValue) {
    WriteFile(dataDir / "settings.json",
              R"({"ad_sdk_key": "SDK-SECRET", "rewarded_unit_crafting": "UNIT-SECRET",
                  "attribution_api_key": "ATTR-SECRET", "device_model": "Pixel"})");
    // A secret can also come from the environment, so hiding has to depend on the setting's name
    // and not on where its value came from.
    environment["LOOMIQUE_REWARDED_UNIT_SHOP"] = "ENV-SECRET";
    const std::string text = Load()->Describe();
    for (const char* secret : {"SDK-SECRET", "UNIT-SECRET", "ATTR-SECRET", "ENV-SECRET"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
    // A secret setting is still listed with its source, so the description tells that it is set
    // and from where without giving the value.
    EXPECT_NE(text.find("ad_sdk_key = <hidden> (file)"), std::string::npos) << text;
    EXPECT_NE(text.find("rewarded_unit_shop = <hidden> (environment)"), std::string::npos);
    EXPECT_NE(text.find("device_model = Pixel (file)"), std::string::npos);
    EXPECT_NE(text.find("ad_video_seconds = 2 (default)"), std::string::npos);
}

TEST(SettingRulesTest, KeysAndUnitIdentifiersAreSecretAndLinksAreNot) {
    // The names are checked without loading any settings. "push_token" is written out as plain
    // text and must count as secret like the constants above it, while links, the device model and
    // timings stay readable.
    const struct {
        std::string_view name;
        bool secret;
    } cases[] = {{setting::kAdSdkKey, true},
                 {setting::kRewardedUnitCrafting, true},
                 {setting::kRewardedUnitSelection, true},
                 {setting::kRewardedUnitShop, true},
                 {setting::kAttributionApiKey, true},
                 {"push_token", true},
                 {setting::kShareShortLink, false},
                 {setting::kStoreLink, false},
                 {setting::kDeviceModel, false},
                 {setting::kAdVideoSeconds, false}};
    for (const auto& c : cases) EXPECT_EQ(IsSecretSettingName(c.name), c.secret) << c.name;
}

TEST(SettingRulesTest, OnlyAWholeFiniteNumberReadsAsANumber) {
    EXPECT_EQ(ParseSettingNumber("0.2"), 0.2);
    EXPECT_EQ(ParseSettingNumber("-3"), -3);
    EXPECT_EQ(ParseSettingNumber("1e2"), 100);
    // The whole text must be the number, so blanks and units are refused, as are hexadecimal, nan
    // and inf. 1e999 is well formed but too large for a double, so it gives nothing instead of
    // infinity.
    for (const char* text : {"", " 1", "1 ", "2s", "0x10", "nan", "inf", "1e999", "abc"}) {
        EXPECT_EQ(ParseSettingNumber(text), std::nullopt) << text;
    }
    // The forward direction of the naming rule: upper case with the prefix in front, underscores
    // kept.
    EXPECT_EQ(EnvironmentNameFor("ad_sdk_key"), "LOOMIQUE_AD_SDK_KEY");
}

}  // namespace
}  // namespace platform
