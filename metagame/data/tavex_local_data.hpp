#pragma once

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

// Base of the game's records owned by a controller of class TController.
template <class TController>
class TavexLocalData : public framework::ILocalData, public ITavexLocalData {
 public:
  // A new player keeps the constructor's defaults unless a record says otherwise.
  void Init() override {}
  platform::di::TypeKey ControllerType() const final { return platform::di::KeyOf<TController>(); }

 protected:
  TavexLocalData() = default;
};

}  // namespace metagame
