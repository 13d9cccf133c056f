// Which of the three nails of the board this is; set in the scene, exactly one flag raised.
#pragma once
#include "engine/behaviour.h"

class NailsData : public engine::Behaviour {
  public:
    bool isNail1 = false, isNail2 = false, isNail3 = false;
};
