/*
 * Plays an ad network on the frame loop. Loads, shows and view calls are journalled, work on a
 * Unit in one map keyed by ad unit id, and leave their callbacks to the scheduler. A load takes
 * its outcome from the script and Answer reports it later; a full-screen show moves the held ad
 * out of its unit and hands the screen to the stage, whose closing callback reports the reward and
 * the hiding. Loads are numbered, so a late answer or expiry can't touch a newer ad. SetSdkKey,
 * then InitializeSdk, must come first: until initialisation ends, creates, loads and shows are
 * only recorded.
 */
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"

#include <cmath>

#include "platform/core/console.hpp"

namespace platform::sdk::ads_max {

namespace {

// Not interchangeable with ToString: an interstitial is "INTER" here and "interstitial" there.
std::string MaxFormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::MRec:
      return "MREC";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::AppOpen:
      return "APPOPEN";
  }
  return "";
}

bool IsView(AdFormat format) { return format == AdFormat::Banner || format == AdFormat::MRec; }

Json UnitArgs(const std::string& adUnitId) { return Json{{"ad_unit_id", adUnitId}}; }

}  // namespace

SimulatedMaxSdk::SimulatedMaxSdk(const SimulationSettings& settings, FrameLoop& loop)
    : scheduler_(loop),
      script_(settings),
      stage_(scheduler_),
      initSeconds_(settings.sdkInitSeconds) {}

// scheduler_ is declared first and so destroyed last. It is stopped here, while the other members
// still exist, because scheduled callbacks hold `this` and references into events_.
SimulatedMaxSdk::~SimulatedMaxSdk() { scheduler_.Stop(); }

// --- initialisation ------------------------------------------------------------------------

void SimulatedMaxSdk::SetSdkKey(const std::string& sdkKey) {
  journal_.Record("SetSdkKey", {{"sdk_key", kRedacted}});
  sdkKey_ = sdkKey;
}

void SimulatedMaxSdk::InitializeSdk() {
  journal_.Record("InitializeSdk");
  // A repeated call is recorded but starts nothing, even while the first is still pending.
  if (initStarted_) return;
  // initStarted_ stays false on this path, so a call made after the key is set can still start
  // initialisation.
  if (sdkKey_.empty()) {
    Console::LogError("MAX: InitializeSdk called without an SDK key; the SDK stays uninitialised");
    return;
  }
  initStarted_ = true;
  // With no time set, initStarted_ is true and initialized_ stays false, so later calls can't
  // finish the job; ScriptInitialization has to come before this call. No event marks the end,
  // callers see it through IsInitialized.
  if (initSeconds_) scheduler_.After(*initSeconds_, [this] { initialized_ = true; });
}

// --- units ---------------------------------------------------------------------------------

SimulatedMaxSdk::Unit* SimulatedMaxSdk::Find(const std::string& adUnitId) {
  auto it = units_.find(adUnitId);
  return it == units_.end() ? nullptr : &it->second;
}

const SimulatedMaxSdk::Unit* SimulatedMaxSdk::Find(const std::string& adUnitId) const {
  auto it = units_.find(adUnitId);
  return it == units_.end() ? nullptr : &it->second;
}

// A unit can exist without being a view yet, because the banner setters insert one, so `created`
// is checked as well as the format. A banner call with an MREC's id gets null.
SimulatedMaxSdk::Unit* SimulatedMaxSdk::FindView(const std::string& adUnitId, AdFormat format) {
  Unit* unit = Find(adUnitId);
  return unit && unit->created && unit->format == format ? unit : nullptr;
}

// Formats other than Rewarded and AppOpen fall through to the interstitial events, so callers must
// sort out views first with IsView.
MaxFullScreenAdEvents& SimulatedMaxSdk::FullScreenEvents(AdFormat format) {
  if (format == AdFormat::Rewarded) return events_.rewarded;
  if (format == AdFormat::AppOpen) return events_.appOpen;
  return events_.interstitial;
}

MaxAdViewEvents& SimulatedMaxSdk::ViewEvents(AdFormat format) {
  return format == AdFormat::MRec ? events_.mrec : events_.banner;
}

