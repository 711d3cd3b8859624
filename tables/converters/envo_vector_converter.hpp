#pragma once

#include <array>
#include <cstddef>

#include "platform/core/math.hpp"
#include "tables/converters/default_type_converter.hpp"
#include "tables/converters/invariant_number.hpp"
#include "tables/converters/split_text.hpp"
#include "tables/converters/type_converter_exception.hpp"

namespace tables {

// The engine's float vectors as their parts separated by `delimiter` ("1.5|-2"), each in the
// invariant floating style. The empty text is "none"; any other number of parts, or a part that
// is not a number, fails.
template <typename TVector, std::size_t Parts>
class EnvoVectorConverter : public DefaultTypeConverter {
 public:
  explicit EnvoVectorConverter(char delimiter) : delimiter_(delimiter) {}

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override {
    if (text.empty()) return false;
    std::array<float, Parts> parts{};
    std::size_t count = 0;
    bool numbers = true;
    ForEachPiece(text, delimiter_, [&](std::string_view piece) {
      if (count < Parts) numbers = ParseFloatStyle(piece, parts[count]) && numbers;
      ++count;
    });
    if (count != Parts || !numbers) throw TypeConverterException::CannotConvert(text, type);
    auto& vector = *static_cast<TVector*>(value);
    vector.x = parts[0];
    vector.y = parts[1];
    if constexpr (Parts == 3) vector.z = parts[2];
    return true;
  }

  char Delimiter() const { return delimiter_; }

 private:
  char delimiter_;
};

using EnvoVector2Converter = EnvoVectorConverter<platform::Vector2, 2>;
using EnvoVector3Converter = EnvoVectorConverter<platform::Vector3, 3>;

}  // namespace tables
