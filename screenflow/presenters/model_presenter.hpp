#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/task.hpp"
#include "screenflow/screens/i_model_screen_presenter.hpp"

namespace screenflow::detail {

// The model form of a presenter base (screen or popup): keeps the model and binds it at the
// start of every open, before the base's own sequence (whose BindData() completes at once).
template <class Base, class TModel>
class ModelPresenter : public Base, public IModelScreenPresenter<TModel> {
 public:
  using Base::Base;

  platform::Task<> OpenView(std::shared_ptr<TModel> model) override {
    if (model) model_ = std::move(model);
    return this->OpenViewAsync();
  }

  platform::Task<> OpenViewAsync() override {
    const auto self = this->shared_from_this();
    if (model_) {
      co_await BindData(model_);
    } else {
      this->Logger()->Warning(std::string(this->ClassName()) + " don't have Model!!!");
    }
    co_await Base::OpenViewAsync();
  }

  platform::Task<> BindData() final { return platform::CompletedTask(); }
  virtual platform::Task<> BindData(std::shared_ptr<TModel> model) = 0;

 protected:
  // Read by subclasses; set only by OpenView.
  const std::shared_ptr<TModel>& Model() const { return model_; }

 private:
  std::shared_ptr<TModel> model_;
};

}  // namespace screenflow::detail
