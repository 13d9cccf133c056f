#include "scenes/shop_furniture_look.h"

namespace scenes::shop {

void FurnitureLook::OnEnable() {
    if (built_ || !build) return;
    built_ = true;
    build(&transform());
    build = nullptr;  // what it captured is no longer needed
}

}  // namespace scenes::shop
