/*
 * Turns a count of months into words, years first and leftover months after them, with singular
 * and plural chosen separately for each part.
 */
#include "game/utilities/bramblet_age_converter.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace game {
namespace {

std::string MonthsText(int months) {
  return months == 1 ? "1 Month" : fmt::format("{0} Months", months);
}

}  // namespace

std::string BrambletAgeConverter::FormatAge(int months) const {
  if (months < 1) {
    throw std::invalid_argument("Month value must be positive. (Parameter 'months')");
  }
  if (months < 12) return MonthsText(months);
  const int years = months / 12;
  std::string text = fmt::format("{0} {1}", years, years == 1 ? "Year" : "Years");
  // Whole years leave out the month part: 24 gives "2 Years", 25 gives "2 Years 1 Month".
  if (months % 12 != 0) {
    text += ' ';
    text += MonthsText(months % 12);
  }
  return text;
}

}  // namespace game
