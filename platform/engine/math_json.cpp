/*
 * Shared array reading and writing behind the JSON forms of the vector, colour and rectangle
 * types.
 */
#include "platform/engine/math_json.hpp"

#include <string>

namespace platform::detail {

void WriteFloats(Json& out, std::initializer_list<float> values) {
  out = Json::array();
  for (float v : values) out.push_back(JsonNumberFromFloat(v));
}

void ReadFloats(const Json& in, float* const* values, std::size_t count) {
  if (!in.is_array() || in.size() != count) {
    ThrowJsonTypeMismatch("an array of " + std::to_string(count) + " numbers", in);
  }
  // Values are stored one by one, so a bad element at index 2 leaves the first two already
  // written.
  for (std::size_t i = 0; i < count; ++i) {
    if (!in[i].is_number()) ThrowJsonTypeMismatch("a number", in[i]);
    *values[i] = in[i].get<float>();
  }
}

}  // namespace platform::detail
