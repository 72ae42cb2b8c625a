// The rows of the regulator family. Every cell is a named text of the family
// or a key constant of the core; the tables are constant data, complete before
// any code runs.
#include "devices/regulator_tables.h"

#include "core/keys.h"

namespace TOREX {
namespace {

// Turns a voltage regulator's model name into a package key, and that key into a package text, a
// pin list and pin definitions, all from constant data. ModelMatch walks the model rows and hands
// back the key of the first fit; FindPackage then finds the package row with that key. A key that
// a model row yields must therefore have a package row too, or FindPackage returns null. The rule
// rows stand apart from this path and are found by title through FindRuleRow. The arrays are
// private here, and other code reads them through the objects at the end.
constexpr RuleRow kRuleRows[] = {
    {FamilyKey, TITLE_CE_IC, "IC_O/IO/PU/DirectH端子に接続されていること。"},
    {FamilyKey, TITLE_CEMODE_IC, "IC_O/IO/PU/DirectH端子に接続されていること。"},
};

// AsterSplit0 looks for the pieces around '*' in order, with a gap of any length, so "XCL205*AR"
// takes "XCL205A123AR". AsterCount0 gives each '*' exactly one character and ignores what follows
// the pattern: in "XC6220B331MR" the 'M' must stand at index 10, and the final 'R' is not
// compared. Split rows of one series, such as "*AR" and "*CR", could both fit an unusual model,
// and then the earlier one decides. No two AsterCount0 rows can fit the same model, so their order
// among themselves is free.
constexpr ModelRow kModelRows[] = {
    {"XCL101*BR", PKG_XCL101, AsterSplit0},
    {"XCL213*DR", PKG_XCL213_4, AsterSplit0},
    {"XCL214*DR", PKG_XCL213_4, AsterSplit0},
    {"XCL201*BR", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL202*BR", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL205*AR", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL206*AR", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL207*AR", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL205*AG", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL206*AG", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL207*AG", PKG_XCL201_2_5_7, AsterSplit0},
    {"XCL205*CR", PKG_XCL205_7_CR, AsterSplit0},
    {"XCL206*CR", PKG_XCL205_7_CR, AsterSplit0},
    {"XCL207*CR", PKG_XCL205_7_CR, AsterSplit0},
    {"XCL208*DR", PKG_XCL208_9, AsterSplit0},
    {"XCL209*DR", PKG_XCL208_9, AsterSplit0},
    {"XC6220****M", PKG_XCL62xx_M, AsterCount0},
    {"XC6221****M", PKG_XCL62xx_M, AsterCount0},
    {"XC6222****M", PKG_XCL62xx_M, AsterCount0},
    {"XC6223****M", PKG_XCL62xx_M, AsterCount0},
    {"XC6201****M", PKG_XCL62xx_M, AsterCount0},
    {"XC6213****M", PKG_XCL62xx_M, AsterCount0},
    {"XC6202****M", PKG_XCL6202_M, AsterCount0},
    {"XC6203****M", PKG_XCL6203_M, AsterCount0},
    {"XC6214****M", PKG_XCL6214_M, AsterCount0},
    {"XC6220****P", PKG_XCL6220_2_P, AsterCount0},
    {"XC6222****P", PKG_XCL6220_2_P, AsterCount0},
    {"XC6223****P", PKG_XCL6223_P, AsterCount0},
    {"XC6220****E", PKG_XCL6220_E, AsterCount0},
    {"XC6222****E", PKG_XCL6222_E, AsterCount0},
    {"XC6220****Q", PKG_XCL6220_Q, AsterCount0},
    {"XC6223****9", PKG_XCL6223_9, AsterCount0},
    {"XC6223****G", PKG_XCL62xx_G, AsterCount0},
    {"XC6221****G", PKG_XCL62xx_G, AsterCount0},
    {"XC6213****G", PKG_XCL62xx_G, AsterCount0},
    {"XC6223****N", PKG_XCL62xx_N, AsterCount0},
    {"XC6221****N", PKG_XCL62xx_N, AsterCount0},
    {"XC6213****N", PKG_XCL62xx_N, AsterCount0},
    {"XC6221****7", PKG_XCL62xx_7, AsterCount0},
    {"XC6213****7", PKG_XCL62xx_7, AsterCount0},
    {"XC6201****P", PKG_XCL6201_2_P, AsterCount0},
    {"XC6202****P", PKG_XCL6201_2_P, AsterCount0},
    {"XC6203****P", PKG_XCL6203_P, AsterCount0},
    {"XC6201****T", PKG_XCL6201_T, AsterCount0},
    {"XC6203****T", PKG_XCL6203_T, AsterCount0},
    {"XC6201****L", PKG_XCL6201_L, AsterCount0},
    {"XC6201****D", PKG_XCL62xx_D, AsterCount0},
    {"XC6202****D", PKG_XCL62xx_D, AsterCount0},
    {"XC6202****F", PKG_XCL6202_F, AsterCount0},
    {"XC6203****F", PKG_XCL6203_F, AsterCount0},
    {"XC6120****HR", PKG_XCL6120_HR, AsterCount0},
    {"XC6120****NR", PKG_XCL6120_NR, AsterCount0},
};

// One row serves all packages that have the pin, so a change here reaches each of them. The names
// used in the pin lists below all have a row; a new pin name needs one as well. Supply, ground and
// output pins carry a fixed level, while switching, enable and inductor pins leave that cell
// empty.
constexpr PinDefRow kPinDefRows[] = {
    {PIN_PVSS, In, POW, LV_L, EMPTY_TEXT, "Ground"},
    {PIN_AVSS, In, POW, LV_L, EMPTY_TEXT, "Ground"},
    {PIN_LX, Out, POW, EMPTY_TEXT, EMPTY_TEXT, "Switching"},
    {PIN_CE, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Chip Enable"},
    {PIN_CE_MODE, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Chip Enable & Mode Switch"},
    {PIN_VOUT, In, POW, LV_H, EMPTY_TEXT, "Output Voltage sense"},
    {PIN_L1, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "Inductor Electrodes"},
    {PIN_L2, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "Inductor Electrodes"},
    {PIN_VIN, In, POW, LV_H, EMPTY_TEXT, "Power Input"},
    {PIN_VSS, In, POW, LV_L, EMPTY_TEXT, "Ground"},
    {PIN_VCC, In, POW, LV_H, EMPTY_TEXT, "Power supply."},
    {PIN_NC, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "No connect."},
};

// The only list with CE/MODE, so the second rule row concerns these parts and the first does not.
// VSS stands at pins 2, 5 and 9: a name alone does not identify one pin.
constexpr const char* kXCL205_7_CR[] = {
    PIN_LX, PIN_VSS, PIN_VOUT, PIN_CE_MODE, PIN_VSS, PIN_VIN, PIN_L1, PIN_L2, PIN_VSS,
};
// The NC entries hold places and must stay. Without the one at pin 3, VOUT would slide from pin 4
// to 3 and L1 from 9 to 8, where the regulator analysis no longer finds it.
constexpr const char* kXCL208_9[] = {
    PIN_PVSS, PIN_LX, PIN_NC, PIN_VOUT, PIN_AVSS, PIN_CE, PIN_NC, PIN_VIN, PIN_L1, PIN_L2,
};
// LX at index 2 is pin 3. The analysis reaches it by that number, so a reordering here compiles
// but makes it read another pin.
constexpr const char* kXCL213_4[] = {
    PIN_VIN, PIN_NC, PIN_LX, PIN_VOUT, PIN_AVSS, PIN_CE, PIN_PVSS, PIN_L1, PIN_L2,
};
// Shares the package text "CL-2025" with XCL201_2_5_7 but not the order: pins 2 and 3 are VOUT and
// VIN here, VSS and VOUT there. The list must be chosen by key, not by package text.
constexpr const char* kXCL101[] = {
    PIN_LX, PIN_VOUT, PIN_VIN, PIN_CE, PIN_NC, PIN_VSS, PIN_L1, PIN_L2, PIN_VSS,
};
// Serves six series. XC6202, XC6203 and XC6214 also end in 'M' but have keys of their own, because
// their pins differ.
constexpr const char* kXCL62xx_M[] = {PIN_VIN, PIN_VSS, PIN_CE, PIN_NC, PIN_VOUT};
// Differs from the XC6223 list below by CE and NC trading pins 1 and 3, which is why one
// "SOT-89-5" text needs two keys.
constexpr const char* kXCL6220_2_P[] = {PIN_CE, PIN_VSS, PIN_NC, PIN_VIN, PIN_VOUT};
constexpr const char* kXCL6223_P[] = {PIN_NC, PIN_VSS, PIN_CE, PIN_VIN, PIN_VOUT};
// VOUT and VIN each take two neighbouring pins, 1 and 2, 5 and 6. The repeats are needed, since
// each entry stands for one physical pin.
constexpr const char* kXCL6220_E[] = {PIN_VOUT, PIN_VOUT, PIN_CE, PIN_VSS, PIN_VIN, PIN_VIN};
constexpr const char* kXCL6222_E[] = {PIN_VIN, PIN_NC, PIN_VOUT, PIN_NC, PIN_VSS, PIN_CE};
constexpr const char* kXCL6220_Q[] = {
    PIN_VOUT, PIN_VOUT, PIN_NC, PIN_VSS, PIN_CE, PIN_NC, PIN_VIN, PIN_VIN,
};
constexpr const char* kXCL6223_9[] = {PIN_VOUT, PIN_VSS, PIN_CE, PIN_VIN};
// Same order as the lists for '9' and '7', yet kept apart because each key leads to another
// package text.
constexpr const char* kXCL62xx_G[] = {PIN_VOUT, PIN_VSS, PIN_CE, PIN_VIN};
// CE and VOUT are swapped against the 'G' list: pin 1 is CE here and VOUT there.
constexpr const char* kXCL62xx_N[] = {PIN_CE, PIN_VSS, PIN_VOUT, PIN_VIN};
constexpr const char* kXCL62xx_7[] = {PIN_VOUT, PIN_VSS, PIN_CE, PIN_VIN};
// From this list to the last, no pin is named CE or CE/MODE, so the chip-enable rules have no pin
// to look at on these parts.
constexpr const char* kXCL6201_2_P[] = {PIN_VOUT, PIN_VSS, PIN_VIN};
// The order of the list above moved on by one place: VOUT goes from pin 1 to pin 3 in the same
// "SOT-89".
constexpr const char* kXCL6203_P[] = {PIN_VSS, PIN_VIN, PIN_VOUT};
constexpr const char* kXCL6201_T[] = {PIN_VOUT, PIN_VSS, PIN_VIN};
constexpr const char* kXCL6203_T[] = {PIN_VSS, PIN_VIN, PIN_VOUT};
// A third order for "TO-92": VOUT is in the middle, while the two 'T' lists have it at pin 1 or
// pin 3.
constexpr const char* kXCL6201_L[] = {PIN_VSS, PIN_VOUT, PIN_VIN};
constexpr const char* kXCL62xx_D[] = {PIN_VIN, PIN_NC, PIN_VOUT, PIN_NC, PIN_VSS, PIN_NC};
constexpr const char* kXCL6202_F[] = {PIN_VOUT, PIN_VSS, PIN_VIN};
constexpr const char* kXCL6203_F[] = {PIN_VSS, PIN_VIN, PIN_VOUT};
constexpr const char* kXCL6202_M[] = {PIN_VOUT, PIN_VIN, PIN_VSS};
constexpr const char* kXCL6203_M[] = {PIN_VSS, PIN_VOUT, PIN_VIN};
// Three of the six pins are VSS: 2, 4 and 5.
constexpr const char* kXCL6214_M[] = {PIN_VIN, PIN_VSS, PIN_NC, PIN_VSS, PIN_VSS, PIN_VOUT};
constexpr const char* kXCL6120_HR[] = {PIN_VIN, PIN_VOUT, PIN_VSS};
// Matches the 'N' list of the other "SSOT-24" parts except at pin 1, which is NC here and CE
// there.
constexpr const char* kXCL6120_NR[] = {PIN_NC, PIN_VSS, PIN_VOUT, PIN_VIN};

// FindPackage returns the first row with the key, so keys must be unique; the row order is
// otherwise free. The empty cell is the ball list, which only ball-grid packages fill.
// XCL201_2_5_7 has no list of its own and points to kXCL205_7_CR with a different package text.
constexpr PackageRow kPackages[] = {
    {PKG_XCL205_7_CR, "CL-2025-02", kXCL205_7_CR, {}, kPinDefRows},
    {PKG_XCL201_2_5_7, "CL-2025", kXCL205_7_CR, {}, kPinDefRows},
    {PKG_XCL208_9, "USP-10B03", kXCL208_9, {}, kPinDefRows},
    {PKG_XCL213_4, "USP-9B01", kXCL213_4, {}, kPinDefRows},
    {PKG_XCL101, "CL-2025", kXCL101, {}, kPinDefRows},
    {PKG_XCL62xx_M, "SOT-25", kXCL62xx_M, {}, kPinDefRows},
    {PKG_XCL6220_2_P, "SOT-89-5", kXCL6220_2_P, {}, kPinDefRows},
    {PKG_XCL6223_P, "SOT-89-5", kXCL6223_P, {}, kPinDefRows},
    {PKG_XCL6220_E, "USP-6C", kXCL6220_E, {}, kPinDefRows},
    {PKG_XCL6222_E, "USP-6C", kXCL6222_E, {}, kPinDefRows},
    {PKG_XCL6220_Q, "SOP-8FD", kXCL6220_Q, {}, kPinDefRows},
    {PKG_XCL6223_9, "USPQ-4B03", kXCL6223_9, {}, kPinDefRows},
    {PKG_XCL62xx_G, "USP-4", kXCL62xx_G, {}, kPinDefRows},
    {PKG_XCL62xx_N, "SSOT-24", kXCL62xx_N, {}, kPinDefRows},
    {PKG_XCL62xx_7, "USPN-4", kXCL62xx_7, {}, kPinDefRows},
    {PKG_XCL6201_2_P, "SOT-89", kXCL6201_2_P, {}, kPinDefRows},
    {PKG_XCL6203_P, "SOT-89", kXCL6203_P, {}, kPinDefRows},
    {PKG_XCL6201_T, "TO-92", kXCL6201_T, {}, kPinDefRows},
    {PKG_XCL6203_T, "TO-92", kXCL6203_T, {}, kPinDefRows},
    {PKG_XCL6201_L, "TO-92", kXCL6201_L, {}, kPinDefRows},
    {PKG_XCL62xx_D, "USP-6B", kXCL62xx_D, {}, kPinDefRows},
    {PKG_XCL6202_F, "SOT-223", kXCL6202_F, {}, kPinDefRows},
    {PKG_XCL6203_F, "SOT-223", kXCL6203_F, {}, kPinDefRows},
    {PKG_XCL6202_M, "SOT-23", kXCL6202_M, {}, kPinDefRows},
    {PKG_XCL6203_M, "SOT-23", kXCL6203_M, {}, kPinDefRows},
    {PKG_XCL6214_M, "SOT-26", kXCL6214_M, {}, kPinDefRows},
    {PKG_XCL6120_HR, "USP-3", kXCL6120_HR, {}, kPinDefRows},
    {PKG_XCL6120_NR, "SSOT-24", kXCL6120_NR, {}, kPinDefRows},
};

// Follows the order of the key definitions in the header, not that of kPackages, so an index into
// one does not fit the other.
constexpr const char* kPackageKeys[] = {
    PKG_XCL101, PKG_XCL213_4, PKG_XCL201_2_5_7, PKG_XCL205_7_CR, PKG_XCL208_9,
    PKG_XCL62xx_M, PKG_XCL6202_M, PKG_XCL6203_M, PKG_XCL6214_M, PKG_XCL6220_2_P,
    PKG_XCL6223_P, PKG_XCL6220_E, PKG_XCL6222_E, PKG_XCL6220_Q, PKG_XCL6223_9,
    PKG_XCL62xx_G, PKG_XCL62xx_N, PKG_XCL62xx_7, PKG_XCL6201_2_P, PKG_XCL6203_P,
    PKG_XCL6201_T, PKG_XCL6203_T, PKG_XCL6201_L, PKG_XCL62xx_D, PKG_XCL6202_F,
    PKG_XCL6203_F, PKG_XCL6120_HR, PKG_XCL6120_NR,
};

constexpr const char* kPinNames[] = {
    PIN_PVSS, PIN_AVSS, PIN_LX, PIN_CE, PIN_CE_MODE, PIN_VOUT,
    PIN_L1, PIN_L2, PIN_VIN, PIN_VSS, PIN_VCC, PIN_NC,
};

}  // namespace

// The leading :: is needed to reach the type, because inside this namespace RuleTable names the
// object. With extern the object has external linkage, as the header declares it.
extern constexpr ::RuleTable RuleTable{kRuleRows};
extern constexpr ::ModelTable ModelTable{kModelRows};
extern constexpr ::PinDefTable PinDefTable{kPinDefRows};
extern constexpr PinOrder PinOrder_XCL205_7_CR{kXCL205_7_CR};
extern constexpr PinOrder PinOrder_XCL208_9{kXCL208_9};
extern constexpr PinOrder PinOrder_XCL213_4{kXCL213_4};
extern constexpr PinOrder PinOrder_XCL101{kXCL101};
extern constexpr PinOrder PinOrder_XCL62xx_M{kXCL62xx_M};
extern constexpr PinOrder PinOrder_XCL6220_2_P{kXCL6220_2_P};
extern constexpr PinOrder PinOrder_XCL6223_P{kXCL6223_P};
extern constexpr PinOrder PinOrder_XCL6220_E{kXCL6220_E};
extern constexpr PinOrder PinOrder_XCL6222_E{kXCL6222_E};
extern constexpr PinOrder PinOrder_XCL6220_Q{kXCL6220_Q};
extern constexpr PinOrder PinOrder_XCL6223_9{kXCL6223_9};
extern constexpr PinOrder PinOrder_XCL62xx_G{kXCL62xx_G};
extern constexpr PinOrder PinOrder_XCL62xx_N{kXCL62xx_N};
extern constexpr PinOrder PinOrder_XCL62xx_7{kXCL62xx_7};
extern constexpr PinOrder PinOrder_XCL6201_2_P{kXCL6201_2_P};
extern constexpr PinOrder PinOrder_XCL6203_P{kXCL6203_P};
extern constexpr PinOrder PinOrder_XCL6201_T{kXCL6201_T};
extern constexpr PinOrder PinOrder_XCL6203_T{kXCL6203_T};
extern constexpr PinOrder PinOrder_XCL6201_L{kXCL6201_L};
extern constexpr PinOrder PinOrder_XCL62xx_D{kXCL62xx_D};
extern constexpr PinOrder PinOrder_XCL6202_F{kXCL6202_F};
extern constexpr PinOrder PinOrder_XCL6203_F{kXCL6203_F};
extern constexpr PinOrder PinOrder_XCL6202_M{kXCL6202_M};
extern constexpr PinOrder PinOrder_XCL6203_M{kXCL6203_M};
extern constexpr PinOrder PinOrder_XCL6214_M{kXCL6214_M};
extern constexpr PinOrder PinOrder_XCL6120_HR{kXCL6120_HR};
extern constexpr PinOrder PinOrder_XCL6120_NR{kXCL6120_NR};
extern constexpr PackageTable Packages{kPackages};
extern constexpr TextList PackageKeys{kPackageKeys};
extern constexpr TextList PinNames{kPinNames};

}  // namespace TOREX
