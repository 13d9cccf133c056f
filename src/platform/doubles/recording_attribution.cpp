// Attribution double; everything lives in the header.
#include "platform/doubles/recording_attribution.h"
