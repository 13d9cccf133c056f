// Shows the picture of the bracelet made in the level just played.
#pragma once
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/texture.h"

class FetchBraceletMadeInLastLevel : public engine::Behaviour {
  public:
    std::string file;
    engine::TexturePtr texture;
    std::int32_t currentLevel = 0;

    void Start() override;
};
