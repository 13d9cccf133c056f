// Colours the finished twisted model from the threads tied to nails 1 and 3, so the dissolve at
// the end of twisting reveals a bracelet in the player's colours.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/texture.h"

class TransferThreadColor : public engine::Behaviour {
  public:
    static inline engine::Ref<TransferThreadColor> get;

    engine::Ref<engine::GameObject> nail1, nail2, nail3;
    engine::Ref<engine::GameObject> roap1, roap2, roap3;
    engine::Ref<engine::GameObject> knot1, knot2, knot3;
    engine::Ref<engine::GameObject> twoThreadMix, threethreadMix;
    bool is2Thread = false;
    engine::Vec4 col1{1.0f}, col2{1.0f}, col3{1.0f};
    engine::TexturePtr tex, tex2;

    void Awake() override { get = this; }

    engine::WireList ExpectedWires() const override;
    void Transfer();
};
