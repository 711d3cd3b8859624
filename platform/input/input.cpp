/*
 * Turns a queue of fed events into state that stays fixed for a frame. The feeding methods only
 * append to pending_; once per frame BeginFrame ages the previous state, applies events from the
 * front until one has to wait, and then derives the simulated mouse from the resulting touches.
 * Apply and its helpers decide whether an event fits into this frame, using the phases and the
 * down and up flags as the record of what has already changed.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::input {
namespace {

bool Finished(const Touch& t) {
  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtons; }

}  // namespace

Input::Input(FrameLoop& loop) : Input(Runtime::Of(loop)) {}

Input::Input(Runtime& runtime) : runtime_(runtime), loop_(runtime.Loop()) {
  runtime_.Attach(*this);
  // Starting capacities, not limits.
  touches_.reserve(10);
  pending_.reserve(16);
  system_ = loop_.AddSystem(FramePhase::EarlyUpdate, [this] { BeginFrame(); });
}

Input::~Input() {
  // The system's callback captures this, so it has to go before the object does.
  loop_.RemoveSystem(system_);
  runtime_.Detach(*this);
}

Input& Input::Current() {
  Input* input = TryCurrent();
  if (!input) throw std::logic_error("No input is running");
  return *input;
}

Input* Input::TryCurrent() noexcept {
  const Runtime* runtime = Runtime::TryCurrent();
  return runtime ? Of(*runtime) : nullptr;
}

const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    throw std::out_of_range("GetTouch: index " + std::to_string(index) + " is out of range");
  }
  return touches_[static_cast<std::size_t>(index)];
}

// The range check comes first because it guards the array access; the same holds for the two
// methods below.
bool Input::GetMouseButton(int button) const noexcept {
  return ValidButton(button) && mouse_[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) const noexcept {
  return ValidButton(button) && mouse_[static_cast<std::size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) const noexcept {
  return ValidButton(button) && mouse_[static_cast<std::size_t>(button)].up;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
  Feed(Kind::BeginTouch, fingerId, position);
}
void Input::MoveTouch(int fingerId, Vector2 position) { Feed(Kind::MoveTouch, fingerId, position); }
void Input::EndTouch(int fingerId) { Feed(Kind::EndTouch, fingerId); }
void Input::CancelTouch(int fingerId) { Feed(Kind::CancelTouch, fingerId); }
void Input::PressMouseButton(int button) {
  // Apply indexes mouse_ without a check, so a button out of range is dropped before it is queued.
  if (ValidButton(button)) Feed(Kind::PressButton, button);
}
void Input::ReleaseMouseButton(int button) {
  if (ValidButton(button)) Feed(Kind::ReleaseButton, button);
}
void Input::MoveMouse(Vector2 position) { Feed(Kind::MoveMouse, 0, position); }
void Input::PressKey(KeyCode key) { Feed(Kind::PressKey, static_cast<int>(key)); }
void Input::ReleaseKey(KeyCode key) { Feed(Kind::ReleaseKey, static_cast<int>(key)); }
void Input::TypeText(std::string_view text) {
  if (text.empty()) return;
  // The event stores a range of pendingText_ instead of its own string: typing "ab" and then "c"
  // queues the ranges 0, 2 and 2, 1.
  pending_.push_back(Event{Kind::Text, 0, {}, pendingText_.size(), text.size(), {}});
  pendingText_.append(text);
}

void Input::Scroll(Vector2 position, Vector2 delta) {
  pending_.push_back(Event{Kind::Scroll, 0, position, 0, 0, delta});
}

// Clearing the one-frame marks has to come before the queue is applied. It removes each reason an
// event can have to wait, so the front event is always accepted and the queue cannot get stuck.
void Input::BeginFrame() {
  // Last frame's finished touches leave; the others stand still until a move says otherwise.
  std::erase_if(touches_, Finished);
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (ButtonState& b : mouse_) b.down = b.up = false;
  for (ButtonState& k : keys_) k.down = k.up = false;
  inputString_.clear();
  scrollDelta_ = {};

  // Stops at the first refusal, even if later events concern other keys or touches. Press,
  // release, press of one key thus takes three frames, one change in each.
  std::size_t applied = 0;
  while (applied < pending_.size() && Apply(pending_[applied])) ++applied;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
  // Events still waiting hold offsets into this text, so it may be cleared only when none is left.
  if (pending_.empty()) pendingText_.clear();
  SimulateMouse();
}

bool Input::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::BeginTouch: {
      // If the same finger ended in this frame, the new touch waits until the finished one has
      // been removed. This keeps at most one entry per finger id.
      if (const Touch* t = FindTouch(e.id)) return !Finished(*t);  // a finger down stays down
      touches_.push_back(Touch{e.id, e.position, {}, TouchPhase::Began});
      return true;
    }
    case Kind::MoveTouch: {
      Touch* t = FindTouch(e.id);
      if (!t || Finished(*t)) return true;
      // Began outlasts a move in the same frame, so a reader does not miss the start of the touch.
      if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      // Added up, because several moves may fall into one frame: from (5, 0) to (8, 1) to (10, 4)
      // gives (5, 4).
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      return true;
    }
    case Kind::EndTouch:
    case Kind::CancelTouch: {
      Touch* t = FindTouch(e.id);
      if (!t || Finished(*t)) return true;
      // The touch must be seen as Began for one frame before it can finish.
      if (t->phase == TouchPhase::Began) return false;
      t->phase = e.kind == Kind::EndTouch ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
    case Kind::PressButton:
      // Set only by fed mouse events and not reset afterwards; SimulateMouse leaves it alone.
      mousePresent_ = true;
      return Press(mouse_[static_cast<std::size_t>(e.id)]);
    case Kind::ReleaseButton:
      mousePresent_ = true;
      return Release(mouse_[static_cast<std::size_t>(e.id)]);
    case Kind::MoveMouse:
      mousePresent_ = true;
      mousePosition_ = e.position;
      return true;
    case Kind::PressKey:
      return Press(keys_[static_cast<std::size_t>(e.id)]);
    case Kind::ReleaseKey:
      return Release(keys_[static_cast<std::size_t>(e.id)]);
    case Kind::Text:
      inputString_.append(pendingText_, e.textStart, e.textLength);
      return true;
    case Kind::Scroll:
      scrollDelta_ += e.delta;
      scrollPosition_ = e.position;
      return true;
  }
  return true;
}

// A press waits if the button went up in this frame. If it is already held, the press is used up
// without a second down, so repeated presses have no effect.
bool Input::Press(ButtonState& state) {
  if (state.up) return false;
  if (state.held) return true;
  state.held = state.down = true;
  return true;
}

// The mirror of Press: a release waits behind a down of this frame, and releasing a button that is
// not held is used up without effect.
bool Input::Release(ButtonState& state) {
  if (state.down) return false;
  if (!state.held) return true;
  state.held = false;
  state.up = true;
  return true;
}

Touch* Input::FindTouch(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

// Button 0 is down while any finger is, and the mouse follows the first finger.
void Input::SimulateMouse() {
  if (!simulateMouse_) return;
  const bool down =
      std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return !Finished(t); });
  // A finished touch is still listed in its last frame, so the mouse is at the lifting point when
  // the button goes up.
  if (!touches_.empty()) mousePosition_ = touches_.front().position;
  ButtonState& button = mouse_[0];
  // Only a change between no finger and some finger makes an edge. If one finger lifts while
  // another lands in the same frame, the button stays held with neither down nor up.
  if (down && !simulatedDown_) {
    button.held = button.down = true;
  } else if (!down && simulatedDown_) {
    button.held = false;
    button.up = true;
  }
  simulatedDown_ = down;
}

}  // namespace platform::input
