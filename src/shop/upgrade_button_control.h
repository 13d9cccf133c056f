// One furniture upgrade button: buys the next look of its piece for cash or a video.
#pragma once
#include <string>

#include "engine/behaviour.h"

class UpgradeButtonControl : public engine::Behaviour {
  public:
    std::string upgradeName;  // the furniture's key, e.g. "Shelf"

    // The video for this piece was watched: applies one upgrade step.
    void UpgradeWithAdsCallBack() {}
};
