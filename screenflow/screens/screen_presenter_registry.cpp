/*
 * Keeps a map from class names to presenter classes and hands the opening of a listed class to the
 * screen manager; an unlisted name never reaches it.
 */
#include "screenflow/screens/screen_presenter_registry.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/console.hpp"

namespace screenflow {

ScreenPresenterRegistry::ScreenPresenterRegistry(std::shared_ptr<IScreenManager> screenManager)
    : screenManager_(std::move(screenManager)) {}

void ScreenPresenterRegistry::Add(const PresenterClass& cls) {
  // The map stores a view of the name and a pointer to the class, so both must outlive the
  // registry.
  const auto [it, added] = classes_.emplace(cls.name, &cls);
  // Listing the same class object twice is harmless; a different one under that name throws, and
  // the first entry stays.
  if (!added && it->second != &cls) {
    throw std::logic_error(fmt::format("Two presenter classes are named {}", cls.name));
  }
}

const PresenterClass* ScreenPresenterRegistry::Find(std::string_view name) const {
  const auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

platform::Task<std::shared_ptr<IScreenPresenter>> ScreenPresenterRegistry::OpenScreen(
    std::string_view name) {
  const PresenterClass* cls = Find(name);
  if (cls == nullptr) {
    platform::Console::LogError(fmt::format("No screen presenter is named {}", name));
    return platform::FromResult(std::shared_ptr<IScreenPresenter>());
  }
  return screenManager_->OpenScreen(*cls);
}

}  // namespace screenflow
