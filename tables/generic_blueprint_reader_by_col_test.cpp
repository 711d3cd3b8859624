/*
 * Loads small name and value texts into a column table and checks which members change. The
 * table's member initialisers serve as the expected defaults, so a test can tell a member that was
 * set from one that was left alone.
 */
#include "tables/generic_blueprint_reader_by_col.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/converters/type_converter_exception.hpp"
#include "tables/csv_exception.hpp"
#include "tables/testing/table_testing.hpp"

namespace tables_test {

class MiscParamBlueprint : public tables::GenericBlueprintReaderByCol<MiscParamBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/MiscParam", true};
  float ChangeValueSpeed = 2;
  float MaxSpeed = 10;
  std::string PolicyAddress = "none";
  std::vector<int> Steps;
};
REFLECT(MiscParamBlueprint, ChangeValueSpeed, MaxSpeed, PolicyAddress, Steps);

TEST(GenericBlueprintReaderByCol, SetsTheNamedMembersAndLeavesTheOthers) {
  MiscParamBlueprint table;
  // The row named Unknown matches no member and is skipped, the third cell of the Steps row is not
  // read, and the second PolicyAddress row overwrites the first.
  tables::LoadCsv(table,
                  "Name,Value\n"
                  "MaxSpeed,12.5\n"
                  "Unknown,3\n"
                  "Steps,\"1,2,3\",ignored\n"
                  "PolicyAddress,first\n"
                  "PolicyAddress,https://example.test/policy\n");
  EXPECT_EQ(table.MaxSpeed, 12.5f);
  EXPECT_EQ(table.ChangeValueSpeed, 2);
  EXPECT_EQ(table.Steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(table.PolicyAddress, "https://example.test/policy");
}

TEST(GenericBlueprintReaderByCol, EmptyTextKeepsTheDefaults) {
  for (const char* csv : {"", "Name,Value\n"}) {
    MiscParamBlueprint table;
    tables::LoadCsv(table, csv);
    EXPECT_EQ(table.MaxSpeed, 10);
    EXPECT_EQ(table.PolicyAddress, "none");
  }
}

TEST(GenericBlueprintReaderByCol, AMissingValueCellIsEmptyTextWithinTheHeaderOnly) {
  MiscParamBlueprint table;
  // Index 1 is inside the two-column header, so the missing cell reads as empty text. That can't
  // become a float but is a valid string. With the one-column header below, index 1 is out of
  // range and the reader itself throws.
  EXPECT_THROW(tables::LoadCsv(table, "Name,Value\nMaxSpeed\n"), tables::TypeConverterException);
  tables::LoadCsv(table, "Name,Value\nPolicyAddress\n");
  EXPECT_EQ(table.PolicyAddress, "");
  EXPECT_THROW(tables::LoadCsv(table, "Name\nPolicyAddress\n"), tables::CsvException);
}

}  // namespace tables_test
