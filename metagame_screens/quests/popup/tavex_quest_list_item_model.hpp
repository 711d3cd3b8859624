/*
 * Pairs a quest with the popup its list row reports back to.
 */
#pragma once

#include <memory>

namespace metagame_screens {

class TavexQuestPopupPresenter;
class TavexQuestController;

struct TavexQuestListItemModel {
  // Not owned; rows call it without a null check.
  TavexQuestPopupPresenter* Parent = nullptr;
  std::shared_ptr<TavexQuestController> Quest;
};

}  // namespace metagame_screens
