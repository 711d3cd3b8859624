/*
 * Keeps a bounded list of calls behind one mutex and hands out copies, so a result stays valid
 * while other threads record or clear.
 */
#include "platform/sdk/call_journal.hpp"

namespace platform::sdk {

void CallJournal::Record(std::string name, Json args) {
  std::lock_guard lock(mutex_);
  // Without this exit an empty list would count as full below and pop_front would run on an empty
  // deque.
  if (capacity_ == 0) return;
  // With capacity 2, recording A, B and C leaves B and C.
  if (calls_.size() == capacity_) calls_.pop_front();
  calls_.push_back({std::move(name), std::move(args)});
}

std::vector<SdkCall> CallJournal::Calls() const {
  std::lock_guard lock(mutex_);
  return {calls_.begin(), calls_.end()};
}

std::vector<std::string> CallJournal::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const auto& call : calls_) names.push_back(call.name);
  return names;
}

std::vector<SdkCall> CallJournal::Named(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<SdkCall> found;
  for (const auto& call : calls_) {
    if (call.name == name) found.push_back(call);
  }
  return found;
}

void CallJournal::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace platform::sdk
