#pragma once

namespace metagame_screens {

// The quest popup's Claim All was pressed.
struct ClaimAllQuestSignal {};

}  // namespace metagame_screens
