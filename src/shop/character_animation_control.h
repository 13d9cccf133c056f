// The shop's customers: one at the counter asks for a bracelet, or receives the one just made,
// reacts, takes the wrapped box and leaves while the next steps up.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/text.h"

// Carries the state of the customer sequence in public flags and references, with Start and Update
// as the engine's entry points. The private steps divide a visit into asking, receiving, handing
// over and leaving, with a separate way out after a refusal. React and RefuseVip are coroutines,
// so their work can stretch over several ticks while Update goes on.
class CharacterAnimationControl : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> instanciatePoint;
    // At least 13 templates means indexes 0 to 12 can be used; operator[] on a vector does not
    // check a larger one.
    std::vector<engine::Prefab> characters;  // customer templates by index, at least 13
    engine::Ref<engine::Transform> deskStandPoint;
    engine::Ref<engine::Transform> exitPoint;
    bool once = false, once2 = false, once3 = false, once4 = false, once5 = false, once6 = false,
         once7 = false, once8 = false;
    std::int32_t characterIndex = 0;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> character2;
    engine::Ref<engine::GameObject> character3;
    engine::Ref<engine::GameObject> character4;
    bool dialogStart = false;
    bool dialogEnd = false;
    engine::Ref<engine::GameObject> conversationBubble;
    engine::Ref<engine::Text> conversationBubbleText;
    engine::Ref<engine::GameObject> customerUI;
    engine::Ref<engine::GameObject> giftBoxUI;
    engine::Ref<engine::GameObject> VIPUi;
    float distance = 0.0f;
    engine::Ref<engine::GameObject> giftBox;
    engine::Ref<engine::Transform> handHoldPos;
    engine::Ref<engine::GameObject> braceletImage;
    bool characterExit = false, characterExitVIP = false, transferBoxtoHand = false,
         showSecondDialog = false;
    engine::Ref<engine::GameObject> specialCharacterText;

    void Start() override;
    void Update() override;

    void AfterSelectingGiftBox_NextButton();
    void NoThanksVIP();

    // A string_view does not own its characters, so both phrase lookups must return text that
    // outlives the call, such as literals, and not a local string.
    static std::string_view AskingPhrase(std::int32_t index);
    static std::string_view ThanksPhrase(std::int32_t index);

  private:
    engine::GameObject* CreateCustomer(std::int32_t index, const engine::Transform& at);
    // CustomerPoseDriver reads takeBox, nothanks, startNodding and boxSelected1 to boxSelected4; a
    // name spelt differently would not reach it.
    void SetAnimatorBool(std::string_view name, bool value);
    void AskingPhase();
    void ReceivingPhase();
    void HandOver();
    void Leaving();
    void LeavingAfterRefusal();
    bool WalkTo(const engine::Transform& spot, float step, float arrival);
    void FaceExit();
    void NextCustomerIndex();
    engine::Routine React();
    engine::Routine RefuseVip();
};
