#pragma once

namespace metagame_screens {

// The daily reward popup is opened without data of its own.
struct TavexDailyRewardPopupModel {};

}  // namespace metagame_screens
