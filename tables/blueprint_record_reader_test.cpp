/*
 * Loads small CSV texts into tables declared here and checks how rows become records. A row with a
 * filled key column starts a record, and a row with a blank one feeds the sub-tables of the record
 * above it. Further cases cover nested records read from the same row, missing columns, a load
 * that fails halfway, and a converter that builds a whole record by itself. The tests share record
 * types but no table, since each test loads its own.
 */
#include "tables/blueprint_record_reader.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/console.hpp"
#include "tables/field_dont_exist_in_blueprint.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"
#include "tables/testing/table_testing.hpp"

namespace tables_test {

// A trivia with its questions as continuation rows.
struct QuestionRecord {
  int QuestionIndex = 0;
  std::string QuestionTitle;
};
REFLECT(QuestionRecord, QuestionIndex, QuestionTitle);

struct TriviaRecord {
  // Names the second member on purpose, so that a key taken from here can be told apart from the
  // first-member fallback, which would give Name.
  static constexpr std::string_view CsvHeaderKey = "TriviaId";
  std::string Name;
  int TriviaId = 0;
  tables::BlueprintByRow<int, QuestionRecord> Questions;
};
REFLECT(TriviaRecord, Name, TriviaId, Questions);

class TriviaBlueprint
    : public tables::GenericBlueprintReaderByRow<int, TriviaRecord, TriviaBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Trivia"};
  static constexpr std::string_view CsvHeaderKey = "Name";  // the record's own key wins
};

TEST(BlueprintRecordReader, ContinuationRowsFeedTheSubTablesOfTheRecordAbove) {
  TriviaBlueprint table;
  tables::LoadCsv(table,
                  "TriviaId,Name,QuestionIndex,QuestionTitle\n"
                  ",early,9,before any record\n"
                  "1,a,0,first question\n"
                  ",,1,second question\n"
                  ",,,no sub key\n"
                  "2,b,0,first question of trivia 2\n");
  // The "early" row has a blank TriviaId and no record above it, so neither a record nor its
  // question 9 turns up anywhere.
  EXPECT_EQ(tables::KeysOf(table), (std::vector<int>{1, 2}));
  const auto& first = table[1].Questions;
  // The row titled "no sub key" belongs to trivia 1 but has a blank QuestionIndex, so it adds no
  // question.
  EXPECT_EQ(tables::KeysOf(first), (std::vector<int>{0, 1}));
  EXPECT_EQ(first[1].QuestionTitle, "second question");
  EXPECT_EQ(table[1].Name, "a");
  EXPECT_EQ(tables::KeysOf(table[2].Questions), (std::vector<int>{0}));
  EXPECT_THROW(first[7], std::out_of_range);
  const TriviaRecord copy = table[1];  // records copy with their sub-tables
  EXPECT_EQ(tables::KeysOf(copy.Questions), (std::vector<int>{0, 1}));
  EXPECT_EQ(copy.Questions[1].QuestionTitle, "second question");
}

// The second constructor argument stands for the table's key column. TriviaRecord ignores "Name"
// because it carries its own CsvHeaderKey; QuestionRecord has none, so it takes the argument, and
// with an empty argument its first member, QuestionIndex.
TEST(BlueprintRecordReader, TheKeyColumnIsTheRecordsAnnotationElseTheTablesElseTheFirstMember) {
  EXPECT_EQ(tables::BlueprintRecordReader<TriviaRecord>("Owner", "Name").RequireKey, "TriviaId");
  EXPECT_EQ(tables::BlueprintRecordReader<QuestionRecord>("Owner", "QuestionTitle").RequireKey,
            "QuestionTitle");
  EXPECT_EQ(tables::BlueprintRecordReader<QuestionRecord>("Owner", "").RequireKey, "QuestionIndex");
}

struct RewardRecord {
  std::string RewardId;
  int RewardValue = 0;
};
REFLECT(RewardRecord, RewardId, RewardValue);

struct DayRecord {
  int Day = 0;
  tables::BlueprintByRow<int, QuestionRecord> Questions;
  tables::BlueprintByRow<std::string, RewardRecord> Rewards;
};
REFLECT(DayRecord, Day, Questions, Rewards);

class DayBlueprint : public tables::GenericBlueprintReaderByRow<int, DayRecord, DayBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Day"};
};

// Row one feeds both sub-tables, the Gem row has a blank QuestionIndex and feeds only Rewards, and
// the q1 row has a blank RewardId and feeds only Questions. A blank key in one sub-table therefore
// does not stop the other from reading the row.
TEST(BlueprintRecordReader, EverySubTableSeesEveryRowOfItsRecordAndKeepsItsOwnKeyedRows) {
  DayBlueprint table;
  tables::LoadCsv(table,
                  "Day,QuestionIndex,QuestionTitle,RewardId,RewardValue\n"
                  "1,0,q0,Coin,5\n"
                  ",,,Gem,1\n"
                  ",1,q1,,\n");
  EXPECT_EQ(tables::KeysOf(table[1].Questions), (std::vector<int>{0, 1}));
  EXPECT_EQ(tables::KeysOf(table[1].Rewards), (std::vector<std::string>{"Coin", "Gem"}));
  EXPECT_EQ(table[1].Rewards["Gem"].RewardValue, 1);
}

