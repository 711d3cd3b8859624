#pragma once

#include <string>

namespace metagame {

// The application was opened through a deep link.
struct OnDeepLinkActiveSignal {
  std::string Url;
};

}  // namespace metagame
