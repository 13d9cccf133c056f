// Customers asking, receiving, reacting, leaving and refusing the VIP offer; the rating prompt.
#include "engine/animator.h"
#include "engine/game_object.h"
#include "flow/game_start_once.h"
#include "flow/saved_keys.h"
#include "shop/character_animation_control.h"
#include "shop/rating.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

engine::Prefab CustomerTemplate(int index) {
    engine::Prefab p;
    p.name = "Customer" + std::to_string(index);
    // The name is captured by value, because the lambda runs after this function has returned and
    // its local prefab is gone.
    p.build = [name = p.name] {
        GameObject* o = GameObject::Create(name);
        auto* animator = o->AddComponent<engine::Animator>();
        animator->AddState("Idle");
        // The customer waiting at the door is expected to be in this state, so each template has
        // to offer it.
        animator->AddState("FoldingHand");
        return o;
    };
    return p;
}

class CustomersTest : public GameFixture {
  protected:
    // The launch object, already past its opening sequence unless told otherwise.
    void Launched(bool openingDone = true) {
        BuildScene([&] { launch = GameObject::Create("Launch")->AddComponent<GameStartOnce>(); });
        // The component is switched off so that it cannot run its own opening; the flag the shop
        // waits for is then set by hand.
        launch->setEnabled(false);
        launch->gameStartChanges = openingDone;
    }

