/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. Construction loads the file and then looks up the notification the app was opened from.
 * Registering, scheduling and cancelling each change the lists and rewrite the whole file. The id
 * counter is saved along with the lists, so numbering continues after a restart.
 */
#include "platform/device/stored_notifications.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/storage/files.hpp"

namespace platform::device {
namespace {

using Clock = std::chrono::system_clock;

// Anything finer than a millisecond is cut off, so a fire time may come back slightly different
// after a reload.
std::int64_t ToMilliseconds(Clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

Clock::time_point FromMilliseconds(std::int64_t ms) {
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms)));
}

}  // namespace

StoredNotifications::StoredNotifications(std::filesystem::path file, std::optional<int> openedBy)
    : file_(std::move(file)) {
  // Has to come first, since openedBy is looked up among the loaded notifications. An id that
  // isn't there leaves openedBy_ empty.
  Load();
  if (!openedBy) return;
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                         [&](const Scheduled& s) { return s.Id == *openedBy; });
  if (it != scheduled_.end()) {
    // Held apart from scheduled_, so CancelAll does not clear it.
    openedBy_ = NotificationIntent{it->Id, it->ChannelId, it->Content.Title, it->Content.Text};
  }
}

void StoredNotifications::Load() {
  auto text = storage::ReadFile(file_);
  if (!text) return;
  try {
    auto json = nlohmann::json::parse(*text);
    nextId_ = json.at("nextId").get<int>();
    for (const auto& c : json.at("channels")) {
      // Importance is stored as its number, so reordering the enum would change the meaning of
      // files already written.
      channels_.push_back({c.at("id"), c.at("name"), c.at("description"),
                           static_cast<NotificationImportance>(c.at("importance").get<int>())});
    }
    for (const auto& s : json.at("scheduled")) {
      scheduled_.push_back({s.at("id"),
                            s.at("channel"),
                            {s.at("title"), s.at("text"), s.at("smallIcon"), s.at("largeIcon"),
                             FromMilliseconds(s.at("fireTimeMs").get<std::int64_t>())}});
    }
  } catch (const nlohmann::json::exception& e) {
    Console::LogError(
        fmt::format("Ignoring damaged notifications at {}: {}", file_.string(), e.what()));
    // Parsing may fail halfway, for example with all channels read and one bad scheduled entry, so
    // whatever was already loaded is dropped too. The file on disk stays as it is until the next
    // Store.
    channels_.clear();
    scheduled_.clear();
    nextId_ = 1;
  }
}

void StoredNotifications::Store() const {
  // The keys must match those in Load: at() throws on a missing key, and then the whole file is
  // ignored.
  nlohmann::json json{{"nextId", nextId_},
                      {"channels", nlohmann::json::array()},
                      {"scheduled", nlohmann::json::array()}};
  for (const auto& c : channels_) {
    json["channels"].push_back({{"id", c.Id},
                                {"name", c.Name},
                                {"description", c.Description},
                                {"importance", static_cast<int>(c.Importance)}});
  }
  for (const auto& s : scheduled_) {
    json["scheduled"].push_back({{"id", s.Id},
                                 {"channel", s.ChannelId},
                                 {"title", s.Content.Title},
                                 {"text", s.Content.Text},
                                 {"smallIcon", s.Content.SmallIcon},
                                 {"largeIcon", s.Content.LargeIcon},
                                 {"fireTimeMs", ToMilliseconds(s.Content.FireTime)}});
  }
  storage::WriteFileAtomically(file_, json.dump(2));
}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering a known id replaces that channel in place, so the list never holds an id twice
  // through this method.
  auto it = std::find_if(channels_.begin(), channels_.end(),
                         [&](const NotificationChannel& c) { return c.Id == channel.Id; });
  if (it == channels_.end()) {
    channels_.push_back(channel);
  } else {
    *it = channel;
  }
  Store();
}

int StoredNotifications::Schedule(std::string_view channelId, const Notification& notification) {
  // Checked before an id is taken, so a rejected call changes neither the counter nor the file.
  if (std::none_of(channels_.begin(), channels_.end(),
                   [&](const NotificationChannel& c) { return c.Id == channelId; })) {
    throw std::invalid_argument(fmt::format("No notification channel '{}'", channelId));
  }
  // The counter moves on before Store, so the file holds the new entry together with the next free
  // id: the first notification gets 1 and 2 is saved.
  scheduled_.push_back({nextId_++, std::string(channelId), notification});
  Store();
  return scheduled_.back().Id;
}

void StoredNotifications::CancelAll() {
  // nextId_ is left alone: after 1 and 2 are cancelled, the next notification gets 3.
  scheduled_.clear();
  Store();
}

}  // namespace platform::device
