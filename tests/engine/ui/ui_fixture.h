// A fresh engine with the interface's event system, a 540 x 960 screen (canvas units are pixels
// on an overlay canvas there), helpers to build canvases and boxes, and a pointer handler that
// logs what it is sent.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/ui/ui.h"

namespace ui_test {

// The time step handed to every tick, fixed so that the tests do not depend on the real clock.
inline constexpr float kFrame = 0.02f;

// Logs "<label>.<Call>" and keeps the data of each call.
class PointerLog : public engine::Behaviour, public engine::PointerHandler {
  public:
    // Set by Listen. While it is null the calls are still kept in seen, just not written as text.
    std::vector<std::string>* log = nullptr;
    std::string label = "h";
    // Copies, one for each call, so a test can look back at an earlier step after the event data
    // has moved on.
    std::vector<engine::PointerEventData> seen;

    void OnPointerDown(engine::PointerEventData& d) override { Write("Down", d); }
    void OnDrag(engine::PointerEventData& d) override { Write("Drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Write("EndDrag", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Write("Up", d); }

  private:
    void Write(const char* call, const engine::PointerEventData& d) {
        seen.push_back(d);
        if (log) log->push_back(label + "." + call);
    }
};

// Holds the engine for one test. The pointer helpers queue an event and run one tick, so a test
// reads as a list of ticks, and the results are then taken from the log, the widgets or Collect.
class UiTest : public ::testing::Test {
  public:
    // The screen gets its size before the engine is made, since a test may have left another one
    // behind.
    UiTest() {
        engine::Screen::SetSize(540, 960);
        engine_.emplace();
        auto system = std::make_unique<engine::UiSystem>();
        // Taken before the system is moved into the engine, which owns it from then on. The
        // pointer is good until TearDown resets the engine.
        ui_ = system.get();
        engine_->AddSystem(std::move(system));
    }
    // The engine goes first and takes its systems along. The screen size is static, so it is put
    // back for the next test. An override has to call this one at its end.
    void TearDown() override {
        engine_.reset();
        engine::Screen::SetSize(540, 960);
    }

    engine::UiSystem& ui() { return *ui_; }
    void Step(int ticks = 1) {
        // Events queued beforehand are handed out in the first of these ticks; the others run
        // without new input.
        for (int i = 0; i < ticks; ++i) engine_->Tick(kFrame);
    }

    engine::Canvas* MakeCanvas(std::string name = "Canvas",
                               engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                               int sortingOrder = 0) {
        // The rect transform is added before the canvas, so the canvas finds it in place.
        auto* object = engine::GameObject::Create(std::move(name));
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A box at x, y (its bottom-left corner in the parent's rect) of w x h canvas units.
    static engine::RectTransform* Box(engine::Component* parent, std::string name, float x, float y,
                                      float w, float h) {
        engine::RectTransform* rt = engine::CreateUiObject(std::move(name), &parent->transform());
        // With both anchors and the pivot in the lower-left corner, anchoredPosition is the
        // distance between the two lower-left corners. As the anchors coincide, sizeDelta is the
        // full size.
        rt->anchorMin = rt->anchorMax = rt->pivot = engine::Vec2(0.0f);
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return rt;
    }
    static engine::Image* ImageBox(engine::Component* parent, std::string name, float x, float y,
                                   float w, float h) {
        return Box(parent, std::move(name), x, y, w, h)->gameObject().AddComponent<engine::Image>();
    }
    // All handlers write to the one log of the fixture, so the order of calls between different
    // elements can be checked. The label tells them apart.
    PointerLog* Listen(engine::Component* on, std::string label) {
        auto* h = on->gameObject().AddComponent<PointerLog>();
        h->log = &log;
        h->label = std::move(label);
        return h;
    }

    // Without angles the camera looks along +z, so it is usually placed at a negative z to see the
    // origin.
    static engine::Camera* MakeCamera(std::string name, engine::Vec3 at, engine::Vec3 euler = {}) {
        auto* object = engine::GameObject::Create(std::move(name));
        object->transform().setPosition(at);
        object->transform().setEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }

    // Only stores the event; nothing is delivered until the next tick. Use it directly to put
    // several events into one tick.
    static void Queue(engine::PointerEvent::Type type, engine::Vec2 at, int finger = 0) {
        engine::Input::Queue(engine::PointerEvent{type, at, finger});
    }
    void Press(engine::Vec2 at, int finger = 0) {
        Queue(engine::PointerEvent::Type::Down, at, finger);
        Step();
    }
    void MoveTo(engine::Vec2 at, int finger = 0) {
        Queue(engine::PointerEvent::Type::Move, at, finger);
        Step();
    }
    void Release(engine::Vec2 at, int finger = 0) {
        Queue(engine::PointerEvent::Type::Up, at, finger);
        Step();
    }
    // Takes two ticks, one for the press and one for the release.
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }

    // Gathers what would be drawn now, without running a tick. The layers are returned by value,
    // so copy a quad out of the result before the statement ends.
    std::vector<engine::QuadLayer> Collect() {
        std::vector<engine::QuadLayer> layers;
        ui_->CollectQuads(layers);
        return layers;
    }

    // Declared before the engine, so it outlives the handlers that point to it.
    std::vector<std::string> log;

  protected:
    // Optional, so that the constructor can set the screen first and TearDown can destroy the
    // engine at a chosen moment.
    std::optional<engine::Engine> engine_;
    engine::UiSystem* ui_ = nullptr;
};

}  // namespace ui_test