MaxAdInfo SimulatedMaxSdk::Info(const std::string& adUnitId, AdFormat format,
                                const AdLoadOutcome* fill, const std::string& placement) {
  MaxAdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = MaxFormatText(format);
  info.placement = placement;
  // Without a fill the network fields, revenue and latency keep their defaults. With one, a
  // latency of 1.25 s becomes 1250 ms.
  if (fill) {
    info.networkName = fill->networkName;
    info.networkPlacement = fill->networkPlacement;
    info.revenue = fill->revenue;
    info.latencyMillis = std::llround(fill->latencySeconds * 1000);
  }
  return info;
}

void SimulatedMaxSdk::StartLoad(const std::string& adUnitId, Unit& unit) {
  unit.loading = true;
  // Numbers come from one counter for all units and start at 1, so a new unit's 0 matches no load.
  // A banner destroyed and created again gets a new number, which makes the answer to its old load
  // stale.
  unit.load = ++nextLoad_;
  const std::uint64_t load = unit.load;
  AdLoadOutcome outcome = script_.NextLoad(adUnitId);
  // Nothing is scheduled and `loading` stays true, so further loads of this unit are ignored; a
  // banner gets out of this by being destroyed and created again.
  if (outcome.kind == AdLoadOutcome::Kind::Hang) return;
  const double latency = outcome.latencySeconds;
  scheduler_.After(latency, [this, adUnitId, load, outcome = std::move(outcome)] {
    Answer(adUnitId, load, outcome);
  });
}

void SimulatedMaxSdk::Answer(const std::string& adUnitId, std::uint64_t load,
                             const AdLoadOutcome& outcome) {
  Unit* unit = Find(adUnitId);
  if (!unit || unit->load != load) return;  // destroyed, or a newer load runs
  // Cleared before any event is raised, so that a loadFailed handler can start the next load
  // straight away.
  unit->loading = false;
  const AdFormat format = unit->format;
  // `ready` is left alone here: an MREC whose reload gets no fill keeps its earlier ad.
  if (outcome.kind == AdLoadOutcome::Kind::NoFill) {
    MaxErrorInfo error{outcome.message, std::llround(outcome.latencySeconds * 1000)};
    if (IsView(format)) {
      ViewEvents(format).loadFailed.Raise(adUnitId, error);
    } else {
      FullScreenEvents(format).loadFailed.Raise(adUnitId, error);
    }
    return;
  }
  unit->ready = outcome;
  const MaxAdInfo info = Info(adUnitId, format, &outcome, "");
  if (IsView(format)) {
    unit->impression.Loaded();
    ViewEvents(format).loaded.Raise(adUnitId, info);
    // A handler may have destroyed or reloaded the view.
    unit = Find(adUnitId);
    // The view may have been made visible before its ad arrived, so the impression is tried here
    // as well as in SetViewVisible. The number is compared because a handler may have put a new
    // unit under the same id.
    if (unit && unit->load == load) PayViewImpression(adUnitId, *unit);
    return;
  }
  FullScreenEvents(format).loaded.Raise(adUnitId, info);
  // Only full-screen ads get here, so a view's ad doesn't expire. Time runs from the answer, not
  // the request: a latency of 1 s and an expiry of 30 s end the ad about 31 s after the load.
  if (outcome.expiresAfterSeconds) {
    scheduler_.After(*outcome.expiresAfterSeconds,
                     [this, adUnitId, load] { Expire(adUnitId, load); });
  }
}

// Raises no event; callers notice through IsReady. If the ad was shown meanwhile, `ready` is
// already empty, and if another load has started, its number differs and the new ad stays.
void SimulatedMaxSdk::Expire(const std::string& adUnitId, std::uint64_t load) {
  Unit* unit = Find(adUnitId);
  if (unit && unit->load == load && !unit->loading) unit->ready.reset();
}

// --- banners and MRECs ---------------------------------------------------------------------

