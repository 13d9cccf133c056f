/*
 * Turns the arguments of a typing step into a script that plays the mode as a player would,
 * through taps and drags on what is shown. A full play strings the pearls, types a word and
 * collects the pay back to the shop; the palette form only tints one pearl and leaves the mode
 * open. Progress is judged by the game's own state: a counter, index or colour is read before a
 * gesture and must have changed soon after it. The first wait that runs out ends the whole chain
 * with its reason, so later stages may assume the earlier ones succeeded.
 */
#include "autoplay/typing_steps.h"

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/script.h"
#include "engine/engine.h"
#include "engine/mesh_renderer.h"
#include "flow/global_level_manager.h"
#include "flow/scene_map.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_data.h"
#include "modes/typing/stop_insatanciating_pearls.h"
#include "platform/services.h"
#include "scenes/crafting_typing_names.h"
#include "scenes/crafting_typing_parts.h"

namespace autoplay {
namespace {

namespace names = scenes::crafting_names;
using engine::GameObject;

constexpr double kPatience = 20.0;
constexpr int kPearls = 4;
const char* const kTypingWinScreen = "SecondWinScreenTyping";

// The scene index alone is not enough, since the thread mode plays in the same scene on canvas1.
// The manager is tested before its canvas is read.
bool InTyping() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kCrafting &&
           GlobalLevelManager::get && Shown(GlobalLevelManager::get->canvas4);
}

// Reads 0 while the counter does not exist, so it can be polled at any time.
std::int32_t Passages() {
    const auto& counter = StopInsatanciatingPearls::get;
    return counter ? counter->beadsCounter : 0;
}

std::int32_t Typed() {
    const auto& keys = KeyboardPrinting::get;
    return keys ? keys->letterCurrentIndex : 0;
}

// Drags a pearl from its slot to the thread's entry and waits until it has slid down past the
// counter, so the next slot may be touched.
Script StringPearl(int slot) {
    const std::string name = std::string(names::kPearlSlot) + std::to_string(slot);
    GameObject* from = FindShown(name);
    GameObject* to = FindShown(names::kThreadEntry);
    const auto start = from ? ScreenPointOf(*from) : std::nullopt;
    const auto end = to ? ScreenPointOf(*to) : std::nullopt;
    if (!start || !end) co_return Fail(name + " or the thread's entry is not on the screen");
    // Read before the drag, because the pearl may pass the counter while the gesture is still
    // running. With 2 passed so far, the wait below ends at 3.
    const std::int32_t before = Passages();
    co_await DragAlong(*start, *end, 30, 6);
    co_await Until([before] { return Passages() > before; }, 5.0,
                   "the pearl from " + name + " did not slide down the thread");
    co_return true;
}

Script OpenTyping() {
    co_await Until(InTyping, kPatience, "the typing mode never opened");
    // Days 6 and 11 open with news of the charms or the stickers; the player reads and closes it.
    for (const char* ok : {names::kUnlockCharmsOk, names::kUnlockStickersOk})
        if (FindShown(ok)) {
            co_await TapWhenShown(ok, 1.0);
            platform::LogInfo(std::string("typing: read the prompt and tapped ") + ok);
        }
    co_await WaitSeconds(0.5);
    co_return true;
}

Script StringPearls() {
    co_await OpenTyping();
    // One pearl at a time: each call returns only after the passage count has risen.
    for (int slot = 1; slot <= kPearls; ++slot) co_await StringPearl(slot);
    // The player sees the next button come before tapping it.
    co_await Until([] { return FindShown(names::kNextButtonToTyping) != nullptr; }, 3.0,
                   std::string(names::kNextButtonToTyping) + " never showed");
    co_await WaitSeconds(0.3);
    co_await TapWhenShown(names::kNextButtonToTyping, 1.0);
    co_await Until([] { return FindShown(names::kTypingKeyboard) != nullptr; }, 3.0,
                   "the keyboard never opened");
    co_await WaitSeconds(1.0);  // the thread comes forward above the keys
    co_return true;
}

// Turns to the page that has the key, then taps it and sees the bead land.
Script PressKey(std::string material) {
    // True only when the name starts with Emoji: Emoji7 passes, M does not.
    const bool emoji = material.rfind("Emoji", 0) == 0;
    const std::string key = names::KeyName(material);
    // The page key is tapped only when the wanted key is hidden, so a run of letters stays on one
    // page. In MIAe7, the emoji page is turned to just before the last key.
    if (!FindShown(key))
        co_await TapWhenShown(emoji ? names::kEmojiPageKey : names::kLetterPageKey, 2.0);
    const std::int32_t before = Typed();
    co_await TapWhenShown(key, 2.0);
    co_await Until([before] { return Typed() > before; }, 1.0, key + " typed no bead");
    co_return true;
}

// The word is taken by value and so lives in the coroutine's frame, which keeps the loop's
// reference valid while each key press suspends.
Script TypeWord(std::vector<std::string> word) {
    for (const std::string& material : word) co_await PressKey(material);
    co_await TapWhenShown(names::kNextButtonToShowoff, 2.0);
    co_return true;
}

Script GetPaid(bool doubled) {
    co_await Until([] { return FindShown(kTypingWinScreen) != nullptr; }, 15.0,
                   "the typing win screen never showed");
    if (doubled) {
        co_await TapWhenShown(names::kClaim2xButton, 5.0);
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kNoThanksButton, 6.0);
    }
    // Both ways of being paid must lead back to the shop; the step counts as done only once that
    // scene is active.
    co_await Until([] { return engine::Engine::Current().activeSceneIndex() == scenes::kShop; },
                   10.0, "the shop never came back");
    co_return true;
}

