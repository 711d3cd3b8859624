/*
 * Registers AnalyticConfig with the JSON layer as a kind of IGameConfig.
 */
#include "services/analytics/analytic_config.hpp"

#include "platform/core/json.hpp"

namespace services {

void AnalyticConfig::RegisterJsonType() {
  platform::RegisterJsonType<AnalyticConfig, framework::IGameConfig>();
}

}  // namespace services
