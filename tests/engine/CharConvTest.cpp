#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/CharConv.h"

namespace {

// The stand-in the browser build uses for floating-point from_chars gives what the real one gives
// here: the same error, the same end, the same value.
template <class T>
void ExpectSameAsFromChars(const std::string& text) {
  SCOPED_TRACE("\"" + text + "\"");
  const char* first = text.data();
  const char* last = first + text.size();
  T want = T(42), got = T(42);
  auto expected = std::from_chars(first, last, want);
  auto actual = engine::FloatFromChars(first, last, got);
  EXPECT_EQ(int(actual.ec), int(expected.ec));
  EXPECT_EQ(actual.ptr - first, expected.ptr - first);
  if (std::isnan(want)) EXPECT_TRUE(std::isnan(got));
  else EXPECT_EQ(got, want);  // also: left as it was on an error
  EXPECT_EQ(std::signbit(got), std::signbit(want));
}

TEST(CharConvTest, FloatingPointStandInMatchesFromChars) {
  for (const char* text : {"1.5", "-2", "270", "0.25e2", ".5", "5.", "1e", "1.5xyz", "-0", "1e999", "-1e999",
                           "inf", "-infinity", "nan", "", "-", " 1", "+1", "\t1", "abc", "0x1p3", "-0x10", "e5"}) {
    ExpectSameAsFromChars<float>(text);
    ExpectSameAsFromChars<double>(text);
  }
}

}  // namespace
