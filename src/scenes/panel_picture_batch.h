// The rounded pictures of a scene's panels, painted on workers while the rest of the scene is
// built instead of one after another in its load frame. While a batch is open, a picture not yet
// kept is started on a worker, and its sprites get it when the batch closes, before anything is
// drawn; with no batch open a picture is painted at once. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "engine/texture.h"

namespace scenes::kit {

class PanelPictureBatch {
  public:
    PanelPictureBatch();
    ~PanelPictureBatch();  // the last one to close waits for the pictures it started
    PanelPictureBatch(const PanelPictureBatch&) = delete;
    PanelPictureBatch& operator=(const PanelPictureBatch&) = delete;

    // A sprite showing the picture kept under key, made by make the first time.
    static engine::SpritePtr Sprite(const std::string& key,
                                    const std::function<engine::TexturePtr()>& make);
};

}  // namespace scenes::kit
