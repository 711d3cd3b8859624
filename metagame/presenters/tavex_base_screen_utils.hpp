#pragma once

#include <memory>
#include <span>
#include <string>

#include "metagame/ui/tavex_sound_services.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace metagame {

// Gives the buttons of template screens their click sound and ButtonClick event. One object per
// game (per runtime), made by the first template presenter; its services come from the current
// scene's container when it is made and are never resolved again. They are held weakly, so the
// object keeps no service of a project scope alive.
class TavexBaseScreenUtils {
 public:
  // The object of the current game, or null before the first Init.
  static TavexBaseScreenUtils* Instance();
  static void Init();

  // One click listener per button, carrying the screen's class name.
  void BindOnClickButton(const std::string& screenName,
                         std::span<platform::ui::Button* const> buttons);

 private:
  TavexBaseScreenUtils(std::weak_ptr<services::IAnalyticServices> analyticService,
                       std::weak_ptr<TavexSoundServices> soundServices)
      : analyticService_(std::move(analyticService)), soundServices_(std::move(soundServices)) {}

  static void OnClickButton(const std::string& screenName, const platform::ui::Button& button);

  struct State {
    std::unique_ptr<TavexBaseScreenUtils> instance;
  };
  static State& CurrentState();

  std::weak_ptr<services::IAnalyticServices> analyticService_;
  std::weak_ptr<TavexSoundServices> soundServices_;
};

}  // namespace metagame
