// One picture frame of the showcase wall: shows the picture of the level it stands for and
// shares that level's share picture.
#pragma once
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/texture.h"

class FetchScreenshot : public engine::Behaviour {
  public:
    std::string file;
    std::string shareFile;
    engine::TexturePtr texture;
    std::int32_t level = 1;
    std::int32_t level2 = 16;
    std::int32_t currentLevel = 0;

    void Start() override;
    void ShareBracelet();
};
