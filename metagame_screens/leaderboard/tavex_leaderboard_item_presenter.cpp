/*
 * Draws a row model into a row view. Views are recycled between rows, so each property is set for
 * both kinds of row rather than only for the player's.
 */
#include "metagame_screens/leaderboard/tavex_leaderboard_item_presenter.hpp"

#include "platform/ui/core/canvas_group.hpp"

namespace metagame_screens {

void TavexLeaderboardItemPresenter::BindData(const TavexLeaderboardItemModel& model) {
  TavexLeaderboardItemView& view = *View();
  view.SetRank(model.Rank);
  if (view.NameText) {
    view.NameText->SetText(model.Name);
    view.NameText->SetFontSize(model.IsYou ? 50 : 30);
  }
  if (view.FlagImage) {
    view.FlagImage->SetSprite(model.CountryFlag);
    view.FlagImage->GetGameObject().SetActive(!model.IsYou);
  }
  if (view.RankUpObject) {
    view.RankUpObject->SetActive(model.IsYou);
    // Collapsed to nothing so that ShowRankUP can grow it on the animated copy.
    view.RankUpObject->GetTransform().SetLocalScale({0, 0, 0});
  }
  if (view.BackGround)
    view.BackGround->SetSprite(model.IsYou ? view.YourSpriteBg : view.OtherSpriteBg);
  if (auto* group = view.GetGameObject().GetComponent<platform::ui::CanvasGroup>()) {
    // Alpha hides the row but keeps its space in the list.
    group->SetAlpha(model.IsYou ? 0 : 1);
  }
}

}  // namespace metagame_screens
