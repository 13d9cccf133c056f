// One-shot haptics of nine kinds, numbered as the haptics package knows them, and transient haptics.
#pragma once

namespace platform {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

class Haptics {
public:
    virtual ~Haptics() = default;
    // The game never asks for a plain-vibration fallback or controller rumble.
    virtual void Play(HapticType type) = 0;
    virtual void PlayTransient(float intensity, float sharpness) = 0;
    virtual void StopAll(bool withControllerRumble) = 0;
    virtual void StopContinuous(bool withControllerRumble) = 0;
};

}  // namespace platform
