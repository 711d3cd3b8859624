#pragma once

#include "platform/ui/recycling/base_item_views_holder.hpp"

namespace screenflow {

// The holder of one cell of the framework's lists.
class MyListItemViewsHolder : public platform::ui::BaseItemViewsHolder {};

}  // namespace screenflow
