#pragma once

#include "tables/loading/i_progress_percent.hpp"

namespace tables {

// Progress of getting the table texts: fired once with 1 when the tables come from the app's
// resources or from an archive that is already current; while an archive downloads, 0 at its
// start, then the fraction of its bytes received.
class LoadBlueprintDataProgressSignal final : public IProgressPercent {
 public:
  LoadBlueprintDataProgressSignal() = default;
  explicit LoadBlueprintDataProgressSignal(float percent) : percent_(percent) {}

  float Percent() const override { return percent_; }
  void SetPercent(float percent) { percent_ = percent; }

 private:
  float percent_ = 0;
};

}  // namespace tables
