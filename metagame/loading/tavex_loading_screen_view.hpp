#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/slider.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/base_view.hpp"

namespace metagame {

// The loading screen: a bar that eases towards Progress (never back) on unscaled time and a
// text LoadingText with the shown percentage in its placeholder.
class TavexLoadingScreenView final : public screenflow::BaseView {
 public:
  float Progress = 0;
  std::string LoadingText;

  // Sets the target to the end and completes once the bar shows it (checked once a frame).
  platform::Task<> CompleteLoading();
  float VisibleProgress() const { return visibleProgress_; }

  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexLoadingScreenView>);

  platform::Ref<platform::ui::Slider> LoadingSlider;
  platform::Ref<platform::ui::Text> loadingProgressTxt;
  float visibleProgress_ = 0;
  int shownPercent_ = -1;
};
REFLECT_DERIVED(TavexLoadingScreenView, screenflow::BaseView, LoadingSlider, loadingProgressTxt);

}  // namespace metagame
