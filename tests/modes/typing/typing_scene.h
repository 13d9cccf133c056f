// Builders for the small scenes the typing mode's tests set up.
#pragma once
#include <memory>
#include <string>

#include "engine/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/material.h"
#include "modes/beads/beads_scene.h"
#include "modes/typing/keyboard_printing.h"

namespace typing_test {

using beads_test::Drawn;
using beads_test::Hidden;

// A particle effect that waits to be played.
inline engine::ParticleSystem* Effect(const std::string& name = "Effect") {
    auto* e = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
    e->playOnAwake = false;
    return e;
}

// A source with ten seconds of silence, so isPlaying tells whether it was played.
inline engine::AudioSource* Sounding(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(441000, 0);
    auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    return source;
}

// The material a bead slot shows, by name.
inline std::string MaterialOf(const engine::Ref<engine::GameObject>& o) {
    return o->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name;
}

// A keyboard with its eight hidden slots, each a child of `slotParent` when one is given, and all
// 52 materials named as their keys.
inline KeyboardPrinting* MakeKeyboard(engine::GameObject* slotParent = nullptr) {
    auto* keys = engine::GameObject::Create("Keyboard")->AddComponent<KeyboardPrinting>();
    for (int i = 0; i < KeyboardPrinting::kSlots; ++i) {
        engine::GameObject* slot = Hidden("Slot " + std::to_string(i));
        if (slotParent) slot->transform().SetParent(&slotParent->transform(), false);
        Drawn(slot, "blank");
        keys->printableBeads[i] = slot;
        keys->effect[i] = Effect();
    }
    for (const auto& key : KeyboardPrinting::Keys())
        keys->*key.look = std::make_shared<engine::Material>(std::string(key.material));
    keys->alphabetKeyboard = engine::GameObject::Create("Letters");
    keys->emojiKeyboard = Hidden("Emojis");
    keys->maxCharacter = Hidden("Limit");
    keys->nextShowOffButton = Hidden("Show off");
    return keys;
}

// Presses the key of each material in turn: "L", "Emoji7", ...
inline void Type(KeyboardPrinting& keys, std::initializer_list<std::string_view> materials) {
    for (std::string_view m : materials) (keys.*KeyboardPrinting::FindKey(m)->press)();
}

}  // namespace typing_test
