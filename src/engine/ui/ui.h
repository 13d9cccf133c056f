// The interface module: canvases, rect transforms, images, texts, buttons, sliders and the event
// system that drives them. Add a UiSystem to the engine; build elements with CreateUiObject.
#pragma once
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
