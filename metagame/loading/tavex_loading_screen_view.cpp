/*
 * Draws the loading bar and its percentage. Update moves the visible value a fraction of the way
 * to the target in each frame, and CompleteLoading sets the target to 1 and waits on that same
 * value.
 */
#include "metagame/loading/tavex_loading_screen_view.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/awaitables.hpp"
#include "platform/engine/engine.hpp"

namespace metagame {

platform::Task<> TavexLoadingScreenView::CompleteLoading() {
  Progress = 1;
  // Ends (cancelled) with the view.
  co_await platform::WaitUntil([this] { return visibleProgress_ >= 0.999f; },
                               platform::FramePhase::Update, GetCancellationTokenOnDestroy());
}

void TavexLoadingScreenView::Update() {
  const auto frame = static_cast<float>(GetGameObject().GetEngine().Loop().UnscaledDeltaTime());
  // A frame of 0.025 s covers 0.125 of the remaining distance; from 0.2 s upwards the clamp makes
  // the bar land on the target instead of overshooting it.
  visibleProgress_ += (Progress - visibleProgress_) * std::clamp(5 * frame, 0.0f, 1.0f);
  if (auto* slider = LoadingSlider.Get()) slider->SetValue(visibleProgress_);
  auto* text = loadingProgressTxt.Get();
  if (text == nullptr || LoadingText.empty()) return;
  // Nearest whole percent, halves to even; the text changes only with the number.
  const int percent = static_cast<int>(std::nearbyint(visibleProgress_ * 100));
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  text->SetText(fmt::format(fmt::runtime(LoadingText), percent));
}

}  // namespace metagame
