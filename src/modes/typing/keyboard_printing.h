// The typing step's keyboard: each key puts one letter or emoji bead on the thread, in the next
// hidden slot, dressed with the key's material. Two pages of keys, an erase key, a limit of eight
// characters, and a show-off button offered only while the word has at least three.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/material.h"
#include "engine/ref.h"

class KeyboardPrinting : public engine::Behaviour {
  public:
    static inline engine::Ref<KeyboardPrinting> get;
    static constexpr std::int32_t kSlots = 8;
    static constexpr std::int32_t kShortestWord = 3;

    std::array<engine::Ref<engine::GameObject>, kSlots> printableBeads;
    std::array<engine::Ref<engine::ParticleSystem>, kSlots> effect;
    std::int32_t letterCurrentIndex = 0;
    engine::MaterialPtr A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y,
        Z;
    engine::MaterialPtr Emoji1, Emoji2, Emoji3, Emoji4, Emoji5, Emoji6, Emoji7, Emoji8, Emoji9,
        Emoji10, Emoji11, Emoji12, Emoji13, Emoji14, Emoji15, Emoji16, Emoji17, Emoji18, Emoji19,
        Emoji20, Emoji21, Emoji22, Emoji23, Emoji24, Emoji25, Emoji26;
    engine::Ref<engine::GameObject> alphabetKeyboard, emojiKeyboard;
    engine::Ref<engine::GameObject> maxCharacter;
    engine::Ref<engine::GameObject> nextShowOffButton;

    // One key: its material's name, the operation it invokes and the material it uses.
    struct Key {
        std::string_view material;
        void (KeyboardPrinting::*press)();
        engine::MaterialPtr KeyboardPrinting::*look;
    };
    // The 52 keys in the keyboard's order: Q to P, A to L, Z to M, then Emoji1 to Emoji26.
    static const std::array<Key, 52>& Keys();
    // The key whose material has this name, or none.
    static const Key* FindKey(std::string_view material);

    void Awake() override { get = this; }
    void Update() override;
    engine::WireList ExpectedWires() const override;

    void QButton() { Print(Q); }
    void WButton() { Print(W); }
    void EButton() { Print(E); }
    void RButton() { Print(R); }
    void TButton() { Print(T); }
    void YButton() { Print(Y); }
    void UButton() { Print(U); }
    void IButton() { Print(I); }
    void OButton() { Print(O); }
    void PButton() { Print(P); }
    void AButton() { Print(A); }
    void SButton() { Print(S); }
    void DButton() { Print(D); }
    void FButton() { Print(F); }
    void GButton() { Print(G); }
    void HButton() { Print(H); }
    void JButton() { Print(J); }
    void KButton() { Print(K); }
    void LButton() { Print(L); }
    void ZButton() { Print(Z); }
    void XButton() { Print(X); }
    void CButton() { Print(C); }
    void VButton() { Print(V); }
    void BButton() { Print(B); }
    void NButton() { Print(N); }
    void MButton() { Print(M); }
    void Emoji1Button() { Print(Emoji1); }
    void Emoji2Button() { Print(Emoji2); }
    void Emoji3Button() { Print(Emoji3); }
    void Emoji4Button() { Print(Emoji4); }
    void Emoji5Button() { Print(Emoji5); }
    void Emoji6Button() { Print(Emoji6); }
    void Emoji7Button() { Print(Emoji7); }
    void Emoji8Button() { Print(Emoji8); }
    void Emoji9Button() { Print(Emoji9); }
    void Emoji10Button() { Print(Emoji10); }
    void Emoji11Button() { Print(Emoji11); }
    void Emoji12Button() { Print(Emoji12); }
    void Emoji13Button() { Print(Emoji13); }
    void Emoji14Button() { Print(Emoji14); }
    void Emoji15Button() { Print(Emoji15); }
    void Emoji16Button() { Print(Emoji16); }
    void Emoji17Button() { Print(Emoji17); }
    void Emoji18Button() { Print(Emoji18); }
    void Emoji19Button() { Print(Emoji19); }
    void Emoji20Button() { Print(Emoji20); }
    void Emoji21Button() { Print(Emoji21); }
    void Emoji22Button() { Print(Emoji22); }
    void Emoji23Button() { Print(Emoji23); }
    void Emoji24Button() { Print(Emoji24); }
    void Emoji25Button() { Print(Emoji25); }
    void Emoji26Button() { Print(Emoji26); }

    void Erase();
    void SwitchToEmoji();
    void SwitchToAlphabets();

  private:
    void Print(const engine::MaterialPtr& look);
};
