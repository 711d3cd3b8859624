#pragma once

#include <string>

#include "platform/core/task.hpp"

namespace metagame {

// Texts by table and key. There are no localisation tables: every text is its own key.
class LocalizationHelper {
 public:
  LocalizationHelper() = delete;

  // Completes at once with entryKey; tableName is not used.
  static platform::Task<std::string> GetLocalizationString(std::string tableName,
                                                           std::string entryKey) {
    (void)tableName;
    co_return entryKey;
  }
};

}  // namespace metagame
