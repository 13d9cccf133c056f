/*
 * Turns key presses into beads on the thread. Each key's method hands its material to Print, which
 * fills the slot at letterCurrentIndex and advances it; Erase steps back by one. That index is
 * both the next free slot and the length of the word, and Update uses it to offer the show-off
 * button. The key table ties each material name to its press method and its material field.
 */
#include "modes/typing/keyboard_printing.h"

#include "engine/mesh_renderer.h"
#include "modes/thread/thread_objects.h"

using thread_mode::Show;

namespace {
using K = KeyboardPrinting;
// Builds a row from one token: Q gives the name "Q", the method QButton and the field Q, so a new
// key needs both members under matching names.
#define LOOMIQUE_KEY(name)                \
    K::Key {                              \
#name, &K::name##Button, &K::name \
    }

// The size must match the number of rows: with fewer, the remaining keys would hold null member
// pointers, which ExpectedWires goes on to use.
const std::array<K::Key, 52> kKeys = {
    LOOMIQUE_KEY(Q),       LOOMIQUE_KEY(W),       LOOMIQUE_KEY(E),       LOOMIQUE_KEY(R),
    LOOMIQUE_KEY(T),       LOOMIQUE_KEY(Y),       LOOMIQUE_KEY(U),       LOOMIQUE_KEY(I),
    LOOMIQUE_KEY(O),       LOOMIQUE_KEY(P),       LOOMIQUE_KEY(A),       LOOMIQUE_KEY(S),
    LOOMIQUE_KEY(D),       LOOMIQUE_KEY(F),       LOOMIQUE_KEY(G),       LOOMIQUE_KEY(H),
    LOOMIQUE_KEY(J),       LOOMIQUE_KEY(K),       LOOMIQUE_KEY(L),       LOOMIQUE_KEY(Z),
    LOOMIQUE_KEY(X),       LOOMIQUE_KEY(C),       LOOMIQUE_KEY(V),       LOOMIQUE_KEY(B),
    LOOMIQUE_KEY(N),       LOOMIQUE_KEY(M),       LOOMIQUE_KEY(Emoji1),  LOOMIQUE_KEY(Emoji2),
    LOOMIQUE_KEY(Emoji3),  LOOMIQUE_KEY(Emoji4),  LOOMIQUE_KEY(Emoji5),  LOOMIQUE_KEY(Emoji6),
    LOOMIQUE_KEY(Emoji7),  LOOMIQUE_KEY(Emoji8),  LOOMIQUE_KEY(Emoji9),  LOOMIQUE_KEY(Emoji10),
    LOOMIQUE_KEY(Emoji11), LOOMIQUE_KEY(Emoji12), LOOMIQUE_KEY(Emoji13), LOOMIQUE_KEY(Emoji14),
    LOOMIQUE_KEY(Emoji15), LOOMIQUE_KEY(Emoji16), LOOMIQUE_KEY(Emoji17), LOOMIQUE_KEY(Emoji18),
    LOOMIQUE_KEY(Emoji19), LOOMIQUE_KEY(Emoji20), LOOMIQUE_KEY(Emoji21), LOOMIQUE_KEY(Emoji22),
    LOOMIQUE_KEY(Emoji23), LOOMIQUE_KEY(Emoji24), LOOMIQUE_KEY(Emoji25), LOOMIQUE_KEY(Emoji26)};
#undef LOOMIQUE_KEY
}  // namespace

const std::array<KeyboardPrinting::Key, 52>& KeyboardPrinting::Keys() {
    return kKeys;
}

// Exact, case-sensitive match; the pointer leads into the static table, so the caller must not
// free it.
const KeyboardPrinting::Key* KeyboardPrinting::FindKey(std::string_view material) {
    for (const Key& key : kKeys)
        if (key.material == material) return &key;
    return nullptr;
}

void KeyboardPrinting::Print(const engine::MaterialPtr& look) {
    const std::int32_t i = letterCurrentIndex;
    // Slots 0 to 7 take beads. A ninth press finds the index at 8, shows the notice and changes
    // nothing else.
    if (i > kSlots - 1) {
        Show(maxCharacter, true);
        return;
    }
    thread_mode::Play(effect[i]);
    const auto& slot = printableBeads[i];
    Show(slot, true);
    if (auto* renderer = thread_mode::RendererOf(slot)) renderer->setSharedMaterial(look);
    ++letterCurrentIndex;
}

// The slot keeps its material until a key types into it again.
void KeyboardPrinting::Erase() {
    if (letterCurrentIndex <= 0) return;
    // The last bead sits one below the index. Erasing from a word of three hides slot 2 and leaves
    // a length of 2, so the next Update withdraws the show-off button.
    Show(printableBeads[letterCurrentIndex - 1], false);
    --letterCurrentIndex;
}

void KeyboardPrinting::SwitchToEmoji() {
    Show(alphabetKeyboard, false);
    Show(emojiKeyboard, true);
}

void KeyboardPrinting::SwitchToAlphabets() {
    Show(emojiKeyboard, false);
    Show(alphabetKeyboard, true);
}

void KeyboardPrinting::Update() {
    Show(nextShowOffButton, letterCurrentIndex >= kShortestWord);
}

engine::WireList KeyboardPrinting::ExpectedWires() const {
    engine::WireList wires = {LOOMIQUE_WIRE(alphabetKeyboard), LOOMIQUE_WIRE(emojiKeyboard),
                              LOOMIQUE_WIRE(maxCharacter), LOOMIQUE_WIRE(nextShowOffButton)};
    for (const auto& slot : printableBeads) wires.push_back({"printableBeads", bool(slot)});
    for (const auto& e : effect) wires.push_back({"effect", bool(e)});
    // look is a pointer to member, so it is applied to this object to test its own material.
    for (const Key& key : kKeys) wires.push_back({key.material, bool(this->*key.look)});
    return wires;
}
