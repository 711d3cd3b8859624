/*
 * Drives the quest popup: picks a tag, splits the matching quests between the list and the chest
 * strip, and rebinds both. OnViewReady connects the widgets, BindData selects the first tab, and a
 * tab click goes through SetTag; both ways of changing the tag end in Refresh. Claims from the
 * list come back through RequestRefresh, which delays the rebuild to the next frame.
 */
#include "metagame_screens/quests/popup/tavex_quest_popup_presenter.hpp"

#include <stdexcept>
#include <utility>

#include "platform/core/awaitables.hpp"

namespace metagame_screens {

// The bus is copied for the base class, which is constructed first, and only then moved into the
// member.
TavexQuestPopupPresenter::TavexQuestPopupPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                                                   std::shared_ptr<framework::ILogService> logger,
                                                   std::shared_ptr<TavexQuestManager> questManager)
    : TavexBasePopupPresenter(signalBus, std::move(logger)),
      signalBus_(std::move(signalBus)),
      questManager_(std::move(questManager)) {}

void TavexQuestPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  TavexQuestPopupView& view = RequireView();
  // Has to be set before the list is bound, because its BindData copies this pointer into each row
  // model.
  if (view.ListView) view.ListView->Parent = this;
  for (const auto& tab : view.TabButtons) {
    if (!tab) continue;
    TavexQuestPopupTabButton* button = tab.Get();
    button->AddOnLick([this, button] { SetTag(button->Tab); });
  }
  if (view.BtnClaimAll) {
    view.BtnClaimAll->OnClick().AddListener(this, &TavexQuestPopupPresenter::ClaimAll);
  }
  if (view.BtnClose) {
    view.BtnClose->OnClick().AddListener(this, [this] { CloseView(); });
  }
}

platform::Task<> TavexQuestPopupPresenter::BindData() {
  const TavexQuestPopupView& view = RequireView();
  if (view.TabButtons.empty() || !view.TabButtons.front()) {
    throw std::logic_error("The quest popup needs its tab buttons");
  }
  currentTag = view.TabButtons.front()->Tab;
  Refresh();
  return platform::CompletedTask();
}

void TavexQuestPopupPresenter::SetTag(std::string tag) {
  currentTag = std::move(tag);
  Refresh();
}

void TavexQuestPopupPresenter::ClaimAll() { signalBus_->Fire<ClaimAllQuestSignal>(); }

void TavexQuestPopupPresenter::Refresh() {
  TavexQuestPopupView& view = RequireView();
  for (const auto& tab : view.TabButtons) {
    if (tab) tab->SetActive(tab->Tab == currentTag);
  }
  TavexQuestListModel listed;
  TavexQuestChestModel chest;
  for (const auto& quest : questManager_->GetAllControllers()) {
    // A milestone needs both the current tab's tag and "Chest".
    if (!quest->Record().HasTag(currentTag)) continue;
    (quest->Record().HasTag("Chest") ? chest.Quests : listed.Quests).push_back(quest);
  }
  if (view.ListView) {
    view.ListView->Model = std::move(listed);
    view.ListView->BindData();
  }
  if (view.ChestView) {
    // Recycles the old items first, since the chest's BindData only spawns.
    view.ChestView->Dispose();
    view.ChestView->Model = std::move(chest);
    view.ChestView->BindData();
  }
}

void TavexQuestPopupPresenter::RequestRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  RefreshNextFrame(lifetime_.Token()).Forget();
}

platform::Task<> TavexQuestPopupPresenter::RefreshNextFrame(platform::CancellationToken token) {
  // The destructor cancels this token, as the lines after the wait use members.
  auto frame = platform::NextFrame(platform::FramePhase::Update, token);
  co_await frame;
  // Cleared before refreshing, so that a request made during Refresh schedules another one.
  refreshPending_ = false;
  if (View() != nullptr) Refresh();
}

void TavexQuestPopupPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  // Looked up after the base Dispose, so the view is checked for null again.
  if (TavexQuestPopupView* view = View(); view && view->ChestView) view->ChestView->Dispose();
}

}  // namespace metagame_screens
