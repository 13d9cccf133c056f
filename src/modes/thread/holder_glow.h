// The soft marks on the ring where the item being carried can snap: the charm holders' marks show
// while a charm is carried, the sticker holders' while a sticker is, none otherwise. The marks are
// beside the holders, never inside them, since a holder's first child is the item it holds.
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"

class HolderGlow : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> charmGlows, stickerGlows;

    void Update() override;
};
