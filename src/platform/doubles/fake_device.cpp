// Test double for device facts; everything lives in the header.
#include "platform/doubles/fake_device.h"
