/*
 * Turns a float or an int and a composite format text into display text. Both Format overloads
 * widen the value to double and call FormatNumber, which copies literals and sends each
 * placeholder to plain output, Standard or Custom, depending on its pattern. Fixed-point patterns
 * work on decimal text instead of binary numbers: DigitsOf splits the shortest text into Digits,
 * Round shortens it, and Signed adds the minus last, once the remaining digits are known.
 * Malformed input ends in an exception, so no partial text is returned.
 */
#include "framework/tracks/counter_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace framework {
namespace {

// Callers that see only a placeholder's pattern pass just that, so the message may show "F100"
// instead of the whole text.
[[noreturn]] void Malformed(std::string_view format) {
  throw std::invalid_argument("Input string was not in a correct format: " + std::string(format));
}

// The value's digits as the shortest fixed text that reads back as it, without sign.
struct Digits {
  std::string whole;  // at least "0"
  std::string fraction;
  bool negative = false;
};

// A float must be narrowed back before printing: 0.1f widened to double would print as
// 0.10000000149011612, while the float overload gives 0.1.
Digits DigitsOf(double value, bool isFloat) {
  // Fixed notation needs room: the largest double has 309 whole digits, and the smallest ones have
  // over 300 zeros after the point.
  char buffer[400];
  std::to_chars_result result =
      isFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                              std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  Digits digits;
  if (!text.empty() && text.front() == '-') {
    digits.negative = true;
    text.remove_prefix(1);
  }
  const std::size_t dot = text.find('.');
  digits.whole = std::string(text.substr(0, dot));
  if (dot != std::string_view::npos) digits.fraction = std::string(text.substr(dot + 1));
  return digits;
}

// Keeps `places` decimals, a half rounding away from zero.
void Round(Digits& digits, std::size_t places) {
  // Shorter fractions are left unpadded; callers add the zeros their pattern asks for.
  if (digits.fraction.size() <= places) return;
  const bool up = digits.fraction[places] >= '5';
  digits.fraction.resize(places);
  if (!up) return;
  // Joining both parts lets a carry cross the point. 9.96 to one place: the dropped 6 rounds up,
  // "99" becomes "00", a leading 1 makes "100", and the split gives "10" and "0".
  std::string all = digits.whole + digits.fraction;
  std::size_t i = all.size();
  while (i > 0) {
    --i;
    if (all[i] == '9') {
      all[i] = '0';
      continue;
    }
    ++all[i];
    break;
  }
  // A leading '0' at this point means that the carry ran off the front. If the loop stopped at the
  // first digit instead, that digit was just raised and is at least '1'.
  if (i == 0 && all[0] == '0') all.insert(all.begin(), '1');
  digits.whole = all.substr(0, all.size() - places);
  digits.fraction = all.substr(all.size() - places);
}

bool IsZero(const Digits& digits) {
  return digits.whole.find_first_not_of('0') == std::string::npos &&
         digits.fraction.find_first_not_of('0') == std::string::npos;
}

// A comma goes before a digit when the count of digits from there to the end is a multiple of
// three: "1234567" gets them ahead of 2 and 5.
std::string Grouped(const std::string& whole) {
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

// Needs digits that are already rounded: -0.001 with F2 has become 0.00 and must lose its minus.
std::string Signed(const Digits& digits, std::string body) {
  return digits.negative && !IsZero(digits) ? "-" + body : body;
}

// Reads the number after the format letter; none means that the caller picks its default. Values
// above 99, or too large for an int, are rejected.
std::optional<int> Precision(std::string_view pattern) {
  if (pattern.size() == 1) return std::nullopt;
  int precision = 0;
  auto [end, error] =
      std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), precision);
  if (error != std::errc() || end != pattern.data() + pattern.size() || precision > 99)
    Malformed(pattern);
  return precision;
}

