#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/recycling/base_params.hpp"

namespace screenflow {

// The settings of a list with several cell templates: the templates, and whether each item's
// size is its template's own height (or the default item size).
struct MultiplePrefabsParams : platform::ui::BaseParams {
  // After the list's own set-up: validates and hides each template and files it, with its item
  // size, under its object name (a later template of the same name replaces an earlier one).
  void InitIfNeeded(platform::ui::ListAdapterBase& adapter) override;

  std::vector<platform::Ref<platform::RectTransform>> itemPrefabs;
  bool prefabControlsDefaultItemSize = true;
  std::unordered_map<std::string, platform::Ref<platform::RectTransform>> ItemPrefabs;
  std::unordered_map<std::string, float> ItemSizes;
};

REFLECT_DERIVED(MultiplePrefabsParams, platform::ui::BaseParams, itemPrefabs,
                prefabControlsDefaultItemSize);

}  // namespace screenflow
