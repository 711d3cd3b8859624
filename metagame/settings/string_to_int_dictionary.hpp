#pragma once

#include <string>

#include "services/ads/settings/serializable_dictionary.hpp"

namespace metagame {

// A text-to-number map a settings asset can hold.
class StringToIntDictionary : public services::SerializableDictionary<std::string, int> {};

}  // namespace metagame

template <>
struct platform::JsonAdapter<metagame::StringToIntDictionary>
    : platform::JsonAdapter<services::SerializableDictionary<std::string, int>> {};
