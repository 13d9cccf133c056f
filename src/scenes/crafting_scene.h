#pragma once
namespace scenes {
void BuildCraftingScene();
}  // namespace scenes
