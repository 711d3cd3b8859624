#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/task.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/events/ui_event.hpp"
#include "screenflow/views/i_screen_view.hpp"

namespace screenflow::testkit {

// What the test views and presenters did, in order ("open HomeView", "bind Home", ...).
inline std::vector<std::string> journal;

// A screen view for tests: it writes its calls to the journal and, while `holdAnimations` is
// set, its intros and outros wait until ReleaseAnimations().
class ScriptedView : public platform::Component, public IScreenView {
 public:
  static inline bool holdAnimations = false;

  platform::RectTransform* RectTransform() const override {
    return dynamic_cast<platform::RectTransform*>(&GetTransform());
  }
  bool IsReadyToUse() const override { return ready_; }
  platform::Task<> Open() override {
    visible = true;
    journal.push_back("intro " + Name());
    if (holdAnimations) co_await Hold();
    journal.push_back("opened " + Name());
  }
  platform::Task<> Close() override {
    journal.push_back("outro " + Name());
    if (holdAnimations) co_await Hold();
    visible = false;
    journal.push_back("closed " + Name());
  }
  void Hide() override {
    visible = false;
    journal.push_back("hide " + Name());
  }
  platform::ui::UIEvent<>& ViewDidDestroy() override { return viewDidDestroy_; }

  void Awake() override { ready_ = true; }
  void OnDestroy() override { viewDidDestroy_.Invoke(); }

  // Ends the animations waiting, oldest first.
  static void ReleaseAnimations() {
    while (!pending_.empty()) {
      auto source = std::move(pending_.front());
      pending_.pop_front();
      source.TrySetResult();
    }
  }
  static void Reset() {
    holdAnimations = false;
    pending_.clear();
    journal.clear();
  }

  bool visible = false;

 private:
  static platform::Task<> Hold() {
    pending_.emplace_back();
    return pending_.back().GetTask();
  }

  static inline std::deque<platform::TaskCompletionSource<>> pending_;
  platform::ui::UIEvent<> viewDidDestroy_;
  bool ready_ = false;
};

}  // namespace screenflow::testkit
