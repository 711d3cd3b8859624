#pragma once

#include <string>

#include "platform/core/type_name.hpp"
#include "screenflow/screens/scene_director.hpp"

namespace screenflow {

class ScreenHelper {
 public:
  ScreenHelper() = delete;

  // The id of the screen whose view type is TView in the current scene: the scene name, "/" and
  // the view type's simple name ("1.MainScene/HomeScreenView"; "/HomeScreenView" before the
  // first scene change).
  template <class TView>
  static std::string GetScreenId() {
    constexpr std::string_view viewName = platform::TypeName<TView>();
    const std::string& scene = SceneDirector::CurrentSceneName();
    std::string id;
    id.reserve(scene.size() + 1 + viewName.size());
    id.append(scene).append("/").append(viewName);
    return id;
  }
};

}  // namespace screenflow
