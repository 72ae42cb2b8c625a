// The regulator family: its named texts, the model table whose package key
// tells the regulator analysis how a part's output is derived, the rule rows
// of the chip-enable judge, the pin-definition table and one pin list per
// package key.
#pragma once

#include "devices/device_table.h"

namespace TOREX {

inline constexpr char FamilyKey[] = "TOREX";
// The family as the warnings name it.
inline constexpr char FamilyName[] = "voltage regulators";

inline constexpr char TITLE_CE_IC[] = "CEのIC接続";
inline constexpr char TITLE_CEMODE_IC[] = "CEMODEのIC接続";

// Module keys (switching regulators with inductor pins).
inline constexpr char PKG_XCL101[] = "XCL101";
inline constexpr char PKG_XCL213_4[] = "XCL213_4";
inline constexpr char PKG_XCL201_2_5_7[] = "XCL201_2_5_7";
inline constexpr char PKG_XCL205_7_CR[] = "XCL205_7_CR";
inline constexpr char PKG_XCL208_9[] = "XCL208_9";
// Linear regulator keys.
inline constexpr char PKG_XCL62xx_M[] = "XCL62xx_M";
inline constexpr char PKG_XCL6202_M[] = "XCL6202_M";
inline constexpr char PKG_XCL6203_M[] = "XCL6203_M";
inline constexpr char PKG_XCL6214_M[] = "XCL6214_M";
inline constexpr char PKG_XCL6220_2_P[] = "XCL6220_2_P";
inline constexpr char PKG_XCL6223_P[] = "XCL6223_P";
inline constexpr char PKG_XCL6220_E[] = "XCL6220_E";
inline constexpr char PKG_XCL6222_E[] = "XCL6222_E";
inline constexpr char PKG_XCL6220_Q[] = "XCL6220_Q";
inline constexpr char PKG_XCL6223_9[] = "XCL6223_9";
inline constexpr char PKG_XCL62xx_G[] = "XCL62xx_G";
inline constexpr char PKG_XCL62xx_N[] = "XCL62xx_N";
inline constexpr char PKG_XCL62xx_7[] = "XCL62xx_7";
inline constexpr char PKG_XCL6201_2_P[] = "XCL6201_2_P";
inline constexpr char PKG_XCL6203_P[] = "XCL6203_P";
inline constexpr char PKG_XCL6201_T[] = "XCL6201_T";
inline constexpr char PKG_XCL6203_T[] = "XCL6203_T";
inline constexpr char PKG_XCL6201_L[] = "XCL6201_L";
inline constexpr char PKG_XCL62xx_D[] = "XCL62xx_D";
inline constexpr char PKG_XCL6202_F[] = "XCL6202_F";
inline constexpr char PKG_XCL6203_F[] = "XCL6203_F";
// Active-output keys.
inline constexpr char PKG_XCL6120_HR[] = "XCL6120_HR";
inline constexpr char PKG_XCL6120_NR[] = "XCL6120_NR";

inline constexpr char PIN_PVSS[] = "PVSS";
inline constexpr char PIN_AVSS[] = "AVSS";
inline constexpr char PIN_LX[] = "LX";
inline constexpr char PIN_CE[] = "CE";
inline constexpr char PIN_CE_MODE[] = "CE/MODE";
inline constexpr char PIN_VOUT[] = "VOUT";
inline constexpr char PIN_L1[] = "L1";
inline constexpr char PIN_L2[] = "L2";
inline constexpr char PIN_VIN[] = "VIN";
inline constexpr char PIN_VSS[] = "VSS";
inline constexpr char PIN_VCC[] = "VCC";
inline constexpr char PIN_NC[] = "NC";

// Row 0 judges the pin "CE", row 1 the pin "CE/MODE".
extern const ::RuleTable RuleTable;
// Rows 0 to 15 find their pieces anywhere in the model; rows 16 to 51 compare
// byte by byte from the start. The first matching row wins.
extern const ::ModelTable ModelTable;
// Every NAME occurs once; VOLT is empty everywhere, the regulator analysis
// derives the output voltage from the model name.
extern const ::PinDefTable PinDefTable;

// Entry i names pin i+1. The regulator analysis finds the module pins by
// number: LX at 1, L1 at 7, L2 at 8 for XCL101, XCL201_2_5_7 and XCL205_7_CR;
// LX at 2, L1 at 9, L2 at 10 for XCL208_9; LX at 3, L1 at 8, L2 at 9 for
// XCL213_4. XCL201_2_5_7 shares the list of XCL205_7_CR.
extern const PinOrder PinOrder_XCL205_7_CR;
extern const PinOrder PinOrder_XCL208_9;
extern const PinOrder PinOrder_XCL213_4;
extern const PinOrder PinOrder_XCL101;
extern const PinOrder PinOrder_XCL62xx_M;
extern const PinOrder PinOrder_XCL6220_2_P;
extern const PinOrder PinOrder_XCL6223_P;
extern const PinOrder PinOrder_XCL6220_E;
extern const PinOrder PinOrder_XCL6222_E;
extern const PinOrder PinOrder_XCL6220_Q;
extern const PinOrder PinOrder_XCL6223_9;
extern const PinOrder PinOrder_XCL62xx_G;
extern const PinOrder PinOrder_XCL62xx_N;
extern const PinOrder PinOrder_XCL62xx_7;
extern const PinOrder PinOrder_XCL6201_2_P;
extern const PinOrder PinOrder_XCL6203_P;
extern const PinOrder PinOrder_XCL6201_T;
extern const PinOrder PinOrder_XCL6203_T;
extern const PinOrder PinOrder_XCL6201_L;
extern const PinOrder PinOrder_XCL62xx_D;
extern const PinOrder PinOrder_XCL6202_F;
extern const PinOrder PinOrder_XCL6203_F;
extern const PinOrder PinOrder_XCL6202_M;
extern const PinOrder PinOrder_XCL6203_M;
extern const PinOrder PinOrder_XCL6214_M;
extern const PinOrder PinOrder_XCL6120_HR;
extern const PinOrder PinOrder_XCL6120_NR;

// Every package key with the package text and pin list the pin assignment
// uses for it; the pin-definition table is PinDefTable for all.
extern const PackageTable Packages;

// The named texts as lists, in the order they are defined.
extern const TextList PackageKeys;
extern const TextList PinNames;

}  // namespace TOREX
