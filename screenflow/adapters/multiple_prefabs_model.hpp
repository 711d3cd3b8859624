#pragma once

#include <string>

#include "screenflow/adapters/item_presenter_class.hpp"

namespace screenflow {

// An item of a list whose items use different cell templates and presenter classes.
class MultiplePrefabsModel {
 public:
  virtual ~MultiplePrefabsModel() = default;
  // The name of the item's cell template.
  virtual std::string PrefabName() const = 0;
  // The item's presenter class (ItemPresenterClassOf<T>()).
  virtual const ItemPresenterClass& PresenterType() const = 0;
};

}  // namespace screenflow
