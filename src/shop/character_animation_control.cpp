/*
 * Runs the shop counter: one customer asks for a bracelet or receives it and leaves, while the
 * next one waits to step in. Start picks the opening phase from the saved dialog value, and Update
 * then runs each phase whose flag is set, every frame. Phases hand over by setting and clearing
 * those flags, and the numbered once flags keep one-shot work from repeating within them.
 * Coroutines cover the timed steps and end by raising a flag that Update picks up.
 */
#include "shop/character_animation_control.h"

#include <algorithm>
#include <array>

#include "engine/animator.h"
#include "flow/game_start_once.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shop/gift_box.h"
#include "shop/rating.h"

namespace {

constexpr std::array<std::string_view, 12> kAsking = {
    "I need a charming \n bracelet for my \ngirlfriend?",
    "Make me something \n unique!",
    "Looking for a \n blingy accessory.",
    "Can I get a bracelet \n with charms?",
    "Can you make one \n for my first date?",
    "Make me something \n unique!",
    "Need a colorful \n bracelet for \n my best friend!",
    "Give me a \n girly bracelet!",
    "I need the most \nexpensive one?",
    "Can you make one \n for my first date?",
    "Make me something \n unique!",
    "I\u2019d love to wear \n something shiny!",
};

constexpr std::array<std::string_view, 12> kThanks = {
    "This is perfect!",
    "This is worth \n every penny!",
    "OMG! This is the \none! Ciao!",
    "It looks very \n pretty.",
    "She\u2019s going to \n love it. Thanks!",
    "This is perfect!",
    "Oh I love it!. \n Thank you!",
    "My sister will \n love it!",
    "This goes with my dress!",
    "Splendid! Matches \nmy reputation!",
    "This is perfect!",
    "This is totally \nmeant for me!",
};

// Wraps an index into 0 to 11, negative ones included. The C++ remainder keeps the sign, so -1
// gives -1, adding 12 makes 11, and the second remainder brings sums of 12 or more back: 14 gives
// 2, then 14, then 2.
std::size_t PhraseIndex(std::int32_t index) {
    return static_cast<std::size_t>(((index % 12) + 12) % 12);
}

using engine::Show;

// The range test comes first because characterIndex can reach 12: NextCustomerIndex counts on
// without wrapping.
bool IsVip(std::int32_t index) {
    return index >= 0 && index <= 11 && keys::IsVipCustomer(index);
}

}  // namespace

std::string_view CharacterAnimationControl::AskingPhrase(std::int32_t index) {
    return kAsking[PhraseIndex(index)];
}

std::string_view CharacterAnimationControl::ThanksPhrase(std::int32_t index) {
    return kThanks[PhraseIndex(index)];
}

// Takes the position from the spot but the rotation from the prefab. Negative indexes give the
// first customer, and an empty list gives null, so the result needs a check before use.
engine::GameObject* CharacterAnimationControl::CreateCustomer(std::int32_t index,
                                                              const engine::Transform& at) {
    if (characters.empty()) return nullptr;
    // A list shorter than the index (never in the shop as built) repeats its last customer.
    const auto slot = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0,
                                              characters.size() - 1);
    const engine::Prefab& prefab = characters[slot];
    engine::GameObject* customer = engine::Instantiate(prefab, at.position(), prefab.rotation);
    if (customer) customer->SetActive(true);
    return customer;
}

void CharacterAnimationControl::Start() {
    auto& prefs = platform::Prefs();
    characterIndex = prefs.GetInt(keys::CharacterIndex);
    // A stored 12, left behind when customer 11 has gone, starts the round again at 0.
    if (characterIndex > 11 || characterIndex < 0) characterIndex = 0;
    // 1 opens with the handing over and 0 with the request; other values raise neither flag.
    const std::int32_t dialog = prefs.GetInt(keys::Dialog);
    if (dialog == 1)
        dialogEnd = true;
    else if (dialog == 0)
        dialogStart = true;
    if (deskStandPoint) character = CreateCustomer(characterIndex, *deskStandPoint);
    // Created with the next index, so that it agrees with characterIndex once Leaving promotes it
    // and the index goes up.
    if (instanciatePoint) character2 = CreateCustomer(characterIndex + 1, *instanciatePoint);
    if (character2)
        if (auto* animator = character2->GetComponentInChildren<engine::Animator>())
            animator->Play("FoldingHand");
}

