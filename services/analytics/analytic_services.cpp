/*
 * Joins tracked events with the user properties changed since the last delivery and fires the pair
 * on the signal bus. Start queues the launch event, fills the properties and schedules
 * DeliverWaiting, which empties the queue once on a later frame pass and switches Track to direct
 * delivery. Both routes end in Deliver, which clears the changed set.
 */
#include "services/analytics/analytic_services.hpp"

#include "framework/utilities/string_extension.hpp"
#include "framework/utilities/time_utils.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/device/system_language.hpp"
#include "services/analytics/common_events.hpp"

namespace services {

AnalyticServices::AnalyticServices(std::shared_ptr<DeviceInfo> deviceInfo,
                                   std::shared_ptr<framework::SignalBus> signalBus,
                                   std::shared_ptr<platform::device::IApplication> application,
                                   std::shared_ptr<platform::ISystemClock> clock)
    : deviceInfo_(std::move(deviceInfo)),
      signalBus_(std::move(signalBus)),
      application_(std::move(application)),
      clock_(std::move(clock)) {}

// A pending DeliverWaiting uses this object's members, so its token is cancelled before they go.
AnalyticServices::~AnalyticServices() { lifetime_.Cancel(); }

void AnalyticServices::Start() {
  if (started_) return;
  started_ = true;
  GameLaunched launched;
  // On a new installation this read also writes the install date that FillUserProperties needs
  // below.
  launched.InstallId = deviceInfo_->InstallId();
  launched.FirstLaunch = deviceInfo_->IsFirstLaunch();
  Track(std::move(launched));
  // Has to precede FillUserProperties, which copies Platform() into the platform name property.
  deviceInfo_->SetPlatform("Android");
  FillUserProperties();
  userProperties_.AddPropertyChangedHandler([this](const std::string& name) {
    // Compares the name the caller passed: setting "user_id" changes the same property but fires
    // nothing.
    if (name == "UserId") signalBus_->Fire(SetUserIdSignal{userProperties_.UserId().value_or("")});
  });
  DeliverWaiting(lifetime_.Token()).Forget();
}

void AnalyticServices::Track(std::shared_ptr<IEvent> trackedEvent) {
  if (!trackedEvent) return;
  if (passThrough_) {
    Deliver(std::move(trackedEvent));
  } else {
    waiting_.push_back(std::move(trackedEvent));
  }
}

platform::Task<> AnalyticServices::DeliverWaiting(platform::CancellationToken token) {
  auto nextPass = platform::Yield(platform::FramePhase::Update, std::move(token));
  co_await nextPass;
  // Events tracked meanwhile joined the queue, so the order of Track calls is kept.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  // Set before the loop because this pass runs once; an event queued after the move would stay
  // queued.
  passThrough_ = true;
  for (auto& trackedEvent : waiting) Deliver(std::move(trackedEvent));
}

void AnalyticServices::Deliver(std::shared_ptr<IEvent> trackedEvent) {
  auto& changed = userProperties_.ChangedProps();
  eventTrackedSignal_.TrackedEvent = std::move(trackedEvent);
  // The first event delivered takes the whole changed set, so a Heartbeat tracked before Start
  // still carries the device properties.
  eventTrackedSignal_.ChangedProps =
      changed.empty() ? std::nullopt : std::optional<EventData>(changed);
  signalBus_->Fire(eventTrackedSignal_);
  changed.clear();
  // The signal is a member reused for the next event; without the reset it would keep this one
  // alive.
  eventTrackedSignal_.TrackedEvent.reset();
}

void AnalyticServices::FillUserProperties() {
  auto& p = userProperties_;
  const DeviceInfo& info = *deviceInfo_;
  p.SetDeviceLanguage(info.Language());
  p.SetDeviceLocale(std::string(platform::device::SystemLanguageName(application_->Language())));
  p.SetDeviceCountry(info.Country());
  p.SetDeviceModel(application_->DeviceModel());
  p.SetDeviceMake(info.Make());
  p.SetDeviceFamily(info.Family());
  p.SetDeviceVendorId(info.AndroidId());
  p.SetDeviceAdvertisingId(info.Gaid());
  p.SetPlatformName(info.Platform());
  p.SetPlatformVersion(info.OSVersion());
  p.SetGameVersionName(info.GameVersion());
  p.SetGameVersionCode(info.GameBuildNumber());
  p.SetGameBundleId(info.BundleId());
  p.SetGameIsTestflight(info.IsTestflightBuild());
  p.SetGameInstallMode(framework::StringExtension::ToLowerInvariant(application_->InstallMode()));
  // Goes through the pointer because InstallId may write to the store and so is not const, unlike
  // the view in info.
  p.SetInstallId(deviceInfo_->InstallId());
  // A stored date that does not read back leaves the three install-date properties unset.
  if (auto installDate = deviceInfo_->InstallDate()) {
    p.SetInstallDate(installDate->ToString("yyyyMMdd"));
    p.SetInstallTimestamp((*installDate - framework::TimeUtils::EpochTime).TotalMilliseconds());
    // Counts whole days: a start three days after the install gives 3.
    p.SetInstallAge((clock_->UtcNow() - *installDate).Days());
  }
}

}  // namespace services
