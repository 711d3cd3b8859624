/*
 * Holds back the loading scene until the tracking request is complete. Awake moves on at once if
 * it already is; otherwise the view stays up until a click has awaited the request, whose result
 * is not examined.
 */
#include "metagame_screens/consent/app_tracking_controller.hpp"

#include "framework/di/di_extensions.hpp"
#include "platform/engine/engine.hpp"
#include "services/consent/app_tracking_services.hpp"
#include "services/consent/att_helper.hpp"

namespace metagame_screens {

void AppTrackingController::Awake() {
  CheckRequestTracking();
  if (btnRequestTracking) {
    btnRequestTracking->OnClick().AddListener(this, &AppTrackingController::OnClickRequestTracking);
  }
}

bool AppTrackingController::IsRequestTrackingComplete() const {
  return services::AttHelper::IsRequestTrackingComplete();
}

void AppTrackingController::CheckRequestTracking() {
  const bool complete = IsRequestTrackingComplete();
  if (attView) attView->SetActive(!complete);
  if (complete) LoadLoadingScene();
}

void AppTrackingController::OnClickRequestTracking() { RequestTrackingAsync().Forget(); }

platform::Task<> AppTrackingController::RequestTrackingAsync() {
  // Stops a second click from starting an overlapping request; the button stays disabled because
  // the scene load follows.
  if (btnRequestTracking) btnRequestTracking->SetInteractable(false);
  const platform::Ref<AppTrackingController> self(this);
  if (!IsRequestTrackingComplete()) {
    auto request = framework::DIExtensions::GetCurrentContainer()
                       ->Resolve<services::AppTrackingServices>()
                       ->RequestTracking();
    co_await request;
  }
  // The controller may be destroyed during the await; the engine reference then tests false and no
  // load is started from it.
  if (self) LoadLoadingScene();
}

void AppTrackingController::LoadLoadingScene() {
  GetGameObject().GetEngine().Scenes().LoadSceneAsync(LoadingScene,
                                                      platform::LoadSceneMode::Single);
}

}  // namespace metagame_screens
