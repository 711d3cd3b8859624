/*
 * Loads row tables from literal CSV and checks their lookups, their order and what remains after a
 * failed read. One table is keyed by int and the other by string, so number and text keys are both
 * covered. Most tests follow the same path: LoadCsv fills a table, then the keys are compared in
 * file order and single records are looked up by key. The failure tests also compare message
 * texts, so a change of wording in the reading code shows up here.
 */
#include "tables/generic_blueprint_reader_by_row.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tables/csv_exception.hpp"
#include "tables/field_dont_exist_in_blueprint.hpp"
#include "tables/invalid_data_exception.hpp"
#include "tables/testing/table_testing.hpp"

namespace tables_test {

struct LevelRecord {
  int Level = 0;
  std::string PrefabName;
  float Speed = 0;
};
REFLECT(LevelRecord, Level, PrefabName, Speed);

class LevelDataBlueprint
    : public tables::GenericBlueprintReaderByRow<int, LevelRecord, LevelDataBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/LevelData", true};
};

struct ItemRecord {
  std::string Id;
  std::string Name;
};
REFLECT(ItemRecord, Id, Name);

class ItemBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, ItemRecord, ItemBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Item"};
};

TEST(GenericBlueprintReaderByRow, KeepsRecordsInFileOrderWithThePositionalAndKeyedLookups) {
  LevelDataBlueprint table;
  tables::LoadCsv(table, "Level,PrefabName,Speed\n5,five,1.5\n1,one,2\n3,three,0\n");
  // The keys come back as 5, 1, 3: file order, not sorted order. ElementAt counts from zero in
  // that same order, so position 1 is key 1 and position 3, equal to Count, is out of range.
  EXPECT_EQ(tables::KeysOf(table), (std::vector<int>{5, 1, 3}));
  EXPECT_EQ(table.Count(), 3u);
  EXPECT_EQ(table.ElementAt(1).first, 1);
  EXPECT_EQ(table.ElementAt(1).second.PrefabName, "one");
  EXPECT_THROW(table.ElementAt(3), std::out_of_range);
  EXPECT_EQ(table.GetDataById(5).Speed, 1.5f);
  EXPECT_EQ(table[3].PrefabName, "three");
  // The assertion ends the test on a null result, so the next line can dereference the pointer.
  // TryGetValue answers an unknown key with null, where GetDataById throws.
  ASSERT_NE(table.TryGetValue(1), nullptr);
  EXPECT_EQ(table.TryGetValue(1)->PrefabName, "one");
  EXPECT_EQ(table.TryGetValue(2), nullptr);
  EXPECT_TRUE(table.ContainsKey(3));
  std::vector<std::string> names;
  for (const LevelRecord& record : table.Values()) names.push_back(record.PrefabName);
  EXPECT_EQ(names, (std::vector<std::string>{"five", "one", "three"}));
  std::vector<int> keys;
  // Each key equals its record's Level, so the sums are twice the keys: 10, 2 and 6. A key paired
  // with another row's record would give a different sum.
  for (const auto& [key, record] : table) keys.push_back(key + record.Level);
  EXPECT_EQ(keys, (std::vector<int>{10, 2, 6}));
}

TEST(GenericBlueprintReaderByRow, AMissingKeyThrowsNamingTheTableAndTheKey) {
  LevelDataBlueprint table;
  tables::LoadCsv(table, "Level,PrefabName,Speed\n1,a,0\n");
  try {
    table.GetDataById(12);
    FAIL();
  } catch (const tables::InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "Blueprint LevelDataBlueprint doesn't contain Id 12");
  }
  // Unlike the subscript of std::map, this one throws on an unknown key and adds no record.
  EXPECT_THROW(table[12], tables::InvalidDataException);
}

TEST(GenericBlueprintReaderByRow, TextKeysCompareExactly) {
  ItemBlueprint table;
  tables::LoadCsv(table, "Id,Name\nCoin,a\ncoin,b\n");
  EXPECT_EQ(table.GetDataById("Coin").Name, "a");
  EXPECT_EQ(table.GetDataById("coin").Name, "b");
  EXPECT_EQ(table.TryGetValue("COIN"), nullptr);
}

TEST(GenericBlueprintReaderByRow, EmptyTextOrHeaderOnlyGivesAnEmptyTable) {
  for (const char* csv : {"", "Id,Name\n"}) {
    ItemBlueprint table;
    tables::LoadCsv(table, csv);
    EXPECT_EQ(table.Count(), 0u) << csv;
  }
}

// The second text holds only "b". "a" must be gone, and "b" must not count as a duplicate of the
// record from the first read.
TEST(GenericBlueprintReaderByRow, ASecondReadStartsFromAnEmptyTable) {
  ItemBlueprint table;
  tables::LoadCsv(table, "Id,Name\na,1\nb,2\n");
  tables::LoadCsv(table, "Id,Name\nb,3\n");
  EXPECT_EQ(tables::KeysOf(table), (std::vector<std::string>{"b"}));
  EXPECT_EQ(table["b"].Name, "3");
}