void SimulatedMaxSdk::CreateView(const char* call, AdFormat format, const std::string& adUnitId,
                                 MaxAdPosition position) {
  journal_.Record(call, {{"ad_unit_id", adUnitId}, {"position", static_cast<int>(position)}});
  if (!initialized_) return;
  // The unit may already be there with a width, colour or parameters set before creation; those
  // are kept.
  Unit& unit = units_[adUnitId];
  unit.format = format;
  unit.view.format = format;
  unit.view.position = position;
  if (unit.created) return;  // created again: moved, keeps its ad
  unit.created = true;
  StartLoad(adUnitId, unit);
}

void SimulatedMaxSdk::RecordViewCall(const char* call, const std::string& adUnitId) {
  journal_.Record(call, UnitArgs(adUnitId));
}

void SimulatedMaxSdk::SetViewVisible(const char* call, AdFormat format, const std::string& adUnitId,
                                     bool visible) {
  // Recorded before the lookup, so calls on unknown ids appear in the journal too.
  RecordViewCall(call, adUnitId);
  Unit* unit = FindView(adUnitId, format);
  if (!unit) return;
  unit->impression.SetVisible(visible);
  PayViewImpression(adUnitId, *unit);
}

// An impression may be taken only once `ready` holds an ad, since the revenue is read from it.
void SimulatedMaxSdk::PayViewImpression(const std::string& adUnitId, Unit& unit) {
  if (!unit.impression.TakeImpression()) return;
  auto& event = ViewEvents(unit.format).revenuePaid;
  // The info is built now and captured by value, because the unit may be destroyed before the
  // callback runs; the event belongs to events_ and outlives the unit.
  scheduler_.Post([&event, adUnitId, info = Info(adUnitId, unit.format, &*unit.ready, "")] {
    event.Raise(adUnitId, info);
  });
}

void SimulatedMaxSdk::CreateBanner(const std::string& adUnitId, MaxAdPosition position) {
  CreateView("CreateBanner", AdFormat::Banner, adUnitId, position);
}

void SimulatedMaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value) {
  journal_.Record("SetBannerExtraParameter",
                  {{"ad_unit_id", adUnitId}, {"key", key}, {"value", value}});
  // Inserts the unit if the id is new, so this works before CreateBanner and before
  // initialisation. `created` stays false, so AdView doesn't report it yet.
  units_[adUnitId].view.extraParameters[key] = value;
}

void SimulatedMaxSdk::SetBannerWidth(const std::string& adUnitId, float width) {
  journal_.Record("SetBannerWidth", {{"ad_unit_id", adUnitId}, {"width", width}});
  units_[adUnitId].view.width = width;
}

void SimulatedMaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) {
  journal_.Record("SetBannerBackgroundColor",
                  {{"ad_unit_id", adUnitId}, {"color", {color.r, color.g, color.b, color.a}}});
  units_[adUnitId].view.backgroundColor = color;
}

void SimulatedMaxSdk::ShowBanner(const std::string& adUnitId) {
  SetViewVisible("ShowBanner", AdFormat::Banner, adUnitId, true);
}

void SimulatedMaxSdk::HideBanner(const std::string& adUnitId) {
  SetViewVisible("HideBanner", AdFormat::Banner, adUnitId, false);
}

void SimulatedMaxSdk::DestroyBanner(const std::string& adUnitId) {
  RecordViewCall("DestroyBanner", adUnitId);
  // A pending answer then finds no unit and is dropped, while revenue or clicks already posted
  // carry their own copies and don't need it.
  if (FindView(adUnitId, AdFormat::Banner)) units_.erase(adUnitId);
}

void SimulatedMaxSdk::CreateMRec(const std::string& adUnitId, MaxAdPosition position) {
  CreateView("CreateMRec", AdFormat::MRec, adUnitId, position);
}

void SimulatedMaxSdk::LoadMRec(const std::string& adUnitId) {
  RecordViewCall("LoadMRec", adUnitId);
  Unit* unit = FindView(adUnitId, AdFormat::MRec);
  // Unlike Load, this goes ahead when an ad is already held, which is how an MREC gets its next
  // one; only a running load blocks it.
  if (unit && !unit->loading) StartLoad(adUnitId, *unit);
}

