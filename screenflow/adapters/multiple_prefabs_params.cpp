/*
 * Turns the template references of a scene into two maps keyed by object name, which the adapter
 * reads to create cells and size items.
 */
#include "screenflow/adapters/multiple_prefabs_params.hpp"

namespace screenflow {

void MultiplePrefabsParams::InitIfNeeded(platform::ui::ListAdapterBase& adapter) {
  BaseParams::InitIfNeeded(adapter);
  for (const auto& prefab : itemPrefabs) {
    platform::RectTransform* itemTemplate = prefab.Get();
    // An unset slot is skipped and gets no entry in either map.
    if (itemTemplate == nullptr) continue;
    ValidateTemplateSize(*itemTemplate);
    itemTemplate->GetGameObject().SetActive(false);
    ItemPrefabs[itemTemplate->Name()] = prefab;
    ItemSizes[itemTemplate->Name()] =
        prefabControlsDefaultItemSize ? itemTemplate->GetRect().height : defaultItemSize;
  }
}

}  // namespace screenflow
