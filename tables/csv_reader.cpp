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

std::atomic<std::uint64_t> nextReaderId{1};

// The end of an unquoted cell: the first delimiter, LF or CR at or after p, or `end`.
const char* FindCellEnd(const char* p, const char* end, char delimiter) {
#if defined(__SSE2__)
  const __m128i d = _mm_set1_epi8(delimiter);
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, d), _mm_cmpeq_epi8(v, lf)),
                                     _mm_cmpeq_epi8(v, cr));
    if (const int mask = _mm_movemask_epi8(hit)) return p + __builtin_ctz(mask);
    p += 16;
  }
#endif
  while (p < end && *p != delimiter && *p != '\n' && *p != '\r') ++p;
  return p;
}

}  // namespace

CsvReader::CsvReader(std::string_view text, CsvConfiguration configuration)
    : data_(text.data()),
      size_(text.size()),
      delimiter_(configuration.Delimiter),
      id_(nextReaderId.fetch_add(1, std::memory_order_relaxed)) {
  if (text.starts_with("\xEF\xBB\xBF")) pos_ = 3;
  if (configuration.HasHeaderRecord && Read()) {
    header_.assign(cells_.begin(), cells_.end());
    cells_.clear();
  }
}

bool CsvReader::Read() {
  cells_.clear();
  escapedCells_.clear();
  while (pos_ < size_) {
    const char c = data_[pos_];
    if (c == '#') {
      SkipLine();
    } else if (c == '\n' || c == '\r') {
      pos_ += (c == '\r' && pos_ + 1 < size_ && data_[pos_ + 1] == '\n') ? 2 : 1;
      ++line_;
    } else {
      row_ = line_;
      ParseRecord();
      if (!escapedCells_.empty()) ResolveEscapedCells();
      return true;
    }
  }
  return false;
}

void CsvReader::ParseRecord() {
  const char* const end = data_ + size_;
  for (;;) {
    if (pos_ < size_ && data_[pos_] == '"') {
      ParseQuotedCell();
    } else {
      const char* cellEnd = FindCellEnd(data_ + pos_, end, delimiter_);
      cells_.emplace_back(data_ + pos_, cellEnd - (data_ + pos_));
      pos_ = cellEnd - data_;
    }
    if (pos_ >= size_) return;
    const char c = data_[pos_];
    if (c == delimiter_) {
      ++pos_;
      continue;
    }
    pos_ += (c == '\r' && pos_ + 1 < size_ && data_[pos_ + 1] == '\n') ? 2 : 1;
    ++line_;
    return;
  }
}

void CsvReader::ParseQuotedCell() {
  const std::size_t startLine = line_;
  const std::size_t contentStart = ++pos_;
  bool escaped = false;
  for (;;) {
    const char* quote = static_cast<const char*>(std::memchr(data_ + pos_, '"', size_ - pos_));
    if (quote == nullptr) {
      throw CsvException(
          fmt::format("The quoted field that starts on line {} is not closed.", startLine));
    }
    const std::size_t at = quote - data_;
    for (const char* p = data_ + pos_; p < quote; ++p) line_ += (*p == '\n');
    if (at + 1 < size_ && data_[at + 1] == '"') {
      escaped = true;
      pos_ = at + 2;
      continue;
    }
    cells_.emplace_back(data_ + contentStart, at - contentStart);
    pos_ = at + 1;
    break;
  }
  if (escaped) escapedCells_.push_back(cells_.size() - 1);
  if (pos_ < size_) {
    const char c = data_[pos_];
    if (c != delimiter_ && c != '\n' && c != '\r') {
      throw CsvException(
          fmt::format("Unexpected text after the closing quote of a field on line {}.", line_));
    }
  }
}

void CsvReader::SkipLine() {
  const char* const end = data_ + size_;
  const char* p = data_ + pos_;
  while (p < end && *p != '\n' && *p != '\r') ++p;
  if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
  pos_ = p - data_;
  ++line_;
}

void CsvReader::ResolveEscapedCells() {
  std::size_t total = 0;
  for (std::size_t i : escapedCells_) total += cells_[i].size();
  scratch_.clear();
  scratch_.reserve(total);  // no reallocation below: the views into it stay valid
  for (std::size_t i : escapedCells_) {
    const std::string_view raw = cells_[i];
    const std::size_t begin = scratch_.size();
    for (std::size_t k = 0; k < raw.size(); ++k) {
      scratch_.push_back(raw[k]);
      if (raw[k] == '"') ++k;  // the second quote of a pair
    }
    cells_[i] = std::string_view(scratch_).substr(begin, scratch_.size() - begin);
  }
}

std::string_view CsvReader::GetField(std::size_t index) const {
  if (index < cells_.size()) return cells_[index];
  if (index < header_.size()) return {};
  throw CsvException(fmt::format("Field at index '{}' does not exist.", index));
}

FieldLookup CsvReader::FindFieldIndex(std::string_view name, std::size_t& index) const {
  FieldLookup lookup = FieldLookup::Missing;
  for (std::size_t i = 0; i < header_.size(); ++i) {
    if (header_[i] != name) continue;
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
