// Number texts: reading, converting, formatting and comparing values that the
// model keeps as text.
#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Suffix {
  const char* text;
  const char* factor;
};
// Both "M" and "m" mean mega: part values never carry milli in this system,
// and stored results depend on the reading.
const Suffix kSuffixes[] = {
    {"K", "1000"},       {"k", "1000"},       {"M", "1000000"},
    {"m", "1000000"},    {"UF", "0.000001"},  {"uF", "0.000001"},
};

// The number that starts at `start`: an optional sign, digits, fraction and
// exponent, as far as they go. Scanned by hand rather than with strtod
// alone: strtod also takes "inf", "nan" and hexadecimal, which a part value
// must never turn into. False, and `end` unset, without a digit.
bool ScanNumber(const std::string& text, size_t start, size_t& end) {
  size_t i = start;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  end = i;
  return true;
}

// The decimal point is always ".": nothing in the programs sets a locale
// for numbers, so strtod reads the scanned text in the "C" locale.
double ScannedValue(const std::string& text, size_t start, size_t end) {
  return std::strtod(text.substr(start, end - start).c_str(), nullptr);
}

}  // namespace

double ReadNumber(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                   text[i] == '\v' || text[i] == '\f'))
    ++i;
  size_t end = 0;
  return ScanNumber(text, i, end) ? ScannedValue(text, i, end) : 0;
}

bool ReadVoltage(const std::string& text, double& volts) {
  const size_t n = text.size();
  size_t end = 0;
  if (!ScanNumber(text, 0, end)) return false;
  const auto unit_at = [&](size_t i) { return i < n && (text[i] == 'V' || text[i] == 'v'); };
  size_t at = end;
  while (at < n && text[at] == ' ') ++at;
  if (end == n || (unit_at(at) && at + 1 == n)) {
    volts = ScannedValue(text, 0, end);
    return true;
  }
  // "3V3": only a sign and whole digits before the unit, digits after it.
  if (at != end || !unit_at(end) || text.find_first_of(".eE") < end) return false;
  size_t frac = end + 1;
  while (frac < n && IsDigit(text[frac])) ++frac;
  if (frac == end + 1 || frac != n) return false;
  const std::string written = text.substr(0, end) + "." + text.substr(end + 1);
  volts = ScannedValue(written, 0, written.size());
  return true;
}

bool SameVoltage(const std::string& a, const std::string& b) {
  double va = 0, vb = 0;
  if (ReadVoltage(a, va) && ReadVoltage(b, vb)) return va == vb;
  return a == b;
}

std::string FormatNumber(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  std::string s = buf;
  // The C library writes at least two exponent digits; stored values carry
  // three ("1e+006"), and later steps and pages compare those texts.
  size_t e = s.find('e');
  if (e != std::string::npos && e + 2 < s.size()) {
    std::string digits = s.substr(e + 2);
    while (digits.size() < 3) digits = "0" + digits;
    s = s.substr(0, e + 2) + digits;
  }
  return s;
}

void Org2NumStrFromLeft(std::string* org, std::string* right) {
  if (!org || !right || org->empty()) {
    platform::ReportFailure("Org2NumStrFromLeft");
    return;
  }
  size_t cut = 1;
  for (size_t i = org->size(); i > 0; --i) {
    if (IsDigit((*org)[i - 1])) {
      cut = i;
      break;
    }
  }
  *right = org->substr(cut);
  org->erase(cut);
}

std::string StringNumSiki(const std::string& buf, const std::string& siki) {
  const double a = ReadNumber(buf);
  if (siki == "++") return FormatNumber(a + 1);
  if (siki == "--") return FormatNumber(a - 1);
  return FormatNumber(ReadNumber(siki) * a);
}

std::string StringNum2UnitConv(const std::string& org) {
  std::string number = org, suffix;
  Org2NumStrFromLeft(&number, &suffix);
  for (const Suffix& s : kSuffixes)
    if (suffix == s.text) return StringNumSiki(number, s.factor);
  return number;
}

int StringNumCompare(const std::string& me, const std::string& you) {
  const double a = ReadNumber(StringNum2UnitConv(me));
  const double b = ReadNumber(StringNum2UnitConv(you));
  if (a == b) return 0;
  return a < b ? 1 : -1;
}
