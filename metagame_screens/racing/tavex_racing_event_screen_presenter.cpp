/*
 * Fills the racing popup and animates what changed since it was last shown. OnViewReady ties each
 * row to its racer, and BindData starts the count-down, takes the player's old and new scores,
 * advances the opponents and queues a pair of tweens, bar and number, for each racer that gained.
 * The controller stores the new scores before any tween runs, so the animation is display only.
 * The timer and tween callbacks use raw pointers into the view, and Dispose stops both.
 */
#include "metagame_screens/racing/tavex_racing_event_screen_presenter.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "screenflow/helpers/format_number_helper.hpp"

namespace metagame_screens {
namespace {

// Seconds, shared by the bar and number tweens so that a racer's two displays finish together.
constexpr double kAnimationTime = 1;

}  // namespace

TavexRacingEventScreenPresenter::TavexRacingEventScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<TavexEventRacingDataController> racing,
    std::shared_ptr<screenflow::AutoCooldownTimer> timer)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      racing_(std::move(racing)),
      timer_(std::move(timer)) {}

void TavexRacingEventScreenPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  TavexRacingEventScreenView& view = RequireView();
  if (view.closeButton) {
    view.closeButton->OnClick().AddListener(this, &TavexRacingEventScreenPresenter::OnClickClose);
  }
  for (int i = 0; i < static_cast<int>(view.playerSliders.size()); ++i) {
    if (!view.playerSliders[i]) continue;
    // GetPlayerData creates a missing racer here, and SimulatePlayerScore moves only racers that
    // exist, so an opponent takes part once its row has been set up.
    view.playerSliders[i]->InitView(racing_->GetPlayerData(i), i,
                                    [this] { CheckRacingEventComplete(); });
  }
}

// The end is fixed before the count-down starts, and the count-down restarts at every opening:
// started from an unfixed end it would complete at once and never run again.
void TavexRacingEventScreenPresenter::StartCountDown() {
  racing_->EndDate();
  platform::ui::Text* text = RequireView().countDownText.Get();
  // The callback ignores the tick's own value and asks the controller again, so the text follows
  // the clock even if ticks come late.
  timer_->CountDown(racing_->RemainSecond(), [this, text](std::int64_t) {
    if (text != nullptr) {
      text->SetText(screenflow::FormatNumberHelper::ToShortTimeString(
          platform::TimeSpan::FromSeconds(static_cast<double>(racing_->RemainSecond()))));
    }
  });
}

// Null for an index without a row or a row slot left empty. Callers test for it, so a racer
// without a row is still simulated, just not drawn.
TavexRacingRowView* TavexRacingEventScreenPresenter::Row(int index) const {
  const auto& rows = View()->playerSliders;
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  return rows[index].Get();
}

platform::Task<> TavexRacingEventScreenPresenter::BindData() {
  TavexRacingEventScreenView& view = RequireView();
  StartCountDown();
  // The old score must be read before the update overwrites it with the current balance; swapped,
  // old and new would be equal and no gain would be animated. The update also makes this balance
  // the starting point of the next showing.
  const int old = racing_->YourOldShowScore();
  racing_->UpdateUserOldShowScore();
  const int now = racing_->YourNewScore();
  // A float, so that the divisions below keep their fractions: 200 of 1000 is 0.2, where integers
  // would give 0.
  const float max = static_cast<float>(racing_->RacingScoreMax());
  const float oldProgress = static_cast<float>(old) / max;
  const float p = racing_->RacingMaxProgression();
  if (view.userCurrentAmountText) {
    std::string amount = std::to_string(now);
    amount.append("/").append(std::to_string(racing_->RacingScoreMax()));
    view.userCurrentAmountText->SetText(amount);
  }
  platform::ui::Slider* overall = view.progressSlider.Get();
  TavexRacingRowView* player = Row(racing_->YourIndex());
  platform::ui::Slider* playerBar = player ? player->progressSlider.Get() : nullptr;
  if (overall) overall->SetValue(oldProgress);
  if (playerBar) playerBar->SetValue(std::clamp(oldProgress, 0.0f, p));
  const float newProgress = static_cast<float>(now) / max;
  if (newProgress > oldProgress) {
    // Going from 200 to 350 with a maximum of 1000, the bars run from 0.2 to 0.35 while the second
    // tween counts the text from 200 to 350.
    tweens_.push_back(platform::tween::Virtual<float>(oldProgress, newProgress, kAnimationTime,
                                                      [overall, playerBar](float v) {
                                                        if (overall) overall->SetValue(v);
                                                        if (playerBar) playerBar->SetValue(v);
                                                      })
                          .SetUpdate(true)
                          .SetTarget(view));
    platform::ui::Text* score = player ? player->scoreText.Get() : nullptr;
    tweens_.push_back(platform::tween::Virtual<float>(
                          static_cast<float>(old), static_cast<float>(now), kAnimationTime,
                          [score](float v) {
                            if (score) {
                              score->SetText(std::to_string(static_cast<int>(v)));
                            }
                          })
                          .SetUpdate(true)
                          .SetTarget(view));
  }
  // This call changes the stored scores, so it is made once per binding. The pairs it returns are
  // the only record of the scores before the step.
  for (const auto& [index, scores] : racing_->SimulatePlayerScore()) {
    TavexRacingRowView* row = Row(index);
    platform::ui::Slider* bar = row ? row->progressSlider.Get() : nullptr;
    const float from = static_cast<float>(scores.first) / max;
    const float to = static_cast<float>(scores.second) / max;
    // Set before the test for a gain, so a racer that stood still also has its bar in place.
    if (bar) bar->SetValue(from);
    if (to <= from) continue;
    platform::ui::Text* score = row ? row->scoreText.Get() : nullptr;
    tweens_.push_back(platform::tween::Virtual<float>(from, std::clamp(to, 0.0f, p), kAnimationTime,
                                                      [bar](float v) {
                                                        if (bar) bar->SetValue(v);
                                                      })
                          .SetUpdate(true)
                          .SetTarget(view));
    tweens_.push_back(
        platform::tween::Virtual<float>(static_cast<float>(scores.first),
                                        static_cast<float>(scores.second), kAnimationTime,
                                        [score](float v) {
                                          if (score) {
                                            score->SetText(std::to_string(static_cast<int>(v)));
                                          }
                                        })
            .SetUpdate(true)
            .SetTarget(view));
  }
  // Comes after the scores are settled, because a row decides from the current balance whether its
  // chest animates.
  for (const auto& row : view.playerSliders) {
    if (row) row->CheckStatus();
  }
  // Runs at every binding as well as from the chest, so an override must expect calls without a
  // press and more than one of them.
  CheckRacingEventComplete();
  return platform::CompletedTask();
}

void TavexRacingEventScreenPresenter::Dispose() {
  TavexBasePopupPresenter::Dispose();
  // The count-down callback holds this and the text, and the tweens hold sliders and texts, so
  // none of them may fire after the popup is gone.
  timer_->Dispose();
  for (auto& tween : tweens_) tween.Kill();
  tweens_.clear();
}

}  // namespace metagame_screens
