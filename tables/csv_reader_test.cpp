/*
 * Runs the CSV reader over literal texts and checks the cells, positions and errors it gives back.
 * The format cases go through one shared test that compares the header and then all the records;
 * the separate tests cover behaviour a plain comparison can't show, such as lookups past a row's
 * end, name lookups, line numbers and malformed quotes. A reader is driven in a fixed order: the
 * constructor takes the header, Read moves to the next record, and CellCount, GetField and Row
 * then describe that record.
 */
#include "tables/csv_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/csv_exception.hpp"

namespace tables {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Copies the remaining records into strings of their own, so they can still be compared after
// later Read calls. The inner loop stops at CellCount rather than at the header's width, so a
// one-cell row under a two-column header gives a one-cell vector.
Rows ReadAll(CsvReader& reader) {
  Rows rows;
  while (reader.Read()) {
    auto& row = rows.emplace_back();
    for (std::size_t i = 0; i < reader.CellCount(); ++i) row.emplace_back(reader.GetField(i));
  }
  return rows;
}

struct FormatCase {
  const char* name;
  std::string text;
  std::vector<std::string> header;
  Rows rows;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class CsvReaderFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CsvReaderFormat, ReadsHeaderAndRecords) {
  const FormatCase& c = GetParam();
  CsvReader reader(c.text);
  EXPECT_EQ(reader.HeaderRecord(), c.header);
  EXPECT_EQ(ReadAll(reader), c.rows);
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and hold only letters, digits and underscores. In DoubledQuotes the outer quotes enclose
// the cell and each pair inside gives one quote: four quotes in a row are a cell holding a single
// quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderFormat,
    testing::Values(
        FormatCase{"Empty", "", {}, {}},
        FormatCase{"HeaderOnly", "Id,Name\r\n", {"Id", "Name"}, {}},
        FormatCase{"LfAndCrLf", "A,B\n1,2\r\n3,4", {"A", "B"}, {{"1", "2"}, {"3", "4"}}},
        FormatCase{"LoneCr", "A,B\r1,2\r", {"A", "B"}, {{"1", "2"}}},
        FormatCase{"ByteOrderMark", "\xEF\xBB\xBFId\n7\n", {"Id"}, {{"7"}}},
        FormatCase{"HeaderNamesKeepSpaces", " Id ,name\n", {" Id ", "name"}, {}},
        FormatCase{"CellsAreNotTrimmed", "A,B\n 1 , x\t\n", {"A", "B"}, {{" 1 ", " x\t"}}},
        FormatCase{"EmptyCells", "A,B,C\n,,\n", {"A", "B", "C"}, {{"", "", ""}}},
        FormatCase{"TrailingDelimiterAtEnd", "A,B\n1,", {"A", "B"}, {{"1", ""}}},
        FormatCase{"QuotedDelimiter", "A,B\n\"x,y\",2\n", {"A", "B"}, {{"x,y", "2"}}},
        FormatCase{"DoubledQuotes",
                   "A,B\n\"say \"\"hi\"\"\",\"\"\"\"\n",
                   {"A", "B"},
                   {{"say \"hi\"", "\""}}},
        FormatCase{"QuotedLineBreaks",
                   "A,B\n\"l1\nl2\r\nl3\",2\n3,4\n",
                   {"A", "B"},
                   {{"l1\nl2\r\nl3", "2"}, {"3", "4"}}},
        FormatCase{"EmptyQuotedCell", "A\n\"\"\n", {"A"}, {{""}}},
        FormatCase{"QuoteInsideUnquotedCellIsText", "A\n5\"x\n", {"A"}, {{"5\"x"}}},
        FormatCase{"Comments",
                   "#note\nA,B\n1,2\n# skipped, \"x\n#\n3,4\n",
                   {"A", "B"},
                   {{"1", "2"}, {"3", "4"}}},
        FormatCase{
            "HashNotFirstIsText", "A,B\n1,#2\n \"#\"\n", {"A", "B"}, {{"1", "#2"}, {" \"#\""}}},
        FormatCase{"HashInsideQuotedLineIsText", "A\n\"x\n#y\"\n", {"A"}, {{"x\n#y"}}},
        FormatCase{"BlankLinesSkipped", "A\n\n1\r\n\r\n2\n", {"A"}, {{"1"}, {"2"}}},
        FormatCase{"LongCells",
                   "A,B\n" + std::string(40, 'a') + "," + std::string(17, 'b'),
                   {"A", "B"},
                   {{std::string(40, 'a'), std::string(17, 'b')}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The row has one cell and the header three. Index 2 lies past the row but inside the header, so
// it reads as empty; index 3 lies outside both and throws.
TEST(CsvReader, ShortRowsReadMissingCellsAsEmptyWithinTheHeaderOnly) {
  CsvReader reader("A,B,C\n1\n");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.CellCount(), 1u);
  EXPECT_EQ(reader.GetField(0), "1");
  EXPECT_EQ(reader.GetField(2), "");
  EXPECT_THROW(reader.GetField(3), CsvException);
}

// Index 2 is past the one-column header but inside the three-cell row, so the row's own length is
// enough to allow it.
TEST(CsvReader, LongRowsKeepTheirExtraCells) {
  CsvReader reader("A\n1,2,3\n");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.GetField(2), "3");
}

// Names are compared with case and spaces intact. "Name" stands in columns 1 and 3, and the lookup
// throws instead of choosing the first of them.
TEST(CsvReader, FindsColumnsByExactNameAndRejectsMissingOrAmbiguousOnes) {
  CsvReader reader("Id,Name,id,Name\n");
  EXPECT_EQ(reader.GetFieldIndex("Id"), 0u);
  EXPECT_EQ(reader.GetFieldIndex("id"), 2u);
  EXPECT_THROW(reader.GetFieldIndex("ID"), CsvException);
  EXPECT_THROW(reader.GetFieldIndex("Id "), CsvException);
  try {
    reader.GetFieldIndex("Name");
    FAIL();
  } catch (const CsvException& e) {
    EXPECT_NE(std::string(e.what()).find("ambiguous"), std::string::npos);
  }
}

// Line breaks inside a quoted cell count as the ones between records do.
TEST(CsvReader, LinesAfterLineBreaksInQuotedCellsCountEveryKindOfBreak) {
  for (const char* inner : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(inner)));
    const std::string text = std::string("A\n\"one") + inner + "two" + inner + "three\"\n\"x\"y\n";
    CsvReader reader(text);
    ASSERT_TRUE(reader.Read());
    try {
      reader.Read();
      FAIL();
    } catch (const CsvException& e) {
      EXPECT_NE(std::string(e.what()).find("line 5"), std::string::npos) << e.what();
    }
  }
}

TEST(CsvReader, RejectsUnclosedQuotesAndTextAfterAClosingQuote) {
  {
    // The reported line is 3, where the quote opens, although the reader has to run to the end of
    // the text to find that it is never closed.
    CsvReader reader("A\n1\n\"open,\n2\n");
    ASSERT_TRUE(reader.Read());
    try {
      reader.Read();
      FAIL();
    } catch (const CsvException& e) {
      EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
  }
  {
    CsvReader reader("A\n\"x\"y\n");
    EXPECT_THROW(reader.Read(), CsvException);
  }
  // The header is parsed in the constructor, so a malformed one throws before any call to Read.
  EXPECT_THROW(CsvReader("\"A"), CsvException);
}

TEST(CsvReader, RowIsTheLineWhereTheRecordStarts) {
  CsvReader reader("A\n#c\n\"x\ny\"\n\n2\n");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Row(), 3u);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Row(), 6u);
}

TEST(CsvReader, UnescapedCellsOfOneRecordStayValidTogether) {
  // Several cells with doubled quotes in one record share the reader's buffer.
  CsvReader reader("A,B,C\n\"a\"\"\",plain,\"\"\"c\"\"\"\n\"d\"\"\"\n");
  ASSERT_TRUE(reader.Read());
  // Cells 0 and 2 hold doubled quotes and cell 1 holds none, so unescaped and plain cells are
  // mixed within one record.
  EXPECT_EQ(reader.GetField(0), "a\"");
  EXPECT_EQ(reader.GetField(1), "plain");
  EXPECT_EQ(reader.GetField(2), "\"c\"");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.GetField(0), "d\"");
}

TEST(CsvReader, WithoutHeaderTheFirstRecordIsData) {
  // With no header there are no names to search: "A" is in the data, yet looking it up throws, and
  // cells are reached by position only.
  CsvReader reader("A;B\n", CsvConfiguration{.HasHeaderRecord = false, .Delimiter = ';'});
  EXPECT_TRUE(reader.HeaderRecord().empty());
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.GetField(1), "B");
  EXPECT_THROW(reader.GetFieldIndex("A"), CsvException);
}

}  // namespace
}  // namespace tables
