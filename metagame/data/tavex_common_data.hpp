/*
 * Keeps a single flag that is true until a stored record or the owning controller says otherwise.
 */
#pragma once

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexCommonController;

class TavexCommonData final : public framework::ILocalData, public ITavexLocalData {
 public:
  bool IsFirstTimeOpenGame = true;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    // UserDataManager resolves this key first, so the controller already holds the record when it
    // is filled.
    return platform::di::KeyOf<TavexCommonController>();
  }
};
REFLECT(TavexCommonData, IsFirstTimeOpenGame);

}  // namespace metagame
