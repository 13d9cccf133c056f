// An overlay that, while shown, swallows the touches meant for the other wool balls.
#pragma once
#include "engine/behaviour.h"
#include "engine/ui/pointer_event_data.h"

class AvoidSecondTouch : public engine::Behaviour, public engine::PointerHandler {
  public:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
};