void SimulatedMaxSdk::HideMRec(const std::string& adUnitId) {
  SetViewVisible("HideMRec", AdFormat::MRec, adUnitId, false);
}

void SimulatedMaxSdk::StartMRecAutoRefresh(const std::string& adUnitId) {
  RecordViewCall("StartMRecAutoRefresh", adUnitId);
  if (Unit* unit = FindView(adUnitId, AdFormat::MRec)) unit->view.autoRefresh = true;
}

void SimulatedMaxSdk::StopMRecAutoRefresh(const std::string& adUnitId) {
  RecordViewCall("StopMRecAutoRefresh", adUnitId);
  if (Unit* unit = FindView(adUnitId, AdFormat::MRec)) unit->view.autoRefresh = false;
}

std::optional<MaxAdViewState> SimulatedMaxSdk::AdView(const std::string& adUnitId) const {
  const Unit* unit = Find(adUnitId);
  if (!unit || !unit->created) return std::nullopt;
  MaxAdViewState state = unit->view;
  state.loaded = unit->impression.IsLoaded();
  state.visible = unit->impression.IsVisible();
  return state;
}

std::vector<std::pair<std::string, MaxAdViewState>> SimulatedMaxSdk::AdViews() const {
  std::vector<std::pair<std::string, MaxAdViewState>> views;
  // AdView gives nothing for full-screen units and for banners that were only configured, so both
  // are left out.
  for (const auto& [id, unit] : units_) {
    if (auto view = AdView(id)) views.emplace_back(id, std::move(*view));
  }
  return views;
}

void SimulatedMaxSdk::SimulateClick(const std::string& adUnitId) {
  Unit* unit = Find(adUnitId);
  if (!unit || !unit->created) return;
  auto& event = ViewEvents(unit->format).clicked;
  // The view needs neither an ad nor to be visible; without an ad the info has no network fields.
  scheduler_.Post([&event, adUnitId,
                   info = Info(adUnitId, unit->format, unit->ready ? &*unit->ready : nullptr, "")] {
    event.Raise(adUnitId, info);
  });
}

void SimulatedMaxSdk::SimulateExpand(const std::string& adUnitId) {
  Unit* unit = FindView(adUnitId, AdFormat::Banner);
  if (!unit) return;
  // Passes no fill even when the banner has an ad, so the network fields and revenue are at their
  // defaults.
  scheduler_.Post([this, adUnitId, info = Info(adUnitId, AdFormat::Banner, nullptr, "")] {
    events_.banner.expanded.Raise(adUnitId, info);
  });
}

void SimulatedMaxSdk::SimulateCollapse(const std::string& adUnitId) {
  Unit* unit = FindView(adUnitId, AdFormat::Banner);
  if (!unit) return;
  scheduler_.Post([this, adUnitId, info = Info(adUnitId, AdFormat::Banner, nullptr, "")] {
    events_.banner.collapsed.Raise(adUnitId, info);
  });
}

// --- full-screen ads -----------------------------------------------------------------------

void SimulatedMaxSdk::Load(const char* call, AdFormat format, const std::string& adUnitId) {
  journal_.Record(call, UnitArgs(adUnitId));
  if (!initialized_) return;
  Unit& unit = units_[adUnitId];
  unit.format = format;
  // No event follows an ignored load, so a caller waiting for `loaded` should check readiness
  // first.
  if (unit.loading || unit.ready) return;
  StartLoad(adUnitId, unit);
}

bool SimulatedMaxSdk::IsReady(AdFormat format, const std::string& adUnitId) const {
  const Unit* unit = Find(adUnitId);
  // The format has to match too: an id loaded as an interstitial is not ready as a rewarded ad.
  return initialized_ && unit && unit->format == format && unit->ready.has_value();
}

