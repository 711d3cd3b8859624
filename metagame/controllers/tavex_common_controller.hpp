#pragma once

#include <memory>
#include <utility>

#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_common_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Owns the common flags; it has no operations of its own.
class TavexCommonController final : public ITavexControllerData {
 public:
  using Dependencies = platform::di::Deps<TavexCommonData>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  explicit TavexCommonController(std::shared_ptr<TavexCommonData> data) : data_(std::move(data)) {}

 private:
  std::shared_ptr<TavexCommonData> data_;
};

}  // namespace metagame