std::string Standard(std::string_view pattern, double value, bool isFloat, bool isInteger) {
  const char kind = static_cast<char>(pattern[0] & ~0x20);  // upper case
  const std::optional<int> precision = Precision(pattern);
  // The precision has no effect here, but it was parsed above, so "G100" still throws.
  if (kind == 'G' || kind == 'R') {
    return isInteger ? std::to_string(static_cast<long long>(value))
                     : CounterFormat::ToText(static_cast<float>(value));
  }
  if (kind == 'D') {
    if (!isInteger) Malformed(pattern);
    // The width counts digits only, and the sign is added after padding: D4 turns -7 into "-0007".
    // Taking the absolute value as long long keeps the lowest int from overflowing.
    std::string text = std::to_string(std::llabs(static_cast<long long>(value)));
    if (precision && static_cast<std::size_t>(*precision) > text.size()) {
      text.insert(0, static_cast<std::size_t>(*precision) - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
  }
  if (kind != 'F' && kind != 'N') Malformed(pattern);
  Digits digits = DigitsOf(value, isFloat);
  // Without a precision, integers show no decimals and floats show two: N gives "1,234" for the
  // int 1234 and "1,234.50" for 1234.5f.
  const std::size_t places = static_cast<std::size_t>(precision.value_or(isInteger ? 0 : 2));
  Round(digits, places);
  digits.fraction.resize(places, '0');
  std::string body = kind == 'N' ? Grouped(digits.whole) : digits.whole;
  if (places > 0) body += '.' + digits.fraction;
  return Signed(digits, std::move(body));
}

std::string Custom(std::string_view pattern, double value, bool isFloat) {
  // One pass over the pattern: where the number goes, its digit places, and the literals
  // before and after it.
  std::string prefix;
  std::string suffix;
  bool inNumber = false;
  bool afterNumber = false;
  bool seenDot = false;
  bool grouping = false;
  // Every place after the first '0' counts, even a '#': "#0#" asks for at least two whole digits.
  std::size_t wholeZeros = 0;  // '0' places from the first '0' before the point
  bool zeroSeen = false;
  std::size_t fractionPlaces = 0;
  std::size_t fractionZeros = 0;  // places up to the last '0' after the point
  auto literal = [&](char c) { (inNumber || afterNumber ? suffix : prefix) += c; };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '0' || c == '#') {
      // The digit places must be one unbroken run; once a literal has followed them, another place
      // such as the second one in "0 0" is an error.
      if (afterNumber || !suffix.empty()) Malformed(pattern);
      inNumber = true;
      if (seenDot) {
        ++fractionPlaces;
        if (c == '0') fractionZeros = fractionPlaces;
      } else if (c == '0' || zeroSeen) {
        zeroSeen = true;
        ++wholeZeros;
      }
    } else if (c == '.' && !seenDot) {
      seenDot = true;
      inNumber = true;
    } else if (c == ',' && inNumber && !seenDot) {
      grouping = true;
    } else if (c == '\'' || c == '"') {
      const std::size_t end = pattern.find(c, i + 1);
      if (end == std::string_view::npos) Malformed(pattern);
      for (char q : pattern.substr(i + 1, end - i - 1)) literal(q);
      // Jumps to the closing quote, so '0', '#' or '.' between quotes stays literal text.
      i = end;
      if (inNumber) afterNumber = true;
    } else if (c == '\\') {
      if (++i == pattern.size()) Malformed(pattern);
      literal(pattern[i]);
      if (inNumber) afterNumber = true;
    } else {
      literal(c);
      if (inNumber) afterNumber = true;
    }
  }
  Digits digits = DigitsOf(value, isFloat);
  Round(digits, fractionPlaces);
  // Drops zeros that only '#' places cover, then pads up to the last '0' place. With "0.0#", 1.204
  // rounds to 1.20 and shows "1.2", while 2 shows "2.0".
  while (digits.fraction.size() > fractionZeros && !digits.fraction.empty() &&
         digits.fraction.back() == '0') {
    digits.fraction.pop_back();
  }
  digits.fraction.resize(std::max(digits.fraction.size(), fractionZeros), '0');
  // A zero whole part is shown only if a '0' place asks for it: 0.5 gives ".5" with "#.#" and
  // "0.5" with "0.0".
  std::string whole = digits.whole == "0" ? "" : digits.whole;
  if (whole.size() < wholeZeros) whole.insert(0, wholeZeros - whole.size(), '0');
  // Grouping comes after padding, so the added zeros are grouped too: 7 with "0,000" gives
  // "0,007".
  std::string body = grouping ? Grouped(whole) : whole;
  if (!digits.fraction.empty()) body += '.' + digits.fraction;
  return prefix + Signed(digits, std::move(body)) + suffix;
}

std::string FormatNumber(std::string_view format, double value, bool isFloat, bool isInteger) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      Malformed(format);
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The first '}' ends the placeholder, even inside quotes, so a pattern cannot contain one.
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) Malformed(format);
    const std::string_view item = format.substr(i + 1, close - i - 1);
    const std::size_t colon = item.find(':');
    // There is one argument, so only index 0 is accepted; an alignment such as "{0,5}" fails here
    // too.
    if (item.substr(0, colon) != "0") Malformed(format);
    const std::string_view pattern =
        colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    // One letter followed by nothing but digits is standard, as in "F2". Anything else, such as
    // "0.0" or "x 0", is read as a custom pattern.
    const bool standard = !pattern.empty() &&
                          ((pattern[0] | 0x20) >= 'a' && (pattern[0] | 0x20) <= 'z') &&
                          pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (pattern.empty()) {
      out += isInteger ? std::to_string(static_cast<long long>(value))
                       : CounterFormat::ToText(static_cast<float>(value));
    } else if (standard) {
      out += Standard(pattern, value, isFloat, isInteger);
    } else {
      out += Custom(pattern, value, isFloat);
    }
    i = close;
  }
  return out;
}

}  // namespace

std::string CounterFormat::ToText(float value) {
  // Plain digits, as the invariant culture writes them, except for very large or small values.
  const float magnitude = std::fabs(value);
  // Zero is excluded because it lies below the lower limit but should print as plain "0". 1e16 is
  // over the upper limit and becomes "1E+16".
  const bool scientific = magnitude != 0 && (magnitude < 1e-5f || magnitude >= 1e15f);
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value,
                    scientific ? std::chars_format::scientific : std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  if (scientific) text[text.find('e')] = 'E';
  return text;
}

std::string CounterFormat::Format(std::string_view format, float value) {
  return FormatNumber(format, value, true, false);
}

std::string CounterFormat::Format(std::string_view format, int value) {
  // A double holds every 32-bit int exactly, so the widening loses nothing.
  return FormatNumber(format, value, false, true);
}

}  // namespace framework
