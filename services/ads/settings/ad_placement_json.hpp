/*
 * Lets placements pass through JSON as plain strings: null reads as the default placement, a
 * string is looked up by name, and any other kind of value throws JsonError.
 */
#pragma once

#include "platform/core/json.hpp"
#include "services/ads/settings/ad_placement.hpp"

// A placement is stored as its name and read back interned.
template <>
struct platform::JsonAdapter<services::AdPlacement> {
  static Json Write(const services::AdPlacement& placement) { return placement.Name(); }
  static void Read(const Json& json, services::AdPlacement& placement) {
    if (json.is_null()) {
      placement = services::AdPlacement::Default();
      return;
    }
    if (!json.is_string()) throw JsonError("", "expected a placement name");
    placement = services::AdPlacement::PlacementWithName(json.get<std::string>());
  }
};
