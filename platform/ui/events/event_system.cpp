#include "platform/ui/events/event_system.hpp"

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/ui/events/event_handlers.hpp"
#include "platform/ui/events/execute_events.hpp"

namespace platform::ui {
namespace {

// Every event system that was enabled at least once and is not destroyed, in enabling order.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

}  // namespace

EventSystem* EventSystem::Current() noexcept {
  const auto& systems = Systems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // A select or deselect handler that selects again would recurse.
  if (selecting_ || selected == selected_.Get()) return;
  selecting_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{selecting_};
  ExecuteEvents::Execute(selected_.Get(), &IDeselectHandler::OnDeselect);
  selected_ = selected;
  ExecuteEvents::Execute(selected, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  return module_.IsPointerOverGameObject(pointerId);
}

void EventSystem::OnEnable() {
  auto& systems = Systems();
  std::erase(systems, this);
  systems.push_back(this);
}

void EventSystem::OnDisable() {
  module_.Deactivate();
  SetSelectedGameObject(nullptr);
}

void EventSystem::OnDestroy() { std::erase(Systems(), this); }

void EventSystem::Update() {
  if (Current() != this) return;
  if (const input::Input* in = input::Input::TryCurrent()) module_.Process(*this, *in);
}

}  // namespace platform::ui
