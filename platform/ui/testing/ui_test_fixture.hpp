#pragma once

// Test support: a frame loop, an engine, input and a screen, with helpers that build UI objects.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/graphic_raycaster.hpp"
#include "platform/ui/events/event_system.hpp"

namespace platform::ui::testing {

class UiTest : public ::testing::Test {
 protected:
  void Frame() { loop.Step(TestLoop::kFrame); }

  GameObject& Make(std::string name, Transform* parent = nullptr) {
    return engine.CreateGameObject(std::move(name), parent, TransformKind::Rect);
  }
  GameObject& Make(std::string name, GameObject& parent) {
    return Make(std::move(name), &parent.GetTransform());
  }
  static RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.GetTransform());
  }

  // A screen canvas that takes pointers.
  GameObject& MakeCanvas(std::string name = "Canvas") {
    GameObject& canvas = Make(std::move(name));
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    return canvas;
  }
  EventSystem& MakeEventSystem() {
    return engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  }

  // A child covering `area` of its parent, measured from the parent's lower left corner.
  GameObject& MakeAt(std::string name, GameObject& parent, Rect area) {
    GameObject& o = Make(std::move(name), parent);
    RectTransform& r = RectOf(o);
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta(area.Size());
    r.SetAnchoredPosition(area.Position());
    return o;
  }

  // A press and release of finger 0 at `at`, with the frames they take.
  void Tap(Vector2 at) {
    input.BeginTouch(0, at);
    input.EndTouch(0);
    Frame();
    Frame();
  }

  TestLoop loop;
  Engine engine{loop};
  input::Input input{loop};
  input::Screen screen{1080, 1920};
};

}  // namespace platform::ui::testing
