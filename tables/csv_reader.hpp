#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/csv_configuration.hpp"

namespace tables {

enum class FieldLookup { Found, Missing, Ambiguous };

// Reads CSV text held by the caller, one record at a time. The constructor reads the header
// record. Cells are views into the text, or into the reader's own buffer for quoted cells that
// hold doubled quotes; they stay valid until the next Read(). After the first records nothing is
// allocated per row. One reader is used by one thread.
//
// Format: an optional UTF-8 byte-order mark; records end at LF, CR LF or CR; cells are separated
// by the delimiter; a cell that starts with '"' is quoted, may hold delimiters and line breaks,
// and writes a quote as two; a record whose first character is '#' is a comment; blank lines are
// skipped; cell text is never trimmed.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text, CsvConfiguration configuration = {});
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  // Moves to the next record; false at the end of the text. Throws CsvException on a quoted cell
  // that is not closed, or text between a closing quote and the end of its cell.
  bool Read();

  // Cells of the current record as written in the file.
  std::size_t CellCount() const { return cells_.size(); }
  // The cell at `index`: a cell past the record's own cells but within the header reads as the
  // empty text; past both, CsvException.
  std::string_view GetField(std::size_t index) const {
    if (index < cells_.size()) return cells_[index];
    if (index < header_.size()) return {};
    ThrowNoField(index);
  }
  // The header column whose name equals `name` exactly. CsvException when there is none or more
  // than one.
  std::size_t GetFieldIndex(std::string_view name) const;
  // The same without throwing: `index` is set when Found.
  FieldLookup FindFieldIndex(std::string_view name, std::size_t& index) const;
  // The text GetFieldIndex throws for a failed lookup.
  static std::string FieldLookupError(FieldLookup lookup, std::string_view name);

  // An upper bound of the records in `text` with LF or CR LF line breaks, quickly.
  static std::size_t LineCount(std::string_view text);

  const std::vector<std::string>& HeaderRecord() const { return header_; }
  // The line (from 1) on which the current record starts.
  std::size_t Row() const { return row_; }
  // Distinguishes readers (and so headers) for the lifetime of the process.
  std::uint64_t Id() const { return id_; }

 private:
  [[noreturn]] static void ThrowNoField(std::size_t index);
  void ParseRecord();
  void ParseQuotedCell();
  void SkipLine();
  void SkipLineBreak();
  void ResolveEscapedCells();
  // The first delimiter, '"', LF or CR at or after p; the end of the text when there is none.
  const char* NextSpecial(const char* p);
  void LoadBlock(const char* p);

  const char* begin_;
  const char* end_;
  const char* pos_;
  // A window of 64 bytes from block_ and the positions of its special bytes, one bit each.
  const char* block_;
  std::uint64_t specials_ = 0;
  std::size_t line_ = 1;
  std::size_t row_ = 0;
  char delimiter_;
  std::uint64_t id_;
  std::vector<std::string_view> cells_;
  std::vector<std::size_t> escapedCells_;  // quoted cells whose doubled quotes are still in place
  std::string scratch_;                    // their text with single quotes
  std::vector<std::string> header_;
};

}  // namespace tables