void SimulatedMaxSdk::Show(const char* call, AdFormat format, const std::string& adUnitId,
                           const std::string& placement, const std::string& customData) {
  journal_.Record(
      call, {{"ad_unit_id", adUnitId}, {"placement", placement}, {"custom_data", customData}});
  if (!initialized_) return;
  auto& events = FullScreenEvents(format);
  // Arguments are taken and captured by value because they are used after Show has returned; the
  // event is a member of events_ and is held by reference.
  auto post = [this](auto& event, auto... args) {
    scheduler_.Post([&event, args...] { event.Raise(args...); });
  };
  const bool ready = IsReady(format, adUnitId);
  // A show refused because the screen is taken leaves the ad in its unit for a later try, whereas
  // a scripted display failure further down uses it up. `unit` may be null when not ready, and is
  // then not dereferenced.
  if (!ready || stage_.Current()) {
    const Unit* unit = Find(adUnitId);
    post(events.displayFailed, adUnitId,
         MaxErrorInfo{ready ? "Another full-screen ad is showing" : "Ad not ready", 0},
         Info(adUnitId, format, ready ? &*unit->ready : nullptr, placement));
    return;
  }
  Unit& unit = units_[adUnitId];
  const AdLoadOutcome fill = std::move(*unit.ready);
  // Moving the value out leaves the optional engaged, so it is this reset that makes IsReady false
  // and lets the unit load its next ad while this one is on screen.
  unit.ready.reset();
  const MaxAdInfo info = Info(adUnitId, format, &fill, placement);
  const AdShowOutcome show = script_.NextShow(adUnitId);
  if (show.kind == AdShowOutcome::Kind::DisplayFail) {
    post(events.displayFailed, adUnitId, MaxErrorInfo{show.message, 0}, info);
    return;
  }
  // Posted in the order IMaxSdk promises: displayed, revenue, then click.
  post(events.displayed, adUnitId, info);
  post(events.revenuePaid, adUnitId, info);
  if (show.clicked) post(events.clicked, adUnitId, info);
  // The stage was free above and the events are only posted, so no handler can have begun another
  // show in between.
  stage_.TryBegin({format, adUnitId, placement, 0, std::nullopt}, show,
                  [&events, adUnitId, info, format](bool watched) {
                    // The reward goes out before hidden, so a hidden handler already knows whether
                    // it was granted. A rewarded ad that is skipped reports hidden alone.
                    if (format == AdFormat::Rewarded && watched) {
                      events.receivedReward.Raise(adUnitId, MaxReward{"reward", 1}, info);
                    }
                    events.hidden.Raise(adUnitId, info);
                  });
}

void SimulatedMaxSdk::LoadInterstitial(const std::string& adUnitId) {
  // The format picks both the event set and what IsReady matches, so the load, ready and show
  // wrappers of one kind must pass the same one.
  Load("LoadInterstitial", AdFormat::Interstitial, adUnitId);
}

bool SimulatedMaxSdk::IsInterstitialReady(const std::string& adUnitId) const {
  // Readiness queries are not journalled, so polling leaves no entries among the loads and shows.
  return IsReady(AdFormat::Interstitial, adUnitId);
}

void SimulatedMaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                       const std::string& customData) {
  Show("ShowInterstitial", AdFormat::Interstitial, adUnitId, placement, customData);
}

void SimulatedMaxSdk::LoadRewardedAd(const std::string& adUnitId) {
  Load("LoadRewardedAd", AdFormat::Rewarded, adUnitId);
}

bool SimulatedMaxSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::Rewarded, adUnitId);
}

void SimulatedMaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                     const std::string& customData) {
  Show("ShowRewardedAd", AdFormat::Rewarded, adUnitId, placement, customData);
}

void SimulatedMaxSdk::LoadAppOpenAd(const std::string& adUnitId) {
  Load("LoadAppOpenAd", AdFormat::AppOpen, adUnitId);
}

bool SimulatedMaxSdk::IsAppOpenAdReady(const std::string& adUnitId) const {
  return IsReady(AdFormat::AppOpen, adUnitId);
}

void SimulatedMaxSdk::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                                    const std::string& customData) {
  // All full-screen formats share one stage, so an app open ad shown over an interstitial gets
  // displayFailed and stays ready.
  Show("ShowAppOpenAd", AdFormat::AppOpen, adUnitId, placement, customData);
}

}  // namespace platform::sdk::ads_max
