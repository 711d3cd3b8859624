/*
 * Checks the text CounterFormat makes from one number and a format with a single {0} placeholder.
 * A table covers float values, direct calls cover whole numbers and ToText, and the last test
 * holds the formats that must throw.
 */
#include "framework/tracks/counter_format.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace framework {
namespace {

struct FloatCase {
  const char* format;
  float value;
  const char* text;
};

TEST(CounterFormat, FillsTheOnePlaceholderOfAuthoredFormats) {
  // Doubled braces stand for literal ones, so "{{{0}}}" with 5 gives "{5}". A # drops a zero, so 0
  // under "{0:#}" leaves an empty text.
  const FloatCase cases[] = {
      {"{0:0}", 50.4f, "50"},
      {"{0:0}", 2.5f, "3"},  // halves away from zero
      {"{0:0}", 100.417f, "100"},
      {"{0}", 12.346f, "12.346"},
      {"{0}", 100, "100"},
      {"{0:0.0}", 1.25f, "1.3"},
      {"{0:0.##}", 3.1f, "3.1"},
      {"{0:#,##0}", 12345, "12,345"},
      {"{0:0.}", 7.6f, "8"},
      {"{0:F2}", 1.5f, "1.50"},
      {"{0:N0}", 1234.5f, "1,235"},
      {"{0:0}", -0.2f, "0"},
      {"Score: {0:0}!", 9.4f, "Score: 9!"},
      {"{{{0}}}", 5, "{5}"},
      {"{0:0' pts'}", 12, "12 pts"},
      {"{0:#}", 0, ""},
      {"{0:00}", 9.99f, "10"},
      {"x{0:G}", 0.5f, "x0.5"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(CounterFormat::Format(c.format, c.value), c.text) << c.format << " " << c.value;
  }
  // The argument's type matters: D pads the int 7 here, while a D format with the float 1.0f must
  // throw.
  EXPECT_EQ(CounterFormat::Format("{0:D3}", 7), "007");
  EXPECT_EQ(CounterFormat::Format("{0} coins", -12), "-12 coins");
  EXPECT_EQ(CounterFormat::ToText(1.5f), "1.5");
  EXPECT_EQ(CounterFormat::ToText(0.0001f), "0.0001");
  EXPECT_EQ(CounterFormat::ToText(2e20f), "2E+20");
}

TEST(CounterFormat, RejectsWhatItCannotFill) {
  for (const char* format : {"{1}", "{0", "}", "{0:E2}", "{0:0.0x0}"}) {
    EXPECT_THROW(CounterFormat::Format(format, 1.0f), std::invalid_argument) << format;
  }
  EXPECT_THROW(CounterFormat::Format("{0:D2}", 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace framework
