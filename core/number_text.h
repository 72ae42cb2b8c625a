// Values kept as text (4.7K, 10uF, pin counts) read as numbers and written
// back: splitting a value from its unit suffix, one step of arithmetic, unit
// conversion and comparison. The analysis preparation counts pins with these;
// the path search compares part values with them.
#pragma once

#include <string>

// Cuts *org after its last ASCII digit; *org keeps the text up to that digit
// and *right gets the rest. Without a digit the cut falls after the first
// byte. An empty *org is a failure: reported, both texts left as they are.
void Org2NumStrFromLeft(std::string* org, std::string* right);

// The number at the start of `buf` plus one ("++"), minus one ("--"), or
// multiplied by the number at the start of `siki` (any other text), written
// as the system writes numbers (see FormatNumber).
std::string StringNumSiki(const std::string& buf, const std::string& siki);

// A value with a suffix K/k, M/m (both mega) or UF/uF as a plain number text;
// any other suffix is dropped and the number text returned as it stands.
std::string StringNum2UnitConv(const std::string& org);

// Compares two values as real numbers after unit conversion: 0 when equal, 1
// when `me` is the smaller, -1 when it is the greater.
int StringNumCompare(const std::string& me, const std::string& you);

// The number at the start of the text: blanks skipped, then an optional sign,
// digits, fraction and exponent, as far as they go. 0 when the text does not
// begin with a number (a missing value reads "NotHit").
double ReadNumber(const std::string& text);

// A whole text as a voltage, the ways people write one: a number alone or
// followed by "V" or "v" ("5", "5.0V", "+3.3v"), with blanks before the unit
// ("3.30 V"), or with the unit standing for the decimal point of a whole
// number ("3V3", "1V8"). False for any other text, and `volts` unchanged: a
// blank before the number or after the unit, a TAB or another control byte
// anywhere, another unit ("3300mV"). Such a text is no voltage to compare
// as a number, and a voltage read out of a part of it would be a guess.
bool ReadVoltage(const std::string& text, double& volts);

// Whether two voltage texts name one voltage: as numbers where both read as
// voltages ("3V3", "3.30 V" and "3.3" are one; "5V" is no part of "1.5V"),
// else as whole texts, byte for byte.
bool SameVoltage(const std::string& a, const std::string& b);

// Six significant digits in the shorter of plain and exponent notation, with
// a signed three-digit exponent: 4700, 0.5, 1e+006, 1e-005.
std::string FormatNumber(double v);
