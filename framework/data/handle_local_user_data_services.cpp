/*
 * Connects the record services to the player-preferences store through plain synchronous calls, so
 * neither coroutine awaits anything.
 */
#include "framework/data/handle_local_user_data_services.hpp"

#include <stdexcept>

namespace framework {

HandleLocalUserDataServices::HandleLocalUserDataServices(
    std::shared_ptr<ILogService> logService,
    std::shared_ptr<platform::storage::IPlayerPrefs> playerPrefs)
    : BaseHandleUserDataServices(std::move(logService)), playerPrefs_(std::move(playerPrefs)) {}

platform::Task<> HandleLocalUserDataServices::SaveJsons(
    std::vector<std::pair<std::string, std::string>> values) {
  for (const auto& [key, json] : values) playerPrefs_->SetString(key, json);
  // One save after the loop covers the whole batch; the exception is kept in the task and reaches
  // the caller that awaits it.
  if (!playerPrefs_->Save()) throw std::runtime_error("The player records could not be saved");
  // With no await in the body, this statement is what makes it a coroutine.
  co_return;
}

platform::Task<std::vector<std::string>> HandleLocalUserDataServices::LoadJsons(
    std::vector<std::string> keys) {
  std::vector<std::string> texts;
  texts.reserve(keys.size());
  for (const auto& key : keys) texts.push_back(playerPrefs_->GetString(key, ""));
  co_return texts;
}

}  // namespace framework