TEST(GenericBlueprintReaderByRow, ADuplicateKeyFailsTheReadAndKeepsTheRecordsBefore) {
  ItemBlueprint table;
  // The third row repeats "a" and ends the read there. The first "a" keeps its value, "b" stays,
  // and the row for "c" is not reached.
  EXPECT_THROW(tables::LoadCsv(table, "Id,Name\na,first\nb,x\na,second\nc,never\n"),
               std::invalid_argument);
  EXPECT_EQ(tables::KeysOf(table), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(table["a"].Name, "first");
}

TEST(GenericBlueprintReaderByRow, RowsWithAnEmptyKeyAddNothing) {
  ItemBlueprint table;
  // One row with an empty key comes before any record and one follows "a". Neither fails the read
  // nor adds a key.
  tables::LoadCsv(table, "Id,Name\n,orphan\na,1\n,continued\n");
  EXPECT_EQ(tables::KeysOf(table), (std::vector<std::string>{"a"}));
}

TEST(GenericBlueprintReaderByRow, QuotedCellsAndCommentsReachTheRecords) {
  ItemBlueprint table;
  // The line starting with "#" is dropped whole, while "#text" is kept because it is not at the
  // start of its line. The comma inside the quotes becomes part of the key.
  tables::LoadCsv(table, "Id,Name\n\"a,1\",\"say \"\"hi\"\"\"\n# b,skipped\nc,#text\n");
  EXPECT_EQ(tables::KeysOf(table), (std::vector<std::string>{"a,1", "c"}));
  EXPECT_EQ(table["a,1"].Name, "say \"hi\"");
  EXPECT_EQ(table["c"].Name, "#text");
}

TEST(GenericBlueprintReaderByRow, FailuresNameTheTableTheMemberAndTheCause) {
  {
    LevelDataBlueprint table;
    try {
      tables::LoadCsv(table, "Level,Speed\n1,2\n");
      FAIL();
    } catch (const tables::FieldDontExistInBlueprint& e) {
      // Read failures give the table's name with its namespace, whereas the failed lookup tested
      // above gives the bare class name.
      EXPECT_EQ(std::string(e.what()),
                "tables_test::LevelDataBlueprint - PrefabName- Field with name 'PrefabName' does "
                "not exist.");
    }
  }
  {
    LevelDataBlueprint table;
    try {
      tables::LoadCsv(table, "Level,PrefabName,Speed,Speed\n1,a,2,3\n");
      // This handler has to come before the one for std::runtime_error, its base class, which
      // would otherwise catch a missing column too and hide the difference under test.
      FAIL();
    } catch (const tables::FieldDontExistInBlueprint&) {
      FAIL() << "an ambiguous column is not a missing one";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("- Speed- "), std::string::npos) << e.what();
    }
  }
  {
    LevelDataBlueprint table;
    try {
      tables::LoadCsv(table, "Level,PrefabName,Speed\n1,a,fast\n");
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "tables_test::LevelDataBlueprint - Speed- The conversion cannot be performed.\n"
                "    Text: 'fast'\n    MemberType: float\n");
    }
  }
  LevelDataBlueprint table;
  // An unclosed quote is an error of the text rather than of a member, and it arrives as the
  // reader's own exception type.
  EXPECT_THROW(tables::LoadCsv(table, "Level,PrefabName,Speed\n1,\"open,2\n"),
               tables::CsvException);
}

TEST(GenericBlueprintReaderByRow, ShortRowsReadTheirMissingCellsAsEmptyText) {
  ItemBlueprint table;
  tables::LoadCsv(table, "Id,Name\na\n");
  EXPECT_EQ(table["a"].Name, "");
}

TEST(GenericBlueprintReaderByRow, TablesReadOnSeveralThreadsAtOnceStayApart) {
  std::string csv = "Level,PrefabName,Speed\n";
  for (int i = 0; i < 2000; ++i) csv += std::to_string(i) + ",p" + std::to_string(i) + ",0.5\n";
  // The vector has its final size before the threads start, so the references they hold stay
  // valid. Each thread fills a table of its own and only reads the shared text, and all are joined
  // before the tables are checked.
  std::vector<LevelDataBlueprint> blueprints(6);
  std::vector<std::thread> workers;
  for (auto& table : blueprints) workers.emplace_back([&] { tables::LoadCsv(table, csv); });
  for (auto& worker : workers) worker.join();
  for (const auto& table : blueprints) {
    ASSERT_EQ(table.Count(), 2000u);
    EXPECT_EQ(table.GetDataById(1999).PrefabName, "p1999");
  }
}

}  // namespace tables_test
