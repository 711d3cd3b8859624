/*
 * Plays the ByteBrew SDK as a chain of timers: the first initialisation with both keys starts one
 * timer that sets the initialised flag, and that one starts a second which reads the remote file
 * and posts its values. Events, attributes and initialisation calls go to the recorder at once,
 * whether or not initialisation has finished. Remote values are replaced only in the posted step,
 * just before listeners are told.
 */
#include "platform/sdk/bytebrew/simulated_bytebrew.hpp"

#include "platform/core/console.hpp"

namespace platform::sdk::bytebrew {

SimulatedByteBrew::SimulatedByteBrew(const SimulationSettings& settings, FrameLoop& loop)
    : scheduler_(loop),
      recorder_(settings.dataDir, "bytebrew", loop),
      fetchSeconds_(settings.remoteFetchSeconds),
      initSeconds_(settings.sdkInitSeconds) {
  if (!settings.dataDir.empty()) remoteFile_ = settings.dataDir / kRemoteFile;
}

SimulatedByteBrew::~SimulatedByteBrew() { scheduler_.Stop(); }

void SimulatedByteBrew::InitializeByteBrew(const std::string& appId, const std::string& sdkKey) {
  recorder_.Record("InitializeByteBrew", {{"app_id", kRedacted}, {"sdk_key", kRedacted}});
  // The flag is set only after the keys pass, so a call with an empty key can be followed by a
  // good one.
  if (initStarted_) return;
  if (appId.empty() || sdkKey.empty()) {
    Console::LogError("ByteBrew: InitializeByteBrew needs an app id and an SDK key");
    return;
  }
  initStarted_ = true;
  // The start still counts as made here, so a time scripted afterwards has no effect.
  if (!initSeconds_) return;
  scheduler_.After(*initSeconds_, [this] {
    initialized_ = true;
    scheduler_.After(fetchSeconds_, [this] {
      // Without a data folder an empty set is still published, so listeners get an update; a read
      // that yields no values publishes nothing.
      auto values = remoteFile_.empty() ? RemoteValues{} : ReadRemoteValues(remoteFile_);
      if (values) PublishRemoteValues(std::move(*values));
    });
  });
}

void SimulatedByteBrew::PublishRemoteValues(RemoteValues values) {
  scheduler_.Post([this, values = std::move(values)]() mutable {
    // The whole set is swapped before the event, so listeners read the new values and dropped keys
    // fall back to their defaults.
    remoteValues_ = std::move(values);
    remoteConfigsUpdated_.Raise();
  });
}

void SimulatedByteBrew::NewCustomEvent(const std::string& name) {
  recorder_.Report("NewCustomEvent", {{"name", name}, {"values", Json::object()}});
}

void SimulatedByteBrew::NewCustomEvent(const std::string& name, const TextValues& values) {
  recorder_.Report("NewCustomEvent", {{"name", name}, {"values", ToJson(values)}});
}

void SimulatedByteBrew::SetCustomUserDataAttribute(const std::string& key,
                                                   const AttributeValue& value) {
  Json args = {{"key", key}};
  std::visit([&](const auto& v) { args["value"] = v; }, value);
  recorder_.Report("SetCustomUserDataAttribute", std::move(args));
}

std::string SimulatedByteBrew::GetRemoteConfigForKey(const std::string& key,
                                                     const std::string& defaultValue) const {
  auto it = remoteValues_.find(key);
  return it == remoteValues_.end() ? defaultValue : it->second;
}

}  // namespace platform::sdk::bytebrew