// HandOver runs before the exit test, so the customer starts to leave in the same frame in which
// the box reaches the hand.
void CharacterAnimationControl::Update() {
    if (!GameStartOnce::Instance || !GameStartOnce::Instance->gameStartChanges) return;
    if (dialogStart) AskingPhase();
    if (dialogEnd) ReceivingPhase();
    if (transferBoxtoHand) HandOver();
    if (characterExit) Leaving();
    if (characterExitVIP) LeavingAfterRefusal();
}

void CharacterAnimationControl::SetAnimatorBool(std::string_view name, bool value) {
    if (!character) return;
    if (auto* animator = character->GetComponentInChildren<engine::Animator>())
        animator->SetBool(name, value);
}

// Moves the customer one step and reports whether the remaining distance is below arrival. The
// step is a length per call, not per second, so the phases must call this every frame. Without a
// customer it reports false, and the phase keeps waiting.
bool CharacterAnimationControl::WalkTo(const engine::Transform& spot, float step, float arrival) {
    if (!character) return false;
    engine::Transform& t = character->transform();
    t.setPosition(engine::MoveTowards(t.position(), spot.position(), step));
    distance = glm::length(t.position() - spot.position());
    return distance < arrival;
}

// The customer created by Start already stands at the desk and arrives on the first pass; a
// successor walks there from instanciatePoint. Everything after the arrival test waits for that.
void CharacterAnimationControl::AskingPhase() {
    if (!deskStandPoint) return;
    const bool arrived = WalkTo(*deskStandPoint, 0.35f, 0.1f);
    if (!once) {
        once = true;
        SetAnimatorBool("startWaking", true);
    }
    if (!arrived) return;
    SetAnimatorBool("startNodding", true);
    SetAnimatorBool("startWaking", false);
    dialogEnd = false;
    if (!once2) {
        once2 = true;
        Show(conversationBubble, true);
        if (IsVip(characterIndex)) Show(VIPUi, true);
        if (Rating::get) Rating::get->ShowRating();
        Show(customerUI, true);
    }
    if (conversationBubbleText)
        conversationBubbleText->text = std::string(AskingPhrase(characterIndex));
    if (PhraseIndex(characterIndex) == 2) Show(specialCharacterText, true);
}

// Opens the gift box panel, then idles until AfterSelectingGiftBox_NextButton sets
// showSecondDialog, which lets the thanks appear.
void CharacterAnimationControl::ReceivingPhase() {
    if (!once4) {
        once4 = true;
        Show(giftBoxUI, true);
    }
    if (!showSecondDialog) return;
    dialogStart = false;
    if (!once5) {
        once5 = true;
        Show(conversationBubble, true);
    }
    if (conversationBubbleText)
        conversationBubbleText->text = std::string(ThanksPhrase(characterIndex));
}

void CharacterAnimationControl::AfterSelectingGiftBox_NextButton() {
    Show(braceletImage, true);
    if (GiftBox::get) GiftBox::get->StartAnimation();
    StartCoroutine(React());
    Show(giftBoxUI, false);
    showSecondDialog = true;
}

// The draw is split into bands of 25: 49 gives boxSelected2 and 50 gives boxSelected3. The flag
// goes up only after 4 s, so the reaction has time to play before HandOver begins.
engine::Routine CharacterAnimationControl::React() {
    const int r = platform::Services::Get().random->Range(0, 100);
    const char* reaction = r < 25   ? "boxSelected1"
                           : r < 50 ? "boxSelected2"
                           : r < 75 ? "boxSelected3"
                                    : "boxSelected4";
    SetAnimatorBool(reaction, true);
    co_await engine::WaitForSeconds{4.0f};
    transferBoxtoHand = true;
}

