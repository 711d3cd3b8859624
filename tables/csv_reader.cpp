/*
 * Splits CSV text into records of string views without copying cells, except those whose doubled
 * quotes must be reduced. Read skips comments and blank lines, then ParseRecord collects the cells
 * and ResolveEscapedCells rewrites the escaped ones in scratch_. The scanning loops find their
 * next stop through NextSpecial, which consults a 64-byte bit mask that LoadBlock refills; pos_
 * and line_ carry the position between steps. The text must stay alive while the reader is used,
 * because cells point into it.
 */
#include "tables/csv_reader.hpp"

#include <fmt/format.h>

#include <atomic>
#include <cstring>

#include "tables/csv_exception.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tables {
namespace {

// Shared by readers on all threads; relaxed order is enough because the ids need only be distinct.
std::atomic<std::uint64_t> nextReaderId{1};

constexpr std::size_t kBlock = 64;

bool IsSpecial(char c, char delimiter) {
  return c == delimiter || c == '"' || c == '\n' || c == '\r';
}

#if defined(__SSE2__)
// Bit i of the result stands for p[i]; the 64-bit return type lets LoadBlock shift it by up to 48
// without losing bits.
std::uint64_t SpecialMask16(const char* p, __m128i delimiter) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i hits = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, delimiter), _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))),
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
  return static_cast<std::uint16_t>(_mm_movemask_epi8(hits));
}
#endif

}  // namespace

CsvReader::CsvReader(std::string_view text, CsvConfiguration configuration)
    : begin_(text.data()),
      end_(text.data() + text.size()),
      pos_(begin_),
      block_(begin_),
      delimiter_(configuration.Delimiter),
      id_(nextReaderId.fetch_add(1, std::memory_order_relaxed)) {
  if (text.starts_with("\xEF\xBB\xBF")) pos_ += 3;
  LoadBlock(begin_);
  if (configuration.HasHeaderRecord && Read()) {
    // Copied into owned strings, since a header view into scratch_ would dangle at the next Read.
    header_.assign(cells_.begin(), cells_.end());
    cells_.clear();
  }
}

void CsvReader::LoadBlock(const char* p) {
  block_ = p;
  specials_ = 0;
  // The vector path reads a full 64 bytes, so a shorter tail goes through the byte loop and is not
  // read past end_.
  if (static_cast<std::size_t>(end_ - p) >= kBlock) {
#if defined(__SSE2__)
    const __m128i delimiter = _mm_set1_epi8(delimiter_);
    specials_ = SpecialMask16(p, delimiter) | SpecialMask16(p + 16, delimiter) << 16 |
                SpecialMask16(p + 32, delimiter) << 32 | SpecialMask16(p + 48, delimiter) << 48;
    return;
#endif
  }
  const std::size_t size = std::min<std::size_t>(kBlock, end_ - p);
  for (std::size_t i = 0; i < size; ++i) {
    if (IsSpecial(p[i], delimiter_)) specials_ |= std::uint64_t{1} << i;
  }
}

const char* CsvReader::NextSpecial(const char* p) {
  for (;;) {
    const std::size_t offset = p - block_;
    if (offset < kBlock) {
      // Shifting drops the specials before p; the lowest bit left is the distance to the next one,
      // so offset 5 with a special at 9 returns p + 4.
      if (const std::uint64_t ahead = specials_ >> offset) return p + __builtin_ctzll(ahead);
      p = block_ + kBlock;
    }
    if (p >= end_) return end_;
    LoadBlock(p);
  }
}

bool CsvReader::Read() {
  cells_.clear();
  escapedCells_.clear();
  while (pos_ < end_) {
    const char c = *pos_;
    if (c == '#') {
      SkipLine();
    } else if (c == '\n' || c == '\r') {
      SkipLineBreak();
    } else {
      // Taken before parsing, because line breaks in quoted cells advance line_.
      row_ = line_;
      ParseRecord();
      if (!escapedCells_.empty()) ResolveEscapedCells();
      return true;
    }
  }
  return false;
}

void CsvReader::SkipLineBreak() {
  pos_ += (*pos_ == '\r' && pos_ + 1 < end_ && pos_[1] == '\n') ? 2 : 1;
  ++line_;
}

