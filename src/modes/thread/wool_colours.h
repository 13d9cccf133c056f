// Colours the wool balls of the strip for the day, or gives VIP customers the textured balls.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/ui/image.h"

struct ColorArray {
    std::vector<engine::Vec4> colourlist;
};

class WoolColours : public engine::Behaviour {
  public:
    static constexpr engine::Vec4 kVipBallColour{0.6784f, 0.6784f, 0.6784f, 1.0f};

    std::int32_t currentLevel = 0;
    std::int32_t characterIndex = 0;
    std::int32_t woolcount = 0;
    std::vector<ColorArray> levels;  // by day number; entry 0 is never used
    std::vector<engine::Ref<engine::GameObject>> wool;
    std::vector<engine::Ref<engine::Image>> woolSprite;
    std::vector<engine::TexturePtr> vipTexture;
    std::vector<engine::SpritePtr> vipTextureSprite;

    void Start() override;

    // The entry a day reads: days past the table take the day they repeat in the 20-to-25
    // cycle; -1 when the table has nothing to offer.
    static int LevelEntryFor(std::int32_t day, std::size_t tableSize);

  private:
    void ColourBall(std::size_t i, const ColorArray& entry, bool vip);
};
