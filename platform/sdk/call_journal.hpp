#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

// JSON with members kept in the order they were written.
using Json = nlohmann::ordered_json;

// Written in place of a key or secret wherever a call is recorded.
inline constexpr std::string_view kRedacted = "<redacted>";

struct SdkCall {
  std::string name;
  Json args;
};

// The calls the game made to one simulated SDK, in order, with their arguments: what the game
// would have sent. Calls that change something or send something are recorded; read-only queries
// (is it ready, what is the value) are not, as the game makes some of them every frame. Only the
// latest `capacity` calls are kept. Any thread may record.
class CallJournal {
 public:
  static constexpr std::size_t kDefaultCapacity = 4096;

  explicit CallJournal(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void Record(std::string name, Json args = Json::object());

  std::vector<SdkCall> Calls() const;
  std::vector<std::string> Names() const;
  std::vector<SdkCall> Named(std::string_view name) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<SdkCall> calls_;
  std::size_t capacity_;
};

}  // namespace platform::sdk