Script PlayTyping(std::vector<std::string> word, bool doubled) {
    co_await StringPearls();
    co_await TypeWord(word);
    co_await GetPaid(doubled);
    co_return true;
}

// --- typing:palette:SLOT:SWATCH ---

engine::Vec4 ScrollPearlColour(int slot) {
    const std::string name = std::string(names::kPearlSlot) + std::to_string(slot);
    const GameObject* touch = FindShown(name);
    const auto* data = touch ? touch->GetComponent<PearlData>() : nullptr;
    // The conditional yields a temporary Ref, which the const reference keeps alive to the end of
    // the function.
    const auto& pearl = data ? data->child3dDisplay : engine::Ref<GameObject>();
    auto* r = pearl ? pearl->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    // Minus one lies outside the range of ordinary colours and stands for a pearl that was not
    // found.
    return r ? r->material()->color() : engine::Vec4(-1.0f);
}

// A tap on the scroll's pearl chooses it; the palette button opens the swatches, and a swatch
// tints that pearl.
Script Recolour(int slot, int swatch) {
    co_await OpenTyping();
    if (!FindShown(names::kPearlPaletteButton)) co_return Fail("the pearl step is over");
    // Taken before any tap, as success is a difference from this colour. A swatch of the colour
    // the pearl already has changes nothing and ends in the failure below.
    const engine::Vec4 before = ScrollPearlColour(slot);
    const std::string slotName = std::string(names::kPearlSlot) + std::to_string(slot);
    co_await TapWhenShown(slotName, 2.0);
    co_await TapWhenShown(names::kPearlPaletteButton, 2.0);
    co_await TapWhenShown(std::string(names::kPearlSwatch) + std::to_string(swatch), 2.0);
    co_await Until([slot, before] { return ScrollPearlColour(slot) != before; }, 1.0,
                   slotName + "'s pearl kept its colour");
    co_return true;
}

// "MIAe7": capital letters, and e followed by 1 to 26 for an emoji; empty when it is not a word.
std::vector<std::string> ParseWord(const std::string& text) {
    // MIAe7 gives M, I, A and Emoji7. One bad character discards the whole word, not just the part
    // after it.
    std::vector<std::string> word;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            word.emplace_back(1, c);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // The length limit allows e and at most two digits, which also keeps stoi within range.
        // For e7 the span is 2 and n is 7; for e126 it is 4, so n stays 0 and the word is refused,
        // as it is for a bare e or any other character.
        const int n = c == 'e' && end > i + 1 && end - i <= 3
                          ? std::stoi(text.substr(i + 1, end - i - 1))
                          : 0;
        if (n < 1 || n > 26) return {};
        word.push_back("Emoji" + std::to_string(n));
        i = end;
    }
    return word;
}

std::unique_ptr<AutoplayStep> Scripted(std::function<Script()> make) {
    return std::make_unique<ScriptStep>(std::move(make), 180.0f);
}

// The lambda keeps its own copy of the word, since the script is made from it after this call has
// returned.
std::unique_ptr<AutoplayStep> Scripted(std::vector<std::string> word, bool doubled) {
    return Scripted([word, doubled] { return PlayTyping(word, doubled); });
}

std::unique_ptr<AutoplayStep> MakeTyping(const StepArgs& args, std::string* error) {
    const std::vector<std::string> love = {"L", "O", "V", "E"};
    if (args.empty()) return Scripted(love, false);
    if (args.size() == 1 && args[0] == "double") return Scripted(love, true);
    int slot = 0, swatch = 0;
    if (args.size() == 3 && args[0] == "palette" &&
        NumberIn(args[1], 1, scenes::crafting::kPearlSlots, slot) &&
        NumberIn(args[2], 1, scenes::crafting::kPearlSwatches, swatch))
        return Scripted([slot, swatch] { return Recolour(slot, swatch); });
    // A wrong number of arguments and an unreadable word both come out empty and reach the error
    // below. A spelled word is played without doubling; double goes with LOVE alone.
    const std::vector<std::string> word =
        args.size() == 1 ? ParseWord(args[0]) : std::vector<std::string>{};
    if (!word.empty()) return Scripted(word, false);
    *error =
        "typing takes nothing, double, palette:SLOT:SWATCH (slot 1 to 6, swatch 1 to 8), or a "
        "word of capital letters and e1 to e26, e.g. typing:MIAe7";
    return nullptr;
}

}  // namespace

void RegisterTypingSteps() {
    RegisterStep("typing", MakeTyping);
}

}  // namespace autoplay
