#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/i_handle_user_data_services.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/net/http_client.hpp"
#include "tables/loading/blueprint_info_data.hpp"

namespace tables {

// Asks the table service where the current archive is and what its digest is.
class FetchBlueprintInfo {
 public:
  using Dependencies =
      platform::di::Deps<framework::IHandleUserDataServices, platform::net::IHttpClient>;

  FetchBlueprintInfo(std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices,
                     std::shared_ptr<platform::net::IHttpClient> httpClient);

  // The "Url" and "Hash" of the answer's "data"."blueprint" object (member names in any letter
  // case) as a new record. When the request or its answer fails, the error goes to the console
  // and the stored record is given instead (a fresh one when nothing is stored).
  platform::Task<std::shared_ptr<BlueprintInfoData>> GetBlueprintInfo(std::string fetchUri);

  // The record in an info answer; throws std::runtime_error (or a JSON error) when the text does
  // not have that shape.
  static BlueprintInfoData ParseBlueprintInfo(std::string_view answer);

 private:
  std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices_;
  std::shared_ptr<platform::net::IHttpClient> httpClient_;
};

}  // namespace tables
