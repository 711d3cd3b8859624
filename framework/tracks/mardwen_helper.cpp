/*
 * Drives a director by hand once its time scale has left 1, and reports the director's time to
 * listeners. Update moves and evaluates the director first, so listeners get the new time.
 * Listeners may add or remove entries while being called, which is why removal has two paths.
 */
#include "framework/tracks/mardwen_helper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace framework {

void MardwenHelper::Awake() {
  mardwen = GetComponent<platform::media::Director>();
  registeredActions_.clear();
  timeScale_ = 1;
}

void MardwenHelper::SetTimeScale(float value) {
  timeScale_ = value;
  // 1.0005 counts as 1 and leaves the update mode alone. The value is stored either way, but
  // Update uses it only in manual mode.
  if (std::fabs(value - 1.0f) > 0.001f && mardwen) {
    mardwen->SetUpdateMode(platform::media::DirectorUpdateMode::Manual);
  }
}

void MardwenHelper::AddOnUpdate(const void* owner, std::function<void(double)> action) {
  if (action) registeredActions_.push_back({owner, std::move(action)});
}

void MardwenHelper::RemoveOnUpdate(const void* owner) {
  // Takes out one entry per call, the owner's oldest; emptied entries are skipped.
  auto it =
      std::find_if(registeredActions_.begin(), registeredActions_.end(),
                   [owner](const RegisteredAction& a) { return a.owner == owner && a.action; });
  if (it == registeredActions_.end()) return;
  // Erasing now would shift the entries that Update is indexing, so the entry is only emptied and
  // swept out after the loop.
  if (notifying_) {
    it->owner = nullptr;
    it->action = nullptr;
    removedWhileNotifying_ = true;
  } else {
    registeredActions_.erase(it);
  }
}

void MardwenHelper::Update() {
  platform::media::Director* director = mardwen.Get();
  if (director == nullptr) return;
  if (director->UpdateMode() == platform::media::DirectorUpdateMode::Manual) {
    // At scale 2, a frame of 0.1 s moves the director by 0.2 s.
    director->SetTime(director->Time() +
                      GetGameObject().GetEngine().Loop().DeltaTime() * timeScale_);
    director->Evaluate();
  }
  struct Notifying {
    MardwenHelper& self;
    explicit Notifying(MardwenHelper& s) : self(s) { self.notifying_ = true; }
    // As a destructor it also runs when a listener throws, so the notifying flag cannot stay set.
    ~Notifying() {
      self.notifying_ = false;
      if (!self.removedWhileNotifying_) return;
      self.removedWhileNotifying_ = false;
      std::erase_if(self.registeredActions_, [](const RegisteredAction& a) { return !a.action; });
    }
  } notifying(*this);
  // Fixed before the loop, so a listener added during the calls is first called on the next frame.
  const std::size_t count = registeredActions_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (registeredActions_[i].action) registeredActions_[i].action(director->Time());
  }
}

}  // namespace framework
