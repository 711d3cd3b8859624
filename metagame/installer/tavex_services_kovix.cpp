/*
 * Registers the toast as a factory that copies the template on first resolve, so a missing or
 * unsuitable template fails then and not during registration. The singleton lifetime keeps it to
 * one copy.
 */
#include "metagame/installer/tavex_services_kovix.hpp"

#include <memory>

namespace metagame {

void TavexServicesKovix::RegisterToast(platform::di::ContainerBuilder& builder,
                                       platform::Transform& rootTransform,
                                       platform::Ref<platform::GameObject> toastControllerPrefab) {
  builder
      .RegisterFactory<ToastController>(
          [root = platform::Ref<platform::Transform>(rootTransform),
           prefab = std::move(toastControllerPrefab)](platform::di::Scope& scope) {
            if (!prefab) throw std::runtime_error("The toast template is missing");
            platform::GameObject& copy =
                platform::Instantiate(*prefab, root.Get(), false, [&scope](platform::Component& c) {
                  // Components of the copy get their dependencies from the scope that resolves the
                  // toast.
                  framework::IInjectable::InjectComponent(c, scope);
                });
            // Inactive children count too, so the template may be stored with its toast switched
            // off.
            auto* toast = copy.GetComponentInChildren<ToastController>(/*includeInactive=*/true);
            if (toast == nullptr) {
              // The copy already hangs under the root, so it is removed before the throw;
              // otherwise each failed resolve would leave a stray object there.
              platform::Destroy(&copy);
              throw std::runtime_error("The toast template has no ToastController");
            }
            // The engine owns the component; it lives with its object under the project root.
            return std::shared_ptr<ToastController>(std::shared_ptr<ToastController>(), toast);
          },
          platform::di::Lifetime::Singleton)
      .AsSelf();
}

}  // namespace metagame
