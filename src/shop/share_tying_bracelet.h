// The shop's share button for the bracelet just made.
#pragma once
#include <cstdint>
#include <string>

#include "engine/behaviour.h"

class ShareTyingBracelet : public engine::Behaviour {
  public:
    std::string shareFile;
    std::int32_t currentLevel = 0;

    void Start() override;
    void ShareBracelet();
};