// Repeats every frame, moving the box up to 0.2 closer to the hand, until less than 0.05 remains.
// The box is then placed exactly and parented to the customer, so that it travels along to the
// exit.
void CharacterAnimationControl::HandOver() {
    SetAnimatorBool("takeBox", true);
    if (!character || !handHoldPos || !giftBox) return;
    handHoldPos->SetParent(&character->transform(), true);
    engine::Transform& box = giftBox->transform();
    box.setPosition(engine::MoveTowards(box.position(), handHoldPos->position(), 0.2f));
    if (glm::length(box.position() - handHoldPos->position()) >= 0.05f) return;
    box.setPosition(handHoldPos->position());
    box.SetParent(&character->transform(), true);
    characterExit = true;
    transferBoxtoHand = false;
}

void CharacterAnimationControl::FaceExit() {
    if (character && exitPoint) character->transform().LookAt(exitPoint->position());
}

// Saves the new index and clears once and once2, so that AskingPhase can play its walk and open
// its bubble again for the next customer.
void CharacterAnimationControl::NextCustomerIndex() {
    ++characterIndex;
    platform::Prefs().SetInt(keys::CharacterIndex, characterIndex);
    once = false;
    once2 = false;
}

void CharacterAnimationControl::Leaving() {
    FaceExit();
    if (!once3) {
        once3 = true;
        Show(conversationBubble, false);
        // With dialogStart still set, AskingPhase would keep pulling the customer back to the desk
        // while this phase walks to the exit.
        dialogStart = false;
    }
    if (!exitPoint || !WalkTo(*exitPoint, 0.2f, 0.05f)) return;
    character3 = character;
    engine::Destroy(character3.get());
    // The waiting customer takes over at once, so later calls through character no longer reach
    // the one just destroyed.
    character = character2;
    characterExit = false;
    dialogEnd = false;
    NextCustomerIndex();
    if (!once6) {
        once6 = true;
        Show(customerUI, false);
        dialogStart = true;
    }
}

void CharacterAnimationControl::NoThanksVIP() {
    StartCoroutine(RefuseVip());
}

// Clears the panels and lets the refusal play for 3.5 s before the flag makes Update start the
// walk to the exit.
engine::Routine CharacterAnimationControl::RefuseVip() {
    Show(VIPUi, false);
    Show(customerUI, false);
    Show(conversationBubble, false);
    SetAnimatorBool("startNodding", false);
    SetAnimatorBool("nothanks", true);
    co_await engine::WaitForSeconds{3.5f};
    characterExitVIP = true;
}

// Unlike Leaving, this removes the waiting customer as well and creates the successor afresh at
// instanciatePoint.
void CharacterAnimationControl::LeavingAfterRefusal() {
    FaceExit();
    if (!once7) {
        once7 = true;
        Show(conversationBubble, false);
        Show(customerUI, false);
        dialogStart = false;
    }
    if (!exitPoint || !WalkTo(*exitPoint, 0.2f, 0.05f)) return;
    engine::Destroy(character.get());
    engine::Destroy(character2.get());
    // Must come before NextCustomerIndex, which raises characterIndex: leaving customer 4 creates
    // 5 here, and the index then becomes 5 too.
    if (instanciatePoint) character4 = CreateCustomer(characterIndex + 1, *instanciatePoint);
    character = character4;
    characterExitVIP = false;
    dialogEnd = false;
    Show(VIPUi, false);
    NextCustomerIndex();
    if (!once8) {
        once8 = true;
        Show(customerUI, false);
        // Hands control to AskingPhase, which walks the newcomer to the desk.
        dialogStart = true;
    }
}
