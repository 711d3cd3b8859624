#pragma once

#include "tables/loading/i_progress_percent.hpp"

namespace tables {

// How many of the tables have been read: fired with 0 before the first one and again after each
// table read completely. Subscribers receive a copy taken when the count changed.
class ReadBlueprintProgressSignal final : public IProgressPercent {
 public:
  int MaxBlueprint = 0;
  int CurrentProgress = 0;

  // CurrentProgress / MaxBlueprint; 1 when there are no tables to read.
  float Percent() const override {
    if (MaxBlueprint == 0) return 1;
    return static_cast<float>(CurrentProgress) / static_cast<float>(MaxBlueprint);
  }
};

}  // namespace tables
