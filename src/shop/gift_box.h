// The gift box panel: eight wrappings, two bought with cash and five with videos.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class GiftBox : public engine::Behaviour {
  public:
    static inline engine::Ref<GiftBox> get;

    void Awake() override { get = this; }
    void UnlockGiftBox4Callback() {}
    void UnlockGiftBox5Callback() {}
    void UnlockGiftBox6Callback() {}
    void UnlockGiftBox7Callback() {}
    void UnlockGiftBox8Callback() {}
    void StartAnimation() {}
};
