// A data holder kept on the thread holders; nothing reads or writes it.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class ThreadBoxProperties : public engine::Behaviour {
  public:
    static inline engine::Ref<ThreadBoxProperties> get;

    bool isMoving = false, isThread1 = false, isThread2 = false, isThread3 = false;

    void Awake() override { get = this; }
};
