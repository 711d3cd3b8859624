/*
 * Defines the event types as plain structs whose fields become the parameters of the event. Event
 * supplies the name and the member visit, and the REFLECT list after each struct decides which
 * fields are visited and in what order. A field missing from its list would not reach the
 * trackers, so the two have to change together.
 */
#pragma once

#include <optional>
#include <string>

#include "services/analytics/i_event.hpp"

namespace services {

// The events of the analytics core and the ad and purchase services.

struct GameLaunched : Event<GameLaunched> {
  std::string InstallId;
  bool FirstLaunch = false;
};
REFLECT(GameLaunched, InstallId, FirstLaunch);

// Has the fields of GameLaunched but its own name and class, since Event overrides both for the
// derived type.
struct SessionStarted final : Event<SessionStarted, GameLaunched> {};
// Inherited fields have to be listed again, because the visit uses this class's list alone.
REFLECT(SessionStarted, InstallId, FirstLaunch);

struct Heartbeat final : Event<Heartbeat> {};
REFLECT(Heartbeat);

struct FocusIn final : Event<FocusIn> {};
REFLECT(FocusIn);

struct FocusOut final : Event<FocusOut> {};
REFLECT(FocusOut);

struct BannerShown final : Event<BannerShown> {};
REFLECT(BannerShown);

// Sent under its own name with its properties as the parameters, both unchanged.
struct CustomEvent final : Event<CustomEvent> {
  CustomEvent() = default;
  CustomEvent(std::string eventName, std::optional<EventData> eventProperties)
      : EventName(std::move(eventName)), EventProperties(std::move(eventProperties)) {}

  std::string EventName;
  // Visited as one member: a filled map becomes a JSON object, an absent one becomes none.
  std::optional<EventData> EventProperties;
};
REFLECT(CustomEvent, EventName, EventProperties);

// One paid ad impression.
struct AdsRevenueEvent final : Event<AdsRevenueEvent> {
  std::string AdsRevenueSourceId;  // "applovin_max_sdk", "admob_sdk"
  std::string AdNetwork;
  std::string AdUnit;
  std::string AdFormat;
  // Left empty it is still visited, with the value none.
  std::optional<std::string> NetworkPlacement;
  std::optional<std::string> Placement;
  std::string Currency;
  double Revenue = 0;
};
REFLECT(AdsRevenueEvent, AdsRevenueSourceId, AdNetwork, AdUnit, AdFormat, NetworkPlacement,
        Placement, Currency, Revenue);

// Holds what both purchase outcomes share; they list OfferSku after their own fields.
struct IapEvent : Event<IapEvent> {
  std::string OfferSku;
};
REFLECT(IapEvent, OfferSku);

struct IapTransactionDidSucceed final : Event<IapTransactionDidSucceed, IapEvent> {
  std::string Receipt;
  std::string CurrencyCode;
  double Price = 0;
};
REFLECT(IapTransactionDidSucceed, Receipt, CurrencyCode, Price, OfferSku);

struct IapTransactionDidFail final : Event<IapTransactionDidFail, IapEvent> {
  std::string ErrorMessage;
};
REFLECT(IapTransactionDidFail, ErrorMessage, OfferSku);

}  // namespace services
