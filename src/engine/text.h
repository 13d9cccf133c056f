// The interface's text label lives with the interface; this path stays for code that names it.
#pragma once
#include "engine/ui/text.h"
