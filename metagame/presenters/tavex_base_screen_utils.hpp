#pragma once

#include <memory>
#include <span>
#include <string>

#include "metagame/ui/tavex_sound_services.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace metagame {

// Gives the buttons of template screens their click sound and ButtonClick event. One object per
// runtime (Instance() is that of platform::Runtime::Current()), made by the first template
// presenter; its services come from the current scene's container when it is made. They are held
// weakly: once the project scope that owns them is gone (a new game on the same runtime) the next
// Init makes the object again.
class TavexBaseScreenUtils {
 public:
  static TavexBaseScreenUtils* Instance();
  // Makes the object when there is none (or its services are gone); nothing while no scene
  // scope is built yet.
  static void Init();

  // One click listener per button, carrying the screen's class name; added under
  // ClickListenerToken(), so other click feedback can tell that the button already plays the
  // click sound.
  static const void* ClickListenerToken();
  void BindOnClickButton(const std::string& screenName,
                         std::span<platform::ui::Button* const> buttons);

 private:
  TavexBaseScreenUtils(std::weak_ptr<services::IAnalyticServices> analyticService,
                       std::weak_ptr<TavexSoundServices> soundServices)
      : analyticService_(std::move(analyticService)), soundServices_(std::move(soundServices)) {}

  static void OnClickButton(const std::string& screenName, const platform::ui::Button& button);

  struct Slot {
    std::unique_ptr<TavexBaseScreenUtils> instance;
  };
  static std::unique_ptr<TavexBaseScreenUtils>& Current();

  std::weak_ptr<services::IAnalyticServices> analyticService_;
  std::weak_ptr<TavexSoundServices> soundServices_;
};

}  // namespace metagame
