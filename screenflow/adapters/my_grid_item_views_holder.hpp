#pragma once

#include "platform/ui/recycling/base_item_views_holder.hpp"

namespace screenflow {

// The holder of one cell of the framework's grids.
class MyGridItemViewsHolder : public platform::ui::BaseItemViewsHolder {};

}  // namespace screenflow
