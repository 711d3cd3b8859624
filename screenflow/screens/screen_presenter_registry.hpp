#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"
#include "screenflow/screens/presenter_class.hpp"

namespace screenflow {

// The presenter classes that may be opened by their class name (a name that may come from
// downloaded table data): only classes listed here explicitly, by the installers of the
// libraries that define them, can be reached that way. Main thread only.
class ScreenPresenterRegistry {
 public:
  using Dependencies = platform::di::Deps<IScreenManager>;

  explicit ScreenPresenterRegistry(std::shared_ptr<IScreenManager> screenManager);

  // Lists the classes; a second class of an already listed name is a std::logic_error.
  template <ScreenPresenterClass... TPresenter>
  void Register() {
    (Add(PresenterClassOf<TPresenter>()), ...);
  }

  // The listed class of that simple name, or null.
  const PresenterClass* Find(std::string_view name) const;

  // Opens the listed class of that name (the form without a model); none, after an error on
  // the console, for a name that is not listed.
  platform::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(std::string_view name);

 private:
  void Add(const PresenterClass& cls);

  std::shared_ptr<IScreenManager> screenManager_;
  std::unordered_map<std::string_view, const PresenterClass*> classes_;
};

}  // namespace screenflow
