/*
 * Initializes the shared analytics service once, from Start.
 */
#include "services/idfa_init.h"

#include "platform/services.h"

void IDFAInit::Start() {
    platform::Services::Get().analytics->Initialize();
}
