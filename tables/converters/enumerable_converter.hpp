#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

// Sequence types (sets, lists, queues) with no converter of their own: always fails.
class EnumerableConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;
};

}  // namespace tables
