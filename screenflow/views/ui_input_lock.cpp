/*
 * Counts the locks held on each event system in a table kept in the runtime's state. Acquire() and
 * Release() switch the event system only when its count leaves or returns to zero. Each
 * UIInputLock remembers whether it holds a share, so it gives back at most one for each one taken.
 */
#include "screenflow/views/ui_input_lock.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/runtime.hpp"

namespace screenflow {
namespace {

struct Holders {
  platform::Ref<platform::ui::EventSystem> eventSystem;
  int count = 0;
};

// Per runtime; few event systems ever exist; entries of destroyed ones are dropped as they are
// met.
struct HolderTable {
  std::vector<Holders> entries;
};

std::vector<Holders>& Table(const platform::ui::EventSystem& eventSystem) {
  return eventSystem.GetRuntime().State<HolderTable>().entries;
}

// The returned pointer leads into the vector, so it is valid only until the table next changes,
// and another Find() may erase entries.
Holders* Find(const platform::ui::EventSystem& eventSystem) {
  auto& table = Table(eventSystem);
  std::erase_if(table, [](const Holders& h) { return !h.eventSystem; });
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const Holders& h) { return h.eventSystem.Get() == &eventSystem; });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace

UIInputLock::UIInputLock(UIInputLock&& other) noexcept
    : eventSystem_(std::move(other.eventSystem_)), held_(std::exchange(other.held_, false)) {}

UIInputLock& UIInputLock::operator=(UIInputLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is given back first; otherwise its share would stay counted with no
    // owner.
    Release();
    eventSystem_ = std::move(other.eventSystem_);
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

void UIInputLock::Acquire(platform::ui::EventSystem& eventSystem) {
  Release();
  Holders* holders = Find(eventSystem);
  if (holders == nullptr) {
    // The entry starts at 0 and the shared increment below makes it 1, so a new entry also takes
    // the path that disables the event system.
    Table(eventSystem).push_back({platform::Ref<platform::ui::EventSystem>(eventSystem), 0});
    holders = &Table(eventSystem).back();
  }
  if (holders->count++ == 0) eventSystem.SetEnabled(false);
  eventSystem_ = eventSystem;
  held_ = true;
}

void UIInputLock::Release() {
  // Clearing the flag first makes a repeated call, or one on a moved-from lock, do nothing.
  if (!std::exchange(held_, false)) return;
  platform::ui::EventSystem* eventSystem = eventSystem_.Get();
  eventSystem_ = nullptr;
  if (eventSystem == nullptr) return;  // gone: its entry is dropped on the next lookup
  Holders* holders = Find(*eventSystem);
  if (holders == nullptr || --holders->count > 0) return;
  eventSystem->SetEnabled(true);
  std::erase_if(Table(*eventSystem), [](const Holders& h) { return h.count <= 0; });
}

int UIInputLock::HoldersOf(const platform::ui::EventSystem& eventSystem) {
  const Holders* holders = Find(eventSystem);
  return holders == nullptr ? 0 : holders->count;
}

}  // namespace screenflow
