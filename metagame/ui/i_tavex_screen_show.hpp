#pragma once

#include <string_view>

namespace metagame {

// A handler run each time a screen of its presenter class is shown.
class ITavexScreenShow {
 public:
  virtual ~ITavexScreenShow() = default;
  // The simple class name of the presenter it is for (platform::TypeName<T>()): a presenter of
  // another namespace with the same simple name matches too.
  virtual std::string_view ScreenPresenter() const = 0;
  virtual void OnProcessScreenShow() = 0;
};

}  // namespace metagame
