/*
 * Puts the icons on the decor buttons and handles the way out of the screen. The blueprint's raw
 * text gives the order of the ids, the blueprint itself gives each row, and the sprites are loaded
 * one after another. A signal then lets each DecorController take its state from its new icon.
 * Exit runs through an interstitial ad before it closes the view and opens the home screen.
 */
#include "game_screens/flow/decor/decor_screen_presenter.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/signals/get_image_sprite_decor_done.hpp"
#include "game/utilities/inter_ads_placement.hpp"
#include "game_screens/home/home_screen_presenter.hpp"
#include "platform/ui/core/sprite.hpp"

namespace game_screens::flow {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The non-empty lines of a text.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // On the last line `end` is npos, so substr takes all that is left and the loop stops below.
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

DecorScreenPresenter::DecorScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<game::DataDecorItemBlueprint> decorItems,
    std::shared_ptr<framework::IGameAssets> gameAssets,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<platform::storage::Resources> resources)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      decorItems_(std::move(decorItems)),
      gameAssets_(std::move(gameAssets)),
      screenManager_(std::move(screenManager)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      resources_(std::move(resources)) {}

void DecorScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  if (auto& exit = RequireView().btnExit) {
    exit->OnClick().AddListener(this, &DecorScreenPresenter::ExitScreen);
  }
}

platform::Task<> DecorScreenPresenter::BindData() { co_await LoadSpriteFromBlueprint(); }

platform::Task<> DecorScreenPresenter::LoadSpriteFromBlueprint() {
  // Keeps the presenter alive while the coroutine is suspended in a sprite load.
  const auto self = shared_from_this();
  std::string path = "BlueprintData/";
  path.append(decorItems_->ReaderAttribute().DataPath());
  const std::optional<std::string> text = resources_->LoadText(path);
  if (!text) throw std::runtime_error(std::string("No text asset ").append(path));
  // The lines are views into `text`, which must therefore outlive the loop and its awaits.
  const std::vector<std::string_view> lines = Lines(*text);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // The id is the first column. A line without a comma is taken whole, and Trim also drops the
    // "\r" left by Windows line ends.
    const std::string id(Trim(line.substr(0, line.find(','))));
    const game::DataDecorItemRecord& row = decorItems_->GetDataById(id);
    const platform::storage::AssetHandle loaded =
        co_await gameAssets_->LoadAssetAsync<platform::ui::Sprite>(row.ImageAddress);
    // Asked for again after each await, since the view may have gone while the sprite was loading.
    DecorScreenView* view = View();
    // A line beyond the view's buttons has nowhere to go.
    if (view == nullptr || i > view->imgButtons.size()) break;
    if (const auto& image = view->imgButtons[i - 1]; image && loaded.Succeeded()) {
      image->SetSprite(loaded.Result<platform::ui::Sprite>());
    }
  }
  SignalBus()->Fire<game::GetImageSpriteDecorDone>();
}

void DecorScreenPresenter::ExitScreen() {
  // The callback owns the presenter, so it lives until the ad reports back. The flag is ignored:
  // the player leaves the screen whatever the ad's outcome.
  adServiceWrapper_->ShowInterstitialAd(
      std::string(game::InterAdsPlacement::BtnExit),
      [self = std::static_pointer_cast<DecorScreenPresenter>(shared_from_this())](bool) {
        self->CloseView();
        self->nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false);
        self->screenManager_->OpenScreen<home::HomeScreenPresenter>().Forget();
      });
}

}  // namespace game_screens::flow
