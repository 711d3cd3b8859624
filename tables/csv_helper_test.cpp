/*
 * Checks both by-name accessors of CsvHelper on small in-memory tables: the text one logs a failed
 * lookup and returns empty text, while the typed one throws.
 */
#include "tables/csv_helper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/console.hpp"
#include "platform/core/date_time.hpp"
#include "tables/csv_exception.hpp"

namespace tables_test {

TEST(CsvHelper, GetFieldByNameLogsAndGivesEmptyTextForAColumnItCannotFind) {
  tables::CsvReader reader("Id,Dup,Dup\n7,a,b\n", tables::CsvHelper::Configuration());
  // The constructor has consumed the header, so this moves to the data record.
  ASSERT_TRUE(reader.Read());
  platform::ConsoleCapture console;
  EXPECT_EQ(tables::CsvHelper::GetField(reader, "Id"), "7");
  EXPECT_EQ(tables::CsvHelper::GetField(reader, "Name"), "");
  EXPECT_EQ(tables::CsvHelper::GetField(reader, "Dup"), "");
  const auto errors = console.Texts(platform::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "GetField - Name:Field with name 'Name' does not exist.");
  // rfind from position 0 tests for a prefix, leaving the ambiguity wording open.
  EXPECT_EQ(errors[1].rfind("GetField - Dup:", 0), 0u);
}

TEST(CsvHelper, TypedGetFieldThrowsForMissingColumnsAndForNoneOfAValueType) {
  tables::CsvReader reader("Id,When,Maybe\n7,soon,\n", tables::CsvHelper::Configuration());
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(tables::CsvHelper::GetField<int>(reader, "Id"), 7);
  EXPECT_EQ(tables::CsvHelper::GetField<std::optional<int>>(reader, "Maybe"), std::nullopt);
  EXPECT_THROW(tables::CsvHelper::GetField<int>(reader, "Name"), tables::CsvException);
  // "soon" is no date, so the converter gives none, which a value type cannot hold.
  EXPECT_THROW(tables::CsvHelper::GetField<platform::DateTime>(reader, "When"),
               tables::TypeConverterException);
}

}  // namespace tables_test
