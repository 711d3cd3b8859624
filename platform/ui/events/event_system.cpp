/*
 * Keeps a runtime's list of event systems, hands input to the current one and holds its selection.
 * OnEnable puts a system at the back of the list, Of reads the back, and Update passes the
 * runtime's input to module_.Process only when this system is that one. Disabling leaves the list
 * alone, so a system leaves it for good only in OnDestroy.
 */
#include "platform/ui/events/event_system.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/events/event_handlers.hpp"
#include "platform/ui/events/execute_events.hpp"

namespace platform::ui {
namespace {

// Every event system of a runtime that was enabled at least once and is not destroyed, in
// enabling order.
struct EventSystems {
  std::vector<EventSystem*> list;
};

std::vector<EventSystem*>& Systems(const Component& c) {
  return c.GetRuntime().State<EventSystems>().list;
}

}  // namespace

EventSystem* EventSystem::Current() noexcept {
  const Runtime* runtime = Runtime::TryCurrent();
  return runtime ? Of(*runtime) : nullptr;
}

EventSystem* EventSystem::Of(const Runtime& runtime) noexcept {
  const EventSystems* systems = runtime.Find<EventSystems>();
  return systems && !systems->list.empty() ? systems->list.back() : nullptr;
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
  // Set between the two calls: deselect handlers still read the old object as selected, select
  // handlers already read the new one.
  selected_ = selected;
  ExecuteEvents::Execute(selected, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  return module_.IsPointerOverGameObject(pointerId);
}

void EventSystem::OnEnable() {
  auto& systems = Systems(*this);
  // Taken out first, so that enabling again moves the system to the back instead of listing it
  // twice.
  std::erase(systems, this);
  systems.push_back(this);
}

void EventSystem::OnDisable() {
  module_.Deactivate();
  SetSelectedGameObject(nullptr);
}

void EventSystem::OnDestroy() { std::erase(Systems(*this), this); }

void EventSystem::Update() {
  const Runtime& runtime = GetRuntime();
  if (Of(runtime) != this) return;
  if (const input::Input* in = input::Input::Of(runtime)) module_.Process(*this, *in);
}

}  // namespace platform::ui
