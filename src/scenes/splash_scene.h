#pragma once
namespace scenes {
// The splash screen; its animation's last event hands over to the shop.
void BuildSplashScene();
}  // namespace scenes
