#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/i_event.hpp"

namespace services {

// How long an ad took from its first load request (app-open: from not ready) until it was ready.
class PreLoadEvent : public IEvent {
 public:
  PreLoadEvent(std::string placement, std::int64_t timeMilis, std::string mediation)
      : Mediation(std::move(mediation)), Placement(std::move(placement)), TimeMilis(timeMilis) {}

  std::string Mediation;  // the ad service's class name
  std::string Placement;
  std::int64_t TimeMilis = 0;
};

struct PreLoadInter final : Event<PreLoadInter, PreLoadEvent> {
  using Event::Event;
};
REFLECT(PreLoadInter, Mediation, Placement, TimeMilis);

struct PreLoadReward final : Event<PreLoadReward, PreLoadEvent> {
  using Event::Event;
};
REFLECT(PreLoadReward, Mediation, Placement, TimeMilis);

// Always with the empty placement.
struct PreLoadAOA final : Event<PreLoadAOA, PreLoadEvent> {
  using Event::Event;
};
REFLECT(PreLoadAOA, Mediation, Placement, TimeMilis);

}  // namespace services
