#pragma once
namespace scenes {
// The shop: a warm little room seen from behind the counter, the customers, the furniture and
// its upgrade view, the showcase wall, every panel of the shop and the launch object.
void BuildShopScene();
// Starts painting the shop's patterns on a worker, so its first frame finds them made.
void PrepareShopTextures();
}  // namespace scenes
