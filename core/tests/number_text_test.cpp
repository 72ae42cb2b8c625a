// Number texts: splitting, arithmetic, unit conversion and comparison, as
// tables of cases.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

// The cut comes after the last digit, not at the first letter: "4K7" stays whole because it ends
// in a digit. Without a digit the first character stays on the left and the rest becomes the
// suffix, so "NotHit" gives "N" and "otHit".
TEST(NumberText, SplitsAfterTheLastDigit) {
  struct Case {
    std::string org, number, suffix;
  } cases[] = {
      {"4.7K", "4.7", "K"}, {"4K7", "4K7", ""},   {"10uF", "10", "uF"},
      {"R", "R", ""},       {"NotHit", "N", "otHit"}, {"1.5e+006x", "1.5e+006", "x"},
  };
  for (const auto& c : cases) {
    std::string org = c.org, right = "unchanged";
    Org2NumStrFromLeft(&org, &right);
    EXPECT_EQ(org, c.number) << c.org;
    EXPECT_EQ(right, c.suffix) << c.org;
  }
}

// For an empty text the function only writes a message. The suffix keeps whatever the caller had
// in it, so it must not be taken for a result.
TEST(NumberText, EmptyTextIsReportedAndLeftAsItIs) {
  std::string org, right = "unchanged";
  testing::internal::CaptureStderr();
  Org2NumStrFromLeft(&org, &right);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(org, "");
  EXPECT_EQ(right, "unchanged");
  EXPECT_NE(err.find("[Org2NumStrFromLeft]"), std::string::npos) << err;
}

// The second text is "++", "--" or a factor to multiply by. Results keep six significant digits
// and a three-digit exponent: 999999 plus 1 gives "1e+006", and 1.23456789 gives "1.23457".
TEST(NumberText, ArithmeticAndFormat) {
  struct Case {
    std::string buf, siki, result;
  } cases[] = {
      {"0", "++", "1"},
      {"1", "--", "0"},
      {"13", "++", "14"},
      {"999999", "++", "1e+006"},
      {"4.7", "1000", "4700"},
      {"1", "1000000", "1e+006"},
      {"10", "0.000001", "1e-005"},
      {"0.5", "1", "0.5"},
      {"1.5", "1000000", "1.5e+006"},
      {"1.23456789", "1", "1.23457"},
      {"2", "1e-200", "2e-200"},
      {"NotHit", "++", "1"},  // a text without a number reads as 0
      {"  12abc", "--", "11"},
      {"-3", "2", "-6"},
      {"0x10", "1", "0"},  // decimal only: "0x10" reads as 0
      {"inf", "1", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringNumSiki(c.buf, c.siki), c.result) << c.buf << " " << c.siki;
}

// The suffix must match as a whole: "K" multiplies by 1000, but "Kohm" is not known and is
// dropped, leaving 4.7. Case does not count, so "1m" is a million just like "1M". "4K7" has no
// suffix and comes back as it is.
TEST(NumberText, UnitConversion) {
  struct Case {
    std::string value, plain;
  } cases[] = {
      {"4.7K", "4700"},   {"2.2k", "2200"},   {"1M", "1e+006"},   {"1m", "1e+006"},
      {"1.5M", "1.5e+006"}, {"10uF", "1e-005"}, {"10UF", "1e-005"}, {"100", "100"},
      {"0.0047", "0.0047"}, {"10R", "10"},    {"4.7Kohm", "4.7"}, {"4K7", "4K7"},
      {"10nF", "10"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringNum2UnitConv(c.value), c.plain) << c.value;
}

TEST(NumberText, CompareSign) {
  struct Case {
    std::string me, you;
    int sign;
  } cases[] = {
      {"4.7K", "1K", -1}, {"100", "1K", 1}, {"1K", "1000", 0}, {"1M", "1K", -1},
      {"1.5", "1.9", 1},  // real numbers, not integer parts
      {"1.9", "1.5", -1}, {"0.1", "0.2", 1}, {"4K7", "4", 0}, {"10uF", "10uF", 0},
      {"-1", "1", 1},
  };
  // Swapping the two texts must turn the sign round, and equal values stay 0.
  for (const auto& c : cases) {
    EXPECT_EQ(StringNumCompare(c.me, c.you), c.sign) << c.me << " vs " << c.you;
    EXPECT_EQ(StringNumCompare(c.you, c.me), -c.sign) << c.you << " vs " << c.me;
  }
}

// A V may stand in for the decimal point, so "1V05" is 1.05. Blanks are accepted only between the
// number and a closing V; a TAB, or a blank at either end, makes the text no voltage.
TEST(NumberText, VoltageIsReadWholeAsPeopleWriteIt) {
  struct Case {
    const char* text;
    bool read;
    double value;
  } cases[] = {
      {"5", true, 5},        {"5V", true, 5},        {"5.0V", true, 5},     {"1.5V", true, 1.5},
      {"+3.3V", true, 3.3},  {".5V", true, 0.5},     {"3.3v", true, 3.3},   {"3.30 V", true, 3.3},
      {"5  v", true, 5},     {"3V3", true, 3.3},     {"1v8", true, 1.8},    {"+3V3", true, 3.3},
      {"1V05", true, 1.05},  {"12V0", true, 12},     {"-5V", true, -5},
      // Anything else is no voltage, so it is compared as it stands.
      {"V", false, 0},       {"", false, 0},         {" 5V", false, 0},     {"5V ", false, 0},
      {"5 ", false, 0},      {"5\tV", false, 0},     {"5\vV", false, 0},    {"3\tV3", false, 0},
      {"5VV", false, 0},     {"5mV", false, 0},      {"3V3V", false, 0},    {"3.3V3", false, 0},
      {"3 V3", false, 0},    {"3V 3", false, 0},     {"V3", false, 0},      {"1e3V3", false, 0},
      {"inf", false, 0},     {"0x1V", false, 0},     {"[5V]", false, 0},    {"3,3V", false, 0},
  };
  for (const Case& c : cases) {
    // The value starts at -1 to show that a refused text leaves the caller's variable untouched.
    double value = -1;
    EXPECT_EQ(ReadVoltage(c.text, value), c.read) << c.text;
    EXPECT_EQ(value, c.read ? c.value : -1) << c.text;
  }
}

// Numbers are compared only when both texts read as voltages. Otherwise the texts must be equal
// byte for byte: "GND" is not "0V", and "3.3V " with its closing blank is not "3.3V".
TEST(NumberText, SameVoltageByNumberElseByWholeText) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"3V3", "3.3V", true},   {"3.30 V", "3.3", true},  {"5V", "5.0V", true},    {"+3V3", "3.3v", true},
      {"1V8", "1.8V", true},   {"NotHit", "NotHit", true}, {"VCC", "VCC", true},
      {"3V3", "3V", false},    {"5V", "1.5V", false},    {"1.2", "1.25", false},  {"3.3V", "3.3V ", false},
      {"VCC", "vcc", false},   {"3V3V", "3V3", false},   {"GND", "0V", false},
  };
  // The order of the two texts must make no difference, so each pair is tried both ways.
  for (const Case& c : cases) {
    EXPECT_EQ(SameVoltage(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(SameVoltage(c.b, c.a), c.same) << c.b << " " << c.a;
  }
}

}  // namespace
