// The plan steps played in the shop: ask, play:MODE, deliver:BOX, upgrade:NAME:cash|ad,
// showcase, offline:collect|double, rate:now|later, settings:..., vip:no.
#pragma once

namespace autoplay {

void RegisterShopSteps();

}  // namespace autoplay
