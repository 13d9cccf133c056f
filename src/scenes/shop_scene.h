#pragma once
namespace scenes {
// The shop: the launch object, the opening move, the settings panel, the level picker and the
// shop's two ad services.
void BuildShopScene();
}  // namespace scenes
