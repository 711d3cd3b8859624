/*
 * Raises a UI object above its surroundings and puts it back. Setup borrows the object's own
 * canvas and raycaster or adds the missing ones, and records which it did in the two added flags;
 * Despawn reads those flags to choose between destroying and restoring. Destruction is deferred,
 * so the dying references keep a Setup in the same frame from picking up a component that is about
 * to go.
 */
#include "metagame/highlight/highlight_element.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/core/sorting_layer.hpp"

namespace metagame {
namespace {

// The component of class T on the object that is not `dying`, or null.
template <class T>
T* Own(const platform::GameObject& object, const platform::Ref<T>& dying) {
  for (T* component : object.GetComponents<T>()) {
    if (component != dying.Get()) return component;
  }
  return nullptr;
}

}  // namespace

void HighlightElement::Setup() {
  if (!platform::ui::SortingLayer::Exists(CanvasSortingLayerName)) {
    throw std::runtime_error(
        "You need to create new sorting layer with name: UI in Edit -> Project Settings -> Tags "
        "and Layers");
  }
  // A second Setup while raised must stop here: it would otherwise take the added canvas for the
  // object's own, or overwrite saved_ with the raised values.
  if (isActive) return;
  platform::GameObject& object = GetGameObject();
  platform::ui::Canvas* own = Own(object, dyingCanvas_);
  addedCanvas_ = own == nullptr;
  if (addedCanvas_) {
    own = &object.AddComponent<platform::ui::Canvas>();
  } else {
    // A canvas with sorting order 5 is saved as 5, drawn at 1 while raised, and given 5 back by
    // Despawn.
    saved_ = {own->OverrideSorting(), own->SortingOrder(), own->SortingLayerName()};
  }
  own->SetOverrideSorting(true);
  own->SetSortingOrder(1);
  own->SetSortingLayerName(std::string(CanvasSortingLayerName));
  canvas = own;
  platform::ui::GraphicRaycaster* raycaster = Own(object, dyingRaycaster_);
  addedRaycaster_ = raycaster == nullptr;
  if (addedRaycaster_) raycaster = &object.AddComponent<platform::ui::GraphicRaycaster>();
  graphicRaycaster = raycaster;
  isActive = true;
}

void HighlightElement::Despawn() {
  isActive = false;
  OnPositionChange = nullptr;
  if (platform::ui::GraphicRaycaster* raycaster = graphicRaycaster.Get();
      addedRaycaster_ && raycaster) {
    raycaster->SetEnabled(false);  // no touches from now, though it goes at the end of the frame
    dyingRaycaster_ = raycaster;
    platform::Destroy(raycaster);
  }
  if (platform::ui::Canvas* own = canvas.Get()) {
    if (addedCanvas_) {
      own->SetOverrideSorting(false);  // draws with its parent again until it goes
      dyingCanvas_ = own;
      platform::Destroy(own);
    } else {
      own->SetOverrideSorting(saved_.overrideSorting);
      own->SetSortingOrder(saved_.sortingOrder);
      own->SetSortingLayerName(saved_.sortingLayerName);
    }
  }
  // With the references and flags cleared, a repeated Despawn finds nothing to destroy or restore.
  canvas = nullptr;
  graphicRaycaster = nullptr;
  addedCanvas_ = false;
  addedRaycaster_ = false;
}

void HighlightElement::Update() {
  if (isActive && OnPositionChange) OnPositionChange();
}

}  // namespace metagame