// The second Coin row repeats a key within day 1 and throws out of LoadCsv, so day 2 is never
// read. What was loaded before stays: day 1 is still in the table and Coin keeps its first value,
// 1, not 2.
TEST(BlueprintRecordReader, AFailureInASubTableEndsTheWholeRead) {
  DayBlueprint table;
  EXPECT_THROW(tables::LoadCsv(table,
                               "Day,QuestionIndex,QuestionTitle,RewardId,RewardValue\n"
                               "1,0,q,Coin,1\n"
                               ",,,Coin,2\n"
                               "2,0,q,Gem,1\n"),
               std::invalid_argument);
  EXPECT_EQ(tables::KeysOf(table), (std::vector<int>{1}));
  EXPECT_EQ(table[1].Rewards["Coin"].RewardValue, 1);
}

struct PetRecord {
  static constexpr std::string_view CsvHeaderKey = "PetId";
  std::string PetId;
  std::string PetName;
};
REFLECT(PetRecord, PetId, PetName);

struct OwnerRecord {
  int OwnerId = 0;
  // Filled from the columns of the owner's own row, and empty when that row has no PetId; unlike a
  // sub-table it holds at most one record.
  tables::Nested<PetRecord> Pet;
};
REFLECT(OwnerRecord, OwnerId, Pet);

class OwnerBlueprint
    : public tables::GenericBlueprintReaderByRow<int, OwnerRecord, OwnerBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Owner"};
};

// Owner 2 has the PetName "Nobody" but a blank PetId. The key alone decides, so the owner is
// loaded and its Pet is empty.
TEST(BlueprintRecordReader, NestedRecordsReadTheSameRowAndAreEmptyWithoutTheirKey) {
  OwnerBlueprint table;
  tables::LoadCsv(table, "OwnerId,PetId,PetName\n1,cat,Tom\n2,,Nobody\n");
  ASSERT_TRUE(table[1].Pet.has_value());
  EXPECT_EQ(table[1].Pet->PetName, "Tom");
  EXPECT_FALSE(table[2].Pet.has_value());
}

// The header says "Owner" where the key column is OwnerId. Without its key column the table does
// not throw: both rows log one error each and are skipped.
TEST(BlueprintRecordReader, AMissingKeyColumnLogsEachRowAndLeavesTheTableEmpty) {
  platform::ConsoleCapture console;
  OwnerBlueprint table;
  tables::LoadCsv(table, "Owner,PetId,PetName\n1,a,b\n2,c,d\n");
  EXPECT_EQ(table.Count(), 0u);
  const auto errors = console.Texts(platform::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "GetField - OwnerId:Field with name 'OwnerId' does not exist.");
}

// Unlike a missing key column, a missing PetName column throws, and owner 1 is not left half-built
// in the table.
TEST(BlueprintRecordReader, AMissingNestedColumnFailsTheRecord) {
  OwnerBlueprint table;
  EXPECT_THROW(tables::LoadCsv(table, "OwnerId,PetId\n1,cat\n"), tables::FieldDontExistInBlueprint);
  EXPECT_EQ(table.Count(), 0u);
}

// Declared ahead because the converter names the record in its base class and the record names the
// converter in its alias. ConvertFromCsv is defined further down, where PackedRecord is complete.
struct PackedRecord;

class PackedConverter : public tables::ICustomTypeConverter<PackedRecord> {
 public:
  std::optional<PackedRecord> ConvertFromCsv(const tables::CsvReader& inputCsv) const override;
};

// Whole records from "<id>:<amount>" cells, with a sub-table that no row feeds.
struct PackedRecord {
  using CustomTypeConverter = PackedConverter;
  static constexpr std::string_view CsvHeaderKey = "Packed";
  std::string Id;
  int Amount = 0;
  tables::BlueprintByRow<int, QuestionRecord> Questions;
};

std::optional<PackedRecord> PackedConverter::ConvertFromCsv(
    const tables::CsvReader& inputCsv) const {
  // Reads by position, so the packed cell must be the first column whatever its header says.
  const std::string_view cell = inputCsv.GetField(0);
  if (cell.empty()) return std::nullopt;
  PackedRecord record;
  // "a:3" gives Id "a" and Amount 3. Without a ':' both parts are the whole cell, since npos + 1
  // wraps to 0, and std::stoi then throws unless the cell starts with a number.
  record.Id = std::string(cell.substr(0, cell.find(':')));
  record.Amount = std::stoi(std::string(cell.substr(cell.find(':') + 1)));
  return record;
}

class PackedBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, PackedRecord, PackedBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Packed"};
};

// The table is keyed by the whole cell, "a:3", not by the Id "a" that the converter cuts from it.
// The row with a blank cell makes no record, and the filled QuestionIndex columns are ignored, so
// Questions stays empty.
TEST(BlueprintRecordReader, AWholeRecordConverterBuildsTheRecordAndFeedsNoSubTables) {
  PackedBlueprint table;
  tables::LoadCsv(table, "Packed,QuestionIndex,QuestionTitle\na:3,0,q\n,1,q\nb:4,2,q\n");
  EXPECT_EQ(tables::KeysOf(table), (std::vector<std::string>{"a:3", "b:4"}));
  EXPECT_EQ(table["a:3"].Amount, 3);
  EXPECT_EQ(table["a:3"].Questions.Count(), 0u);
}

}  // namespace tables_test
