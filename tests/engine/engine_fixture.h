// A fresh engine per test, a fixed frame time, and a behaviour that writes its lifecycle calls
// into a shared log, so tests read the order of calls as text.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"

namespace engine_test {

inline constexpr float kFrame = 0.02f;

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : engine_(std::in_place) {}
    // Objects write into the fixture's fields while they are torn down, so they go first.
    void TearDown() override { engine_.reset(); }

    engine::Engine& engine() { return *engine_; }
    void Step(int ticks = 1, float dt = kFrame) {
        for (int i = 0; i < ticks; ++i) engine_->Tick(dt);
    }

    std::vector<std::string> log;

  private:
    std::optional<engine::Engine> engine_;
};

// Logs "<label>.<Call>" for the lifecycle calls it is told to record.
class Recorder : public engine::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    std::string label = "r";
    bool recordFixed = false;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (recordFixed) Write("FixedUpdate");
    }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

  private:
    void Write(const char* call) {
        if (log) log->push_back(label + "." + call);
    }
};

// Adds a Recorder inside a build scope, so it is wired before it wakes.
inline Recorder* AddRecorder(engine::GameObject* object, std::vector<std::string>& log,
                             std::string label) {
    engine::BuildScope scope;
    auto* r = object->AddComponent<Recorder>();
    r->log = &log;
    r->label = std::move(label);
    return r;
}

}  // namespace engine_test
