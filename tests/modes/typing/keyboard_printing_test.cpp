// The letter keyboard: each key dresses the next slot with its own material, erase frees the last
// one, the limit of eight, the two pages, and the show-off button from three characters.
#include "modes/typing/keyboard_printing.h"

#include "support/game_fixture.h"
#include "typing_scene.h"

using engine::GameObject;
using testing_support::GameFixture;
using typing_test::MaterialOf;
using typing_test::Type;

namespace {

// Drives the keyboard component through its key methods, erase and page switches, then checks the
// word it builds in its bead slots. The fixture builds the scene with MakeKeyboard and steps once,
// so a test starts with an empty word and hidden slots. A press or an erase changes the index and
// the slots at once, while the show-off button follows only on a step, so tests of that button
// call Step() before they read it. Type() finds a key by its material name and calls its press
// method.
class KeyboardTest : public GameFixture {
  protected:
    KeyboardTest() {
        BuildScene([&] { keys = typing_test::MakeKeyboard(); });
        Step();
    }
    // Counts over all the slots without looking at letterCurrentIndex, so comparing the two
    // reveals a slot left shown or hidden against the index.
    int ShownSlots() {
        int shown = 0;
        for (const auto& slot : keys->printableBeads) shown += slot->activeSelf() ? 1 : 0;
        return shown;
    }
    KeyboardPrinting* keys = nullptr;
};

TEST(KeyboardKeys, FiftyTwoKeysInKeyboardOrderEachWithTheMaterialOfItsName) {
    const auto& all = KeyboardPrinting::Keys();
    std::string letters;
    for (int i = 0; i < 26; ++i) letters += all[i].material;
    EXPECT_EQ(letters, "QWERTYUIOPASDFGHJKLZXCVBNM");
    for (int i = 0; i < 26; ++i) EXPECT_EQ(all[26 + i].material, "Emoji" + std::to_string(i + 1));
    // Two keys that shared a look member would also share one material, and pressing either would
    // dress the slot alike.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].look == all[j].look) << all[i].material << " " << all[j].material;
    // The last key sits at 26 + 25 = 51. An unknown name gives null, which Type() would
    // dereference, so tests must type existing names.
    EXPECT_EQ(KeyboardPrinting::FindKey("Emoji26"), &all[51]);
    EXPECT_EQ(KeyboardPrinting::FindKey("Emoji27"), nullptr);
}

TEST_F(KeyboardTest, EachKeyShowsTheNextSlotWithItsMaterialAndPlaysItsEffect) {
    keys->TButton();
    EXPECT_EQ(keys->letterCurrentIndex, 1);
    EXPECT_TRUE(keys->printableBeads[0]->activeSelf());
    EXPECT_FALSE(keys->printableBeads[1]->activeSelf());
    EXPECT_EQ(MaterialOf(keys->printableBeads[0]), "T");
    EXPECT_TRUE(keys->effect[0]->isPlaying());
    EXPECT_FALSE(keys->effect[1]->isPlaying());
    keys->Emoji26Button();
    EXPECT_EQ(MaterialOf(keys->printableBeads[1]), "Emoji26");
}

// From 0 to 9 presses: the slots fill in order, the button follows the count at the next tick
// and the ninth press changes no slot but shows the limit.
TEST_F(KeyboardTest, PressesFromNoneToNineFillTheSlotsAndOfferTheShowOffFromThree) {
    const char* word[] = {"L", "O", "V", "E", "Emoji1", "Q", "M", "Emoji26"};
    for (int presses = 0; presses <= 9; ++presses) {
        SCOPED_TRACE(presses);
        // The ninth press would read word[8], past the end of the array, so it types "A". That
        // letter is not in the word, so a slot it overwrote would show in the last check.
        if (presses > 0) Type(*keys, {presses <= 8 ? word[presses - 1] : "A"});
        Step();
        EXPECT_EQ(keys->letterCurrentIndex, std::min(presses, 8));
        EXPECT_EQ(ShownSlots(), std::min(presses, 8));
        EXPECT_EQ(keys->nextShowOffButton->activeSelf(), presses >= 3);
        EXPECT_EQ(keys->maxCharacter->activeSelf(), presses == 9);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(MaterialOf(keys->printableBeads[i]), word[i]);
}

// Two keys landing in one tick type in the order they came; at seven characters the first takes
// the last slot and the second only shows the limit.
TEST_F(KeyboardTest, TwoKeysInOneTickTypeInOrderUpToTheLimit) {
    Type(*keys, {"M", "I"});
    Step();
    EXPECT_EQ(MaterialOf(keys->printableBeads[0]), "M");
    EXPECT_EQ(MaterialOf(keys->printableBeads[1]), "I");
    Type(*keys, {"A", "B", "C", "D", "E"});
    Step();
    Type(*keys, {"Emoji7", "Z"});
    Step();
    EXPECT_EQ(keys->letterCurrentIndex, 8);
    EXPECT_EQ(MaterialOf(keys->printableBeads[7]), "Emoji7");
    EXPECT_TRUE(keys->maxCharacter->activeSelf());
}

TEST_F(KeyboardTest, EraseOnAnEmptyWordDoesNothing) {
    keys->Erase();
    EXPECT_EQ(keys->letterCurrentIndex, 0);
    EXPECT_EQ(ShownSlots(), 0);
}

TEST_F(KeyboardTest, EraseAfterEightFreesTheLastSlotForOneMoreCharacter) {
    Type(*keys, {"A", "B", "C", "D", "E", "F", "G", "H"});
    keys->Erase();
    EXPECT_EQ(keys->letterCurrentIndex, 7);
    EXPECT_FALSE(keys->printableBeads[7]->activeSelf());
    EXPECT_EQ(MaterialOf(keys->printableBeads[7]), "H");  // kept until typed again
    // Slot 7 is free again, so the index goes from 7 back to 8 and no press is refused; that is
    // why the limit notice stays hidden.
    Type(*keys, {"Emoji3"});
    EXPECT_EQ(keys->letterCurrentIndex, 8);
    EXPECT_EQ(MaterialOf(keys->printableBeads[7]), "Emoji3");
    EXPECT_FALSE(keys->maxCharacter->activeSelf());
}

TEST_F(KeyboardTest, ErasingFromThreeToTwoHidesTheShowOffAtTheNextTick) {
    Type(*keys, {"A", "B", "C"});
    Step();
    EXPECT_TRUE(keys->nextShowOffButton->activeSelf());
    keys->Erase();
    // No tick has run since the erase, so the button still shows the state for three characters.
    EXPECT_TRUE(keys->nextShowOffButton->activeSelf());
    Step();
    EXPECT_FALSE(keys->nextShowOffButton->activeSelf());
}

TEST_F(KeyboardTest, SwitchingPagesKeepsTheWordAndMixesLettersAndEmojis) {
    Type(*keys, {"M"});
    keys->SwitchToEmoji();
    EXPECT_FALSE(keys->alphabetKeyboard->activeSelf());
    EXPECT_TRUE(keys->emojiKeyboard->activeSelf());
    Type(*keys, {"Emoji7"});
    keys->SwitchToAlphabets();
    EXPECT_TRUE(keys->alphabetKeyboard->activeSelf());
    EXPECT_FALSE(keys->emojiKeyboard->activeSelf());
    Type(*keys, {"A"});
    EXPECT_EQ(keys->letterCurrentIndex, 3);
    EXPECT_EQ(MaterialOf(keys->printableBeads[0]), "M");
    EXPECT_EQ(MaterialOf(keys->printableBeads[1]), "Emoji7");
    EXPECT_EQ(MaterialOf(keys->printableBeads[2]), "A");
}

}  // namespace
