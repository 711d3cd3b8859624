/*
 * Supplies screens and popups whose presenters write to the same journal as ScriptedView, so a
 * test can read presenter steps and view animations as one ordered list. Each presenter is tied to
 * its view twice: by the template argument of its base and by the name in kScreenInfo. The two
 * have to agree, and RegisterTestViews() makes the view classes known to a component registry.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/task.hpp"
#include "platform/engine/component_fields_json.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/presenters/base_screen_presenter.hpp"
#include "screenflow/testing/scripted_view.hpp"
#include "screenflow/views/popup_info_attribute.hpp"
#include "screenflow/views/screen_info_attribute.hpp"

namespace screenflow::testkit {

// Empty subclasses give each presenter a view type of its own. The static holdAnimations switch
// and the queue of waiting animations stay shared by them.
class HomeView : public ScriptedView {};
class ShopView : public ScriptedView {};
class RewardView : public ScriptedView {};
class TipView : public ScriptedView {};
class LevelView : public ScriptedView {};
class GiftView : public ScriptedView {};

inline void RegisterTestViews(platform::ComponentRegistry& registry) {
  registry.Register<HomeView>();
  registry.Register<ShopView>();
  registry.Register<RewardView>();
  registry.Register<TipView>();
  registry.Register<LevelView>();
  registry.Register<GiftView>();
}

// Writes its binding, overlap and disposal to the journal ("bind Home").
template <class Base>
class Recording : public Base {
 public:
  using Base::Base;
  // The entry is written during the call itself and the returned task is already complete, so
  // binding adds no wait of its own.
  platform::Task<> BindData() override {
    Write("bind");
    return platform::CompletedTask();
  }
  void OnOverlap() override { Write("overlap"); }
  // Writes first, so the entry stands ahead of whatever the base's disposal adds to the journal.
  void Dispose() override {
    Write("dispose");
    Base::Dispose();
  }

 protected:
  void Write(const std::string& what) {
    // `this->` is required: ClassName() comes from the dependent Base and would not be found
    // unqualified.
    journal.push_back(what + " " + std::string(this->ClassName()));
  }
};

class Home final : public Recording<BaseScreenPresenter<HomeView>> {
 public:
  static constexpr ScreenInfoAttribute kScreenInfo{"HomeView"};
  using Recording::Recording;
};

class Shop final : public Recording<BaseScreenPresenter<ShopView>> {
 public:
  static constexpr ScreenInfoAttribute kScreenInfo{"ShopView"};
  using Recording::Recording;
};

class Reward final : public Recording<BasePopupPresenter<RewardView>> {
 public:
  static constexpr PopupInfoAttribute kScreenInfo{"RewardView"};
  using Recording::Recording;
};

class Tip final : public Recording<BasePopupPresenter<TipView>> {
 public:
  // The first two flags repeat the defaults and are given only to reach the third, IsOverlay,
  // which is false for Reward and Gift.
  static constexpr PopupInfoAttribute kScreenInfo{"TipView", true, true, true};
  using Recording::Recording;
};

struct LevelModel {
  int level = 0;
};

// Model forms: they journal the model they bind ("bind Level 3").
class Level final : public BaseScreenPresenter<LevelView, LevelModel> {
 public:
  static constexpr ScreenInfoAttribute kScreenInfo{"LevelView"};
  using BaseScreenPresenter::BaseScreenPresenter;
  // The model must not be null, as its level is read at once. Level does not derive from
  // Recording, so it adds no overlap or dispose entries.
  platform::Task<> BindData(std::shared_ptr<LevelModel> model) override {
    journal.push_back("bind Level " + std::to_string(model->level));
    return platform::CompletedTask();
  }
};

class Gift final : public BasePopupPresenter<GiftView, LevelModel> {
 public:
  static constexpr PopupInfoAttribute kScreenInfo{"GiftView"};
  using BasePopupPresenter::BasePopupPresenter;
  platform::Task<> BindData(std::shared_ptr<LevelModel> model) override {
    journal.push_back("bind Gift " + std::to_string(model->level));
    return platform::CompletedTask();
  }
};

}  // namespace screenflow::testkit
