#pragma once

#include "services/ads/settings/serializable_dictionary.hpp"

namespace metagame {

// A number-to-flag map a settings asset can hold (per day number, whether it may be taken early).
class IntToBooleanSerializable : public services::SerializableDictionary<int, bool> {};

}  // namespace metagame

template <>
struct platform::JsonAdapter<metagame::IntToBooleanSerializable>
    : platform::JsonAdapter<services::SerializableDictionary<int, bool>> {};
