#pragma once

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/controls/button.hpp"

namespace metagame_screens {

// The tracking-consent scene: once the platform's tracking request is complete it goes on to
// the loading scene; until then it explains the request and asks on a press. The scene is left
// once, from the check or from the button.
class AppTrackingController : public platform::Component {
 public:
  static constexpr const char* LoadingScene = "0.LoadingScene";

  platform::Ref<platform::GameObject> attView;
  platform::Ref<platform::ui::Button> btnRequestTracking;

  void Awake() override;

 protected:
  // Whether the platform's tracking request is complete (always, on this platform).
  virtual bool IsRequestTrackingComplete() const;

 private:
  void CheckRequestTracking();
  void OnClickRequestTracking();
  platform::Task<> RequestTrackingAsync();
  void LoadLoadingScene();
};
REFLECT(AppTrackingController, attView, btnRequestTracking);

}  // namespace metagame_screens
