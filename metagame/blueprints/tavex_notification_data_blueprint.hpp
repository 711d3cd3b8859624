/*
 * Binds the table of notification texts to TavexNotificationDataRecord rows under a string Id, the
 * value that a schedule row's Title can name to pick its text.
 */
#pragma once

#include <string>

#include "metagame/blueprints/tavex_notification_data_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexNotificationDataBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexNotificationDataRecord,
                                                 TavexNotificationDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexNotificationData", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
