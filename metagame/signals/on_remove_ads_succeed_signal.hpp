#pragma once

namespace metagame {

// Ads were removed for good.
struct OnRemoveAdsSucceedSignal {};

}  // namespace metagame
