/*
 * Binds the notification schedule table to TavexNotificationRecord rows under a string key, with
 * Id as the key column; the texts are kept in a separate table.
 */
#pragma once

#include <string>

#include "metagame/blueprints/tavex_notification_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexNotificationBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexNotificationRecord,
                                                 TavexNotificationBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexNotification", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
