// Starts the social platform's app-events SDK. While its own interface covers the game, game time
// stands still.
#pragma once
#include "engine/behaviour.h"

class SocialSdkInit : public engine::Behaviour {
  public:
    void Awake() override;

    static void OnInitComplete();
    static void OnHideGame(bool hidden);
};
