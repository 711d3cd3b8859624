#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Objects keep their members in insertion order (declaration order when written from a record).
// Declared here for headers that only pass JSON along; reading or writing it takes json.hpp.
using Json = nlohmann::ordered_json;

}  // namespace platform
