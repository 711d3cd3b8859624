/*
 * Numbers the three ad kinds that services are ranked by.
 */
#pragma once

#include <cstdint>

namespace metagame {

enum class AdType : std::int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };

}  // namespace metagame
