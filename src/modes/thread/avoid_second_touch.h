// An overlay that, while shown, swallows the touches meant for the other wool balls.
#pragma once
#include "engine/behaviour.h"

class AvoidSecondTouch : public engine::Behaviour {
  public:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
};