    // A dialog value of 0 gives a customer who walks up and asks, and 1 gives one whose bracelet
    // is finished and who is about to choose a gift box. Both values are stored before the scene
    // is built because the shop reads them as it starts.
    CharacterAnimationControl* BuildShop(int characterIndex, int dialog) {
        SetPref(keys::CharacterIndex, characterIndex);
        SetPref(keys::Dialog, dialog);
        BuildScene([&] {
            c = GameObject::Create("Customers")->AddComponent<CharacterAnimationControl>();
            // Thirteen templates cover indices 0 to 12, so a stored index of 13 has no template of
            // its own.
            for (int i = 0; i < 13; ++i) c->characters.push_back(CustomerTemplate(i));
            c->instanciatePoint = &Spot("Door", Vec3(0, 0, 10))->transform();
            c->deskStandPoint = &Spot("Desk", Vec3(0, 0, 0))->transform();
            c->exitPoint = &Spot("Exit", Vec3(10, 0, 10))->transform();
            // The panels start hidden, so one that is visible later was shown by the shop itself.
            c->conversationBubble = Hidden("Bubble");
            c->conversationBubbleText = c->conversationBubble->AddComponent<engine::Text>();
            c->customerUI = Hidden("CustomerUI");
            c->giftBoxUI = Hidden("GiftBoxUI");
            c->VIPUi = Hidden("VIPUi");
            c->braceletImage = Hidden("BraceletImage");
            c->specialCharacterText = Hidden("Special");
            c->giftBox = Spot("GiftBox", Vec3(0, 1, -1));
            c->handHoldPos = &Spot("HandHold", Vec3(0, 1, 0.5f))->transform();
            rating = GameObject::Create("Rating")->AddComponent<Rating>();
            rating->ratingBox = Hidden("RatingBox");
        });
        Step();
        return c;
    }
    GameObject* Spot(const char* name, Vec3 at) {
        GameObject* o = GameObject::Create(name);
        o->transform().setPosition(at);
        return o;
    }
    GameObject* Hidden(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    bool AnimatorBool(const engine::Ref<GameObject>& customer, const char* name) {
        return customer->GetComponent<engine::Animator>()->GetBool(name);
    }
    bool Asking(std::string_view phrase) {
        return c->conversationBubble->activeSelf() && c->conversationBubbleText->text == phrase;
    }
    // Steps until the customer has asked, at most `seconds` of game time.
    bool UntilAsked(float seconds = 5.0f) {
        // Both conditions are needed: the panel has to be on screen and the dialog has to have
        // started.
        return StepUntil([&] { return c->customerUI->activeSelf() && c->dialogStart; }, seconds);
    }

    GameStartOnce* launch = nullptr;
    CharacterAnimationControl* c = nullptr;
    Rating* rating = nullptr;
};

TEST_F(CustomersTest, FirstLaunchCustomerZeroAsksWhileOneWaitsAtTheDoor) {
    Launched();
    BuildShop(0, 0);
    EXPECT_EQ(c->character->name, "Customer0");
    // The customer at the door is the next index, 0 + 1.
    EXPECT_EQ(c->character2->name, "Customer1");
    EXPECT_EQ(c->character2->GetComponent<engine::Animator>()->currentState(), "FoldingHand");
    ASSERT_TRUE(UntilAsked());
    EXPECT_TRUE(Asking("I need a charming \n bracelet for my \ngirlfriend?"));
    EXPECT_TRUE(AnimatorBool(c->character, "startNodding"));
    EXPECT_FALSE(c->VIPUi->activeSelf());
}

TEST_F(CustomersTest, NothingMovesBeforeTheOpeningSequenceEnds) {
    Launched(false);
    BuildShop(0, 0);
    // Halfway between the door at z = 10 and the desk at z = 0, any walking would change the
    // position.
    c->character->transform().setPosition(Vec3(0, 0, 5));
    Step(120);
    EXPECT_EQ(c->character->transform().position(), Vec3(0, 0, 5));
    EXPECT_FALSE(c->conversationBubble->activeSelf());
}

TEST_F(CustomersTest, AServedCustomerThanksReactsTakesTheBoxAndTheNextOneAsks) {
    Launched();
    BuildShop(4, 1);
    Step();
    // With dialog 1 the gift box panel opens without the customer asking first.
    EXPECT_TRUE(c->giftBoxUI->activeSelf());
    c->AfterSelectingGiftBox_NextButton();
    EXPECT_FALSE(c->giftBoxUI->activeSelf());
    EXPECT_TRUE(c->braceletImage->activeSelf());
    Step();
    EXPECT_TRUE(Asking("She\u2019s going to \n love it. Thanks!"));
    int reactions = 0;
    // Which of the four reactions plays is not fixed, so the test counts them and expects exactly
    // one.
    for (const char* r : {"boxSelected1", "boxSelected2", "boxSelected3", "boxSelected4"})
        reactions += AnimatorBool(c->character, r);
    EXPECT_EQ(reactions, 1);
    // The reaction gets its time: just before four seconds the box has not been handed over and
    // the customer has not set off.
    StepSeconds(3.9f);
    EXPECT_FALSE(c->transferBoxtoHand || c->characterExit);
    // The shop soon points character at the next customer, so the test keeps its own reference to
    // this one. The reference turns false once the object is destroyed.
    const engine::Ref<GameObject> served = c->character;
    ASSERT_TRUE(StepUntil([&] { return c->characterExit; }, 2.0f));
    // The box is now a child of the customer and therefore leaves the shop with them.
    EXPECT_EQ(c->giftBox->transform().parent(), &served->transform());
    // The stored index moves from 4 to 5 only when the served customer has left, and the one who
    // waited at the door then becomes the current one.
    ASSERT_TRUE(StepUntil([&] { return Pref(keys::CharacterIndex) == 5; }, 10.0f));
    Step();
    EXPECT_FALSE(served) << "the served customer is gone";
    EXPECT_EQ(c->character->name, "Customer5");
    ASSERT_TRUE(UntilAsked(10.0f));
    EXPECT_TRUE(Asking("Make me something \n unique!"));
    EXPECT_TRUE(c->VIPUi->activeSelf());
}

TEST_F(CustomersTest, RefusingTheVipOfferBringsInTheNextCustomerFromTheDoor) {
    Launched();
    BuildShop(5, 0);
    ASSERT_TRUE(UntilAsked());
    // The offer belongs to customer 5. The refusal below must close both the offer and the
    // ordinary customer panel.
    ASSERT_TRUE(c->VIPUi->activeSelf());
    c->NoThanksVIP();
    Step();
    EXPECT_FALSE(c->VIPUi->activeSelf() || c->customerUI->activeSelf());
    EXPECT_TRUE(AnimatorBool(c->character, "nothanks"));
    // The refusal animation has to play out before the customer turns to leave, so 3.4 s after the
    // press the exit has not begun.
    StepSeconds(3.4f);
    EXPECT_FALSE(c->characterExitVIP);
    ASSERT_TRUE(StepUntil([&] { return Pref(keys::CharacterIndex) == 6; }, 12.0f));
    Step();
    EXPECT_EQ(c->character->name, "Customer6");
    EXPECT_EQ(GameObject::Find("Customer5"), nullptr);
    // Customer 6 has to walk from the door and ask in the ordinary way, with no offer showing.
    ASSERT_TRUE(UntilAsked(10.0f));
    EXPECT_TRUE(Asking("Need a colorful \n bracelet for \n my best friend!"));
    EXPECT_FALSE(c->VIPUi->activeSelf());
}

TEST_F(CustomersTest, IndexAboveElevenIsShownAsCustomerZeroWithoutRewritingIt) {
    Launched();
    // 12 has a template and 13 has none, yet both must show customer 0 and leave the stored number
    // as it was.
    for (int stored : {12, 13}) {
        SCOPED_TRACE(stored);
        BuildShop(stored, 0);
        EXPECT_EQ(c->characterIndex, 0);
        EXPECT_EQ(c->character->name, "Customer0");
        EXPECT_EQ(Pref(keys::CharacterIndex), stored);
    }
}

TEST_F(CustomersTest, CustomerTwoShowsTheExtraTextAndCustomerTwelveIsNoVip) {
    Launched();
    BuildShop(2, 0);
    ASSERT_TRUE(UntilAsked());
    EXPECT_TRUE(c->specialCharacterText->activeSelf());
    // The phrases come from static functions, so they can be checked without building a shop.
    EXPECT_EQ(CharacterAnimationControl::AskingPhrase(12),
              CharacterAnimationControl::AskingPhrase(0));
    EXPECT_EQ(CharacterAnimationControl::ThanksPhrase(11), "This is totally \nmeant for me!");
}

TEST_F(CustomersTest, TheRatingPromptComesAtCustomerThreeThenFiveWhilePutOff) {
    Launched();
    BuildShop(3, 0);
    ASSERT_TRUE(UntilAsked());
    // The test has not called ShowRating yet: the shop opens the prompt itself as customer 3 asks.
    EXPECT_TRUE(rating->ratingBox->activeSelf());
    rating->NotNow();
    // A stored 2 means put off: index 3 stops prompting and index 5 takes over. A stored 1,
    // written when the store page is opened, ends the prompts.
    EXPECT_EQ(Pref(keys::RatingDone), 2);
    EXPECT_FALSE(rating->ratingBox->activeSelf());

    for (int index : {3, 5, 5}) {  // 3 again: no; 5, and 5 of the next cycle: yes
        SetPref(keys::CharacterIndex, index);
        rating->ShowRating();
        EXPECT_EQ(rating->ratingBox->activeSelf(), index == 5) << index;
        // The box is hidden by hand after each pass, so a prompt left over from the last index
        // cannot pass for a new one.
        rating->ratingBox->SetActive(false);
    }
    SetPref(keys::CharacterIndex, 5);
    rating->ShowRating();
    rating->OpenAppStore();
    EXPECT_EQ(Pref(keys::RatingDone), 1);
    ASSERT_EQ(doubles().linkOpener->Opened().size(), 1u);
    EXPECT_EQ(doubles().linkOpener->Opened()[0], testing_support::kStoreLink);
    // Both indices that could prompt before must now stay quiet.
    for (int index : {3, 5}) {
        SetPref(keys::CharacterIndex, index);
        rating->ShowRating();
        EXPECT_FALSE(rating->ratingBox->activeSelf());
    }
}

}  // namespace