void CsvReader::ParseRecord() {
  for (;;) {
    if (pos_ < end_ && *pos_ == '"') {
      ParseQuotedCell();
    } else {
      const char* p = pos_;
      // A quote inside an unquoted cell is text.
      while ((p = NextSpecial(p)) != end_ && *p == '"') ++p;
      cells_.emplace_back(pos_, p - pos_);
      pos_ = p;
    }
    if (pos_ == end_) return;
    if (*pos_ != delimiter_) {
      SkipLineBreak();
      return;
    }
    // A delimiter at the very end still loops once more, so "a," gives two cells, the second
    // empty.
    ++pos_;
  }
}

void CsvReader::ParseQuotedCell() {
  const std::size_t startLine = line_;
  const char* const content = ++pos_;
  bool escaped = false;
  const char* p = content;
  for (;; ++p) {
    p = NextSpecial(p);
    if (p == end_) {
      throw CsvException(
          fmt::format("The quoted field that starts on line {} is not closed.", startLine));
    }
    if (*p == '\n' || *p == '\r') {
      // As records end: "\r\n", "\r" and "\n" are one line break each.
      ++line_;
      if (*p == '\r' && p + 1 != end_ && p[1] == '\n') ++p;
    } else if (*p == '"') {
      // A quote followed by another is an escaped quote and both are passed; any other quote
      // closes the cell.
      if (p + 1 == end_ || p[1] != '"') break;
      escaped = true;
      ++p;
    }
  }
  cells_.emplace_back(content, p - content);
  if (escaped) escapedCells_.push_back(cells_.size() - 1);
  pos_ = p + 1;
  if (pos_ != end_ && *pos_ != delimiter_ && *pos_ != '\n' && *pos_ != '\r') {
    throw CsvException(
        fmt::format("Unexpected text after the closing quote of a field on line {}.", line_));
  }
}

// Quotes have no meaning in a comment, so the scan passes them and stops at line breaks or the end
// alone.
void CsvReader::SkipLine() {
  const char* p = pos_;
  while ((p = NextSpecial(p)) != end_ && *p != '\n' && *p != '\r') ++p;
  pos_ = p;
  if (pos_ == end_) {
    ++line_;
  } else {
    SkipLineBreak();
  }
}

void CsvReader::ResolveEscapedCells() {
  std::size_t total = 0;
  for (std::size_t i : escapedCells_) total += cells_[i].size();
  scratch_.clear();
  scratch_.reserve(total);  // no reallocation below: the views into it stay valid
  for (std::size_t i : escapedCells_) {
    const std::string_view raw = cells_[i];
    const std::size_t begin = scratch_.size();
    // Copies one quote of each pair, so a""b becomes a"b; the result is never longer than raw,
    // which keeps it within total.
    for (std::size_t k = 0; k < raw.size(); ++k) {
      scratch_.push_back(raw[k]);
      if (raw[k] == '"') ++k;  // the second quote of a pair
    }
    cells_[i] = std::string_view(scratch_).substr(begin, scratch_.size() - begin);
  }
}

std::size_t CsvReader::LineCount(std::string_view text) {
  // Starts at 1 to count a last line without a break: "a\nb" gives 2.
  std::size_t lines = 1;
  const char* p = text.data();
  const char* const end = p + text.size();
  while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
    ++lines;
    ++p;
  }
  return lines;
}

void CsvReader::ThrowNoField(std::size_t index) {
  throw CsvException(fmt::format("Field at index '{}' does not exist.", index));
}

FieldLookup CsvReader::FindFieldIndex(std::string_view name, std::size_t& index) const {
  FieldLookup lookup = FieldLookup::Missing;
  for (std::size_t i = 0; i < header_.size(); ++i) {
    if (header_[i] != name) continue;
    // On a second match index already holds the first, so callers must use it for Found alone.
    if (lookup == FieldLookup::Found) return FieldLookup::Ambiguous;
    lookup = FieldLookup::Found;
    index = i;
  }
  return lookup;
}

std::string CsvReader::FieldLookupError(FieldLookup lookup, std::string_view name) {
  if (lookup == FieldLookup::Ambiguous) {
    return fmt::format("Field with name '{}' is ambiguous: the header holds it more than once.",
                       name);
  }
  return fmt::format("Field with name '{}' does not exist.", name);
}

std::size_t CsvReader::GetFieldIndex(std::string_view name) const {
  std::size_t index = 0;
  const FieldLookup lookup = FindFieldIndex(name, index);
  if (lookup != FieldLookup::Found) throw CsvException(FieldLookupError(lookup, name));
  return index;
}

}  // namespace tables
