#pragma once

#include "tables/converters/type_converter.hpp"

namespace tables {

// Date-times in exactly the round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" followed by "Z", an
// offset "+hh:mm" / "-hh:mm", or nothing. "Z" and offsets give universal time; no suffix keeps
// the time as written (unspecified). Text that does not match, and dates before
// 1753-01-01 00:00:00 or after 9999-12-31 23:59:59, give "none" (the zero date); never throws.
class DateConverter : public ITypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;
};

}  // namespace tables
