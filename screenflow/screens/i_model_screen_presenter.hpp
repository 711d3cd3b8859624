#pragma once

#include <memory>

#include "platform/core/task.hpp"

namespace screenflow {

// A presenter opened with a model (beside its IScreenPresenter contract). A none model keeps
// the model of the previous opening.
template <class TModel>
class IModelScreenPresenter {
 public:
  virtual ~IModelScreenPresenter() = default;
  virtual platform::Task<> OpenView(std::shared_ptr<TModel> model) = 0;
};

}  // namespace screenflow
