// Holds the six current spool colours (three per set) and paints every object that shows them:
// the spools, their laces in both looks and the lace wound on each spool.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"

class ThreadColor : public engine::Behaviour {
  public:
    static inline engine::Ref<ThreadColor> get;

    engine::Ref<engine::GameObject> button1, button2, button3, button4, button5, button6;
    engine::Ref<engine::GameObject> solidFakeThread1, solidFakeThread2, solidFakeThread3,
        solidFakeThread4, solidFakeThread5, solidFakeThread6;
    engine::Ref<engine::GameObject> ropeFakeThread1, ropeFakeThread2, ropeFakeThread3,
        ropeFakeThread4, ropeFakeThread5, ropeFakeThread6;
    engine::Ref<engine::GameObject> rollRope1, rollRope2, rollRope3, rollRope4, rollRope5,
        rollRope6;
    engine::Vec4 col1ForThread1{1.0f}, col2ForThread1{1.0f}, col3ForThread1{1.0f};
    engine::Vec4 col1ForThread2{1.0f}, col2ForThread2{1.0f}, col3ForThread2{1.0f};

    void Awake() override { get = this; }
    void Start() override { ChangeColour(); }

    void ChangeColour();
    engine::WireList ExpectedWires() const override;
};
