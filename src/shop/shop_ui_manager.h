// The mode selection panel: enters a crafting mode, or opens a locked one through a video.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class ShopUIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<ShopUIManager> instance;

    void Awake() override { instance = this; }
    void Beads() {}
    void Popit() {}
    void Scoobie() {}
    void Pearl() {}
    void Typing() {}
    void VIPThread() {}
};
