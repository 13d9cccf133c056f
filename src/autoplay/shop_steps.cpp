/*
 * Plays the plan steps that take place in the shop. RegisterShopSteps ties each plan word to a
 * factory, which checks the arguments and returns either a step holding its own copy of the choice
 * or null with an error text. The scripts share one pattern: wait for the shop to reach the needed
 * state, tap what a player would tap, sit through a video where one is due, then wait for a scene,
 * panel or saved value that proves the effect. They keep no state between them and read the game's
 * objects and saved values afresh.
 */
#include "autoplay/shop_steps.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>

#include "ads/ad_manager_selection.h"
#include "ads/ad_video_overlay.h"
#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/script.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "flow/game_start_once.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "flow/settings.h"
#include "platform/services.h"
#include "scenes/shop_names.h"
#include "shop/character_animation_control.h"
#include "shop/gift_box.h"
#include "shop/offline_income.h"
#include "shop/rating.h"
#include "shop/shop_scene_manager.h"
#include "shop/shop_ui_manager.h"
#include "shop/upgrade_button_control.h"

namespace autoplay {
namespace {

namespace names = scenes::shop_names;
using engine::GameObject;
using engine::Ref;

// Long enough for a customer's walk or a camera move, short of the step's own limit.
constexpr double kPatience = 40.0;

bool InShop() {
    // An active shop scene is not enough; gameStartChanges must be set as well. Instance is tested
    // first because it may still be empty.
    return engine::Engine::Current().activeSceneIndex() == scenes::kShop &&
           GameStartOnce::Instance && GameStartOnce::Instance->gameStartChanges;
}

CharacterAnimationControl* Customers() {
    // Looked up anew on each call and possibly null, so callers test the result before using it.
    return engine::FindObjectOfType<CharacterAnimationControl>();
}

// The customer at the counter has said what they want.
bool CustomerAsked() {
    // This is false outside the shop too, or when no such control exists, and not just while the
    // customer is silent.
    const CharacterAnimationControl* c = Customers();
    return InShop() && c && c->dialogStart && c->once2 && Shown(c->conversationBubble);
}

// The customer view, with nothing moving and nothing covering it.
bool CustomerViewIdle() {
    // Serves both to start a step and to confirm that a side view has closed again, as at the end
    // of Upgrade, Showcase and ChangeSetting.
    const ShopSceneManager* stage = engine::FindObjectOfType<ShopSceneManager>();
    return InShop() && stage && Shown(stage->customerUI) && !FindShown(kAdVideoScreenName);
}

Script TapObject(Ref<GameObject> object, std::string what) {
    // Looks once and does not wait, so callers first make sure that the object is shown. It serves
    // objects reached through a field, where TapWhenShown goes by name.
    if (!Shown(object)) co_return Fail(what + " is not shown");
    const auto point = ScreenPointOf(*object);
    if (!point) co_return Fail(what + " is not on the screen");
    co_await TapAt(*point);
    co_return true;
}

// --- ask ---

Script Ask() {
    // Taps nothing; the step just holds the plan back until a customer has spoken.
    co_await Until(CustomerAsked, kPatience, "no customer asked at the counter");
    co_return true;
}

// --- play:MODE ---

struct ModeRoute {
    // The plan's word for the mode, matched whole by MakePlay and repeated in the failure texts.
    const char* word;
    const char* button;                     // the mode's button is "ModeButton" and this
    // A pointer to a member can sit in a constant table before any ShopUIManager exists; PlayMode
    // applies it to the live one.
    Ref<GameObject> ShopUIManager::*badge;  // null for modes that are always open
    // The scene whose loading ends the step. Four modes share kCrafting, so it does not tell which
    // of them opened.
    int scene;
};

// The words and button names do not always match: runner belongs to the button ending in Pearl.
// Only thread has no badge, as it is always open.
constexpr std::array<ModeRoute, 6> kModes{{
    {"thread", "Thread", nullptr, scenes::kCrafting},
    {"beads", "Beads", &ShopUIManager::beadsAd, scenes::kCrafting},
    {"scoobie", "Scoobie", &ShopUIManager::scoobieAd, scenes::kCrafting},
    {"typing", "Typing", &ShopUIManager::typingAd, scenes::kCrafting},
    {"popit", "Popit", &ShopUIManager::popitAd, scenes::kPopit},
    {"runner", "Pearl", &ShopUIManager::pearlAd, scenes::kRunner},
}};

bool SceneLoaded(int index) {
    return engine::Engine::Current().activeSceneIndex() == index;
}

// ModeRoute is an aggregate, allowed as a script parameter because it owns nothing and is
// trivially destructible.
Script PlayMode(ModeRoute route) {
    co_await Until(CustomerViewIdle, kPatience, "the shop's customer view never settled");
    co_await TapWhenShown(names::kPlayButton);
    co_await Until([] { return ShopUIManager::get && Shown(ShopUIManager::get->SelectionUI); }, 5.0,
                   "the mode panel never opened");
    ShopUIManager* modes = ShopUIManager::get.get();
    // The null member pointer of thread must not be applied, so an empty Ref takes its place and
    // the mode's own button is tapped.
    const Ref<GameObject> badge = route.badge ? modes->*route.badge : Ref<GameObject>();
    if (Shown(badge)) {
        // Locked: the badge asks for the video, and the reward enters the mode.
        co_await TapObject(badge, std::string(route.word) + "'s video badge");
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kModeButtonPrefix + std::string(route.button));
    }
    const int scene = route.scene;
    // Both branches meet here: whether by the reward or by the button, the mode has been entered
    // once its scene is active.
    co_await Until([scene] { return SceneLoaded(scene); }, 10.0,
                   std::string(route.word) + "'s scene never loaded");
    co_return true;
}

Script PlayVip() {
    // The button must be up while a customer is asking. This route goes round the mode panel and
    // leads from the video straight to the crafting scene.
    co_await Until([] { return CustomerAsked() && FindShown(names::kVipVideoButton); }, kPatience,
                   "no VIP customer is offering the VIP bracelet");
    co_await TapWhenShown(names::kVipVideoButton);
    co_await WatchVideo();
    co_await Until([] { return SceneLoaded(scenes::kCrafting); }, 10.0,
                   "the VIP bracelet's scene never loaded");
    co_return true;
}

// --- vip:no ---

Script RefuseVip() {
    co_await Until([] { return CustomerAsked() && FindShown(names::kVipNoThanksButton); },
                   kPatience, "no VIP offer is shown");
    co_await TapWhenShown(names::kVipNoThanksButton);
    // The offer's own button going away is the sign that the refusal was taken.
    co_await Until([] { return !FindShown(names::kVipNoThanksButton); }, 5.0,
                   "the VIP offer stayed");
    co_return true;
}

// --- deliver:BOX ---

Script UnlockBox(int box) {
    co_await TapWhenShown(names::kGiftBoxLockPrefix + std::to_string(box));
    // Boxes 4 to 8 cost a video, while a tap is enough for 1 to 3. Box 3 is tapped and awaited;
    // box 5 has its video watched in between.
    if (box >= 4) co_await WatchVideo();
    co_await Until([box] { return GiftBox::get && GiftBox::get->IsOpen(box); }, 5.0,
                   "box " + std::to_string(box) + " stayed locked");
    co_return true;
}

Script Deliver(int box) {
    // The panel belongs to the customer control, so both objects must exist before giftBoxUI is
    // read.
    co_await Until([] { return GiftBox::get && Customers() && Shown(Customers()->giftBoxUI); },
                   kPatience, "the gift box panel never opened (no bracelet to hand over)");
    // An open box has no need of the unlocking, which would wait for a lock button to tap.
    if (!GiftBox::get->IsOpen(box)) co_await UnlockBox(box);
    // The player picks the box by its button in the panel; the model shows once it is picked.
    co_await TapWhenShown(names::kGiftBoxButtonPrefix + std::to_string(box), 5.0);
    // The Next button is awaited before it is tapped, because TapObject fails at once on a hidden
    // object.
    co_await Until([] { return GiftBox::get && Shown(GiftBox::get->nextButton); }, 5.0,
                   "the Next button never showed");
    co_await TapObject(GiftBox::get->nextButton, "the Next button");
    // The served customer leaves first; the next one then walks up and asks.
    co_await Until([] { return !CustomerAsked(); }, 5.0, "the customer never left");
    // Without the wait above, this could still hold for the served customer and end the step
    // before the next one had come.
    co_await Until(CustomerAsked, 60.0, "the next customer never asked");
    co_return true;
}

// --- upgrade:NAME:cash|ad ---

UpgradeButtonControl* UpgradeOf(const std::string& name) {
    // Matches upgradeName exactly and returns null when nothing bears that name, which Upgrade
    // reports as unknown furniture.
    for (UpgradeButtonControl* u : engine::FindObjectsOfType<UpgradeButtonControl>(true))
        if (u->upgradeName == name) return u;
    return nullptr;
}

Script Upgrade(std::string name, bool withAd) {
    co_await Until(CustomerViewIdle, kPatience, "the shop's customer view never settled");
    // Checked before the upgrade view is opened, so a wrong name fails with a clear reason instead
    // of a timeout.
    if (!UpgradeOf(name)) co_return Fail("the shop has no furniture called " + name);
    // The furniture's name is also the key of its saved value. The value is kept here to show
    // later that it rose.
    const int before = platform::Prefs().GetInt(name);
    co_await TapWhenShown(names::kUpgradeViewButton);
    co_await Until([&name] { return UpgradeOf(name) && Shown(UpgradeOf(name)->plusSign); }, 10.0,
                   name + "'s upgrade button never showed");
    co_await TapObject(UpgradeOf(name)->plusSign, name + "'s upgrade button");
    // Picks which of the two buy buttons to use as a pointer to a member, so the check and the tap
    // below share one path.
    const auto buy =
        withAd ? &UpgradeButtonControl::UpgradeWithAds : &UpgradeButtonControl::UpgradeWithCash;
    // The cash at hand decides which offer is up, so asking for the other one fails here at once
    // instead of waiting.
    if (!Shown(UpgradeOf(name)->*buy))
        co_return Fail(withAd ? name + " offers no video step (enough cash to buy it)"
                              : name + " offers no cash step (not enough cash)");
    co_await TapObject(UpgradeOf(name)->*buy, name + "'s buy button");
    if (withAd) co_await WatchVideo();
    // The purchase is proved by the saved value and not by the view: if it was 2, it must now be
    // at least 3.
    co_await Until([&name, before] { return platform::Prefs().GetInt(name) > before; }, 10.0,
                   name + " was not upgraded");
    co_await TapWhenShown(names::kUpgradeBackButton);
    co_await Until(CustomerViewIdle, 10.0, "the customer view never came back");
    co_return true;
}

// --- showcase ---

Script Showcase() {
    co_await Until(CustomerViewIdle, kPatience, "the shop's customer view never settled");
    co_await TapWhenShown(names::kShowcaseButton);
    co_await Until(
        [] {
            const ShopSceneManager* s = engine::FindObjectOfType<ShopSceneManager>();
            return s && Shown(s->showcaseUI);
        },
        10.0, "the showcase view never opened");
    // The swipe is given in fractions of the screen to suit any size. At a width of 1000 it runs
    // from x 800 to x 200 at half height.
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    co_await DragAlong({w * 0.8f, h * 0.5f}, {w * 0.2f, h * 0.5f}, 30);
    co_await TapWhenShown(names::kShowcaseBackButton);
    // Nothing checks how far the swipe moved the view; the step is decided by the showcase opening
    // and closing.
    co_await Until(CustomerViewIdle, 10.0, "the customer view never came back");
    co_return true;
}

// --- offline:collect|double ---

Script Offline(bool doubled) {
    // The step does not open the panel itself, so the plan must reach it when there is offline
    // income to show.
    co_await Until([] { return OfflineIncome::get && Shown(OfflineIncome::get->offlineIncomeUI); },
                   kPatience, "the offline income panel never showed");
    co_await TapWhenShown(doubled ? names::kOfflineDoubleButton : names::kOfflineCollectButton);
    if (doubled) co_await WatchVideo();
    // Here a missing OfflineIncome counts as closed, whereas the first wait needs it to exist.
    co_await Until(
        [] { return !OfflineIncome::get || !Shown(OfflineIncome::get->offlineIncomeUI); }, 10.0,
        "the offline income panel stayed");
    co_return true;
}

// --- rate:now|later ---

Script Rate(bool now) {
    // As with the offline income, the prompt has to come up by itself; the step only answers it
    // and sees it close.
    co_await Until([] { return Rating::get && Shown(Rating::get->ratingBox); }, kPatience,
                   "the rating prompt never showed");
    co_await TapWhenShown(now ? names::kRateNowButton : names::kRateLaterButton);
    co_await Until([] { return !Rating::get || !Shown(Rating::get->ratingBox); }, 5.0,
                   "the rating prompt stayed");
    co_return true;
}

// --- settings:haptics-off|haptics-on|sound-off|sound-on ---

struct SettingRoute {
    const char* word;
    // A pointer to a member, applied to the Settings object found once the panel is open.
    Ref<GameObject> Settings::*toggle;  // the switch a player taps for this change
    std::string_view key;
    int stored;  // the key's value after the change
};

const std::array<SettingRoute, 4>& SettingRoutes() {
    // The stored values run against the words, 1 for off and 0 for on. The switch tapped is the
    // one named for the state being left, so sound-off taps musicOn and then expects 1.
    static const std::array<SettingRoute, 4> routes{{
        {"haptics-off", &Settings::vibrationOn, keys::Vibrations, 1},
        {"haptics-on", &Settings::vibrationOff, keys::Vibrations, 0},
        {"sound-off", &Settings::musicOn, keys::Music, 1},
        {"sound-on", &Settings::musicOff, keys::Music, 0},
    }};
    return routes;
}

Script ChangeSetting(SettingRoute route) {
    co_await Until(CustomerViewIdle, kPatience, "the shop's customer view never settled");
    co_await TapWhenShown(names::kSettingsButton);
    co_await Until(
        [] {
            const Settings* s = engine::FindObjectOfType<Settings>();
            return s && Shown(s->settingsUI);
        },
        5.0, "the settings panel never opened");
    Settings* settings = engine::FindObjectOfType<Settings>();
    // If the setting already has the wanted value, nothing is tapped. The wait below then passes
    // at once and the step still closes the panel, so repeating it does no harm.
    if (platform::Prefs().GetInt(route.key) != route.stored)
        co_await TapObject(settings->*route.toggle, std::string(route.word) + "'s switch");
    // The route may be captured whole because it is trivially destructible, which Until asks of
    // its conditions.
    co_await Until([route] { return platform::Prefs().GetInt(route.key) == route.stored; }, 5.0,
                   std::string(route.word) + " did not change the setting");
    co_await TapWhenShown(names::kSettingsCloseButton);
    co_await Until(CustomerViewIdle, 5.0, "the settings panel stayed");
    co_return true;
}

// --- the factories ---

std::unique_ptr<AutoplayStep> Scripted(std::function<Script()> make) {
    // One limit covers the whole step, so the waits and videos inside a script all count against
    // the same 120 seconds.
    return std::make_unique<ScriptStep>(std::move(make), 120.0f);
}

bool NoArgs(const StepArgs& args, std::string* error, const char* word) {
    if (args.empty()) return true;
    *error = std::string(word) + " takes no argument";
    return false;
}

std::unique_ptr<AutoplayStep> MakePlay(const StepArgs& args, std::string* error) {
    // The VIP bracelet has no row in kModes because it is reached from the customer's offer, so it
    // is handled apart.
    if (args.size() == 1 && args[0] == "vip") return Scripted(PlayVip);
    // The size is tested before args[0] is read, so having no argument or too many ends in the
    // error below. The row is copied into the closure.
    for (const ModeRoute& route : kModes)
        if (args.size() == 1 && args[0] == route.word)
            return Scripted([route] { return PlayMode(route); });
    *error = "play needs a mode: thread, beads, scoobie, typing, popit, runner or vip";
    return nullptr;
}

std::unique_ptr<AutoplayStep> MakeDeliver(const StepArgs& args, std::string* error) {
    int box = 0;
    const auto* end = args.empty() ? nullptr : args[0].data() + args[0].size();
    // The whole text must be a number: "3x" stops short of the end and is refused. Empty or
    // overflowing text leaves box at 0, which the range check catches, as it does "12". The size
    // test comes first, so args[0] is not read when it is missing.
    if (args.size() != 1 || std::from_chars(args[0].data(), end, box).ptr != end || box < 1 ||
        box > 8) {
        *error = "deliver needs a gift box from 1 to 8, e.g. deliver:1";
        return nullptr;
    }
    return Scripted([box] { return Deliver(box); });
}

std::unique_ptr<AutoplayStep> MakeUpgrade(const StepArgs& args, std::string* error) {
    // Just the form is checked here. Whether such furniture exists can be told only in the shop,
    // where Upgrade looks it up.
    if (args.size() != 2 || args[0].empty() || (args[1] != "cash" && args[1] != "ad")) {
        *error = "upgrade needs a furniture name and cash or ad, e.g. upgrade:Shelf:ad";
        return nullptr;
    }
    const std::string name = args[0];
    const bool withAd = args[1] == "ad";
    // The name is held by the closure and copied again into the coroutine, so neither depends on
    // args, which may be gone when the step runs.
    return Scripted([name, withAd] { return Upgrade(name, withAd); });
}

std::unique_ptr<AutoplayStep> MakeChoice(const StepArgs& args, std::string* error, const char* word,
                                         const char* yes, const char* no, Script (*play)(bool)) {
    if (args.size() == 1 && (args[0] == yes || args[0] == no)) {
        // The first word stands for true: offline:double passes doubled as true, and rate:later
        // passes now as false.
        const bool first = args[0] == yes;
        return Scripted([play, first] { return play(first); });
    }
    *error = std::string(word) + " needs " + yes + " or " + no;
    return nullptr;
}

std::unique_ptr<AutoplayStep> MakeSettings(const StepArgs& args, std::string* error) {
    for (const SettingRoute& route : SettingRoutes())
        if (args.size() == 1 && args[0] == route.word)
            return Scripted([route] { return ChangeSetting(route); });
    *error = "settings needs haptics-off, haptics-on, sound-off or sound-on";
    return nullptr;
}

}  // namespace

void RegisterShopSteps() {
    RegisterStep("ask", [](const StepArgs& a, std::string* e) {
        return NoArgs(a, e, "ask") ? Scripted(Ask) : nullptr;
    });
    RegisterStep("play", MakePlay);
    RegisterStep("deliver", MakeDeliver);
    RegisterStep("upgrade", MakeUpgrade);
    RegisterStep("showcase", [](const StepArgs& a, std::string* e) {
        return NoArgs(a, e, "showcase") ? Scripted(Showcase) : nullptr;
    });
    RegisterStep("offline", [](const StepArgs& a, std::string* e) {
        return MakeChoice(a, e, "offline", "double", "collect", Offline);
    });
    RegisterStep("rate", [](const StepArgs& a, std::string* e) {
        return MakeChoice(a, e, "rate", "now", "later", Rate);
    });
    RegisterStep("settings", MakeSettings);
    // The return type is spelled out because the two returns differ in type and could not be
    // deduced as one.
    RegisterStep("vip", [](const StepArgs& a, std::string* e) -> std::unique_ptr<AutoplayStep> {
        if (a.size() == 1 && a[0] == "no") return Scripted(RefuseVip);
        *e = "vip takes no (vip:no)";
        return nullptr;
    });
}

}  // namespace autoplay
