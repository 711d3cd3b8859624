#pragma once

#include <memory>

#include "framework/data/base_handle_user_data_services.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/player_prefs.hpp"

namespace framework {

// Records in the player-preferences store: each batch is set and then saved to disk once, in
// one all-or-nothing step. Every operation completes before it returns.
class HandleLocalUserDataServices final : public BaseHandleUserDataServices {
 public:
  using Dependencies = platform::di::Deps<ILogService, platform::storage::IPlayerPrefs>;
  using Interfaces = platform::di::Types<IHandleUserDataServices>;

  HandleLocalUserDataServices(std::shared_ptr<ILogService> logService,
                              std::shared_ptr<platform::storage::IPlayerPrefs> playerPrefs);

  // Fails (std::runtime_error) when the store cannot write to disk; the values stay pending
  // in the store for its next save.
  platform::Task<> SaveJsons(std::vector<std::pair<std::string, std::string>> values) override;
  platform::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override;

 private:
  std::shared_ptr<platform::storage::IPlayerPrefs> playerPrefs_;
};

}  // namespace framework
