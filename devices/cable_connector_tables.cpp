// The rows of the LVDS cable-connector family. Every cell is a named text of
// the family or a key constant of the core; the tables are constant data,
// complete before any code runs.
#include "devices/cable_connector_tables.h"

#include "core/keys.h"

namespace CLCN {
namespace {

// Holds the constant data that describes a 26-pin LVDS connector family: model patterns, rule
// texts, pin definitions, four pin lists and the pairing of pins. The arrays are private to the
// unnamed namespace and are reached from outside through the constants defined at the end. A pin
// number minus one indexes both a pin list and the partner table, and the name found in the list
// leads by its text to a row of the pin definitions. A change to one pin list therefore has to
// agree with the definitions and with the pairing.
constexpr ModelRow kModelRows[] = {
    {"HDR-EC26", PKG_HDR_TX, AsterSplit0},
    {"HDR-EA26", PKG_HDR_TX, AsterSplit0},
    {"10226", PKG_3M_TX, AsterSplit0},
    {"12226", PKG_3M_TX, AsterSplit0},
};

// Each row gives the family key, a title and the requirement shown for it. The texts ask for a
// connection to an output or bidirectional IC pin, except for the two SERTC rows, which ask for an
// input or bidirectional one. That mirrors kPinDefRows, where the SerTC pins are Out and the other
// named signal pairs are In. The last row asks that one 100OHM pin reach the opposite one through
// 100 ohms.
constexpr RuleRow kRuleRows[] = {
    {FamilyKey, TITLE_XxP_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_XxM_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_YxP_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_YxM_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_ZxP_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_ZxM_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SERTFGP_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SERTFGM_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SERTCP_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SERTCM_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_CCxP_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_CCxM_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_100OHM_TERM, "100OHMを介して反対の100OHM端子に接続されていること。"},
};

// Directions are seen from the connector: an In pin receives what an IC drives. Every name used in
// the four pin lists has a row here, so a name added to a list needs a row too. The order of rows
// matters where a name occurs twice, as for "LVDS+" and "LVDS-"; moving the later pair above the
// earlier one would change their direction from Out to In. "LVDS" is a text of its own with a
// single row, so it stays In.
constexpr PinDefRow kPinDefRows[] = {
    {PIN_SHIELD, In, POW, LV_L, EMPTY_TEXT, "Ground"},
    {PIN_LVDS_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output +"},
    {PIN_LVDS_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output -"},
    {PIN_LVDS, In, LVDS, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output + or -"},
    {PIN_LVDS_P2, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_LVDS_N2, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_X0_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_X0_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_X1_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_X1_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_X2_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_X2_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_X3_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_X3_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_XCLK_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input +"},
    {PIN_XCLK_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input -"},
    {PIN_Y0_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Y0_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_Y1_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Y1_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_Y2_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Y2_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_Y3_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Y3_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_YCLK_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input +"},
    {PIN_YCLK_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input -"},
    {PIN_Z0_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Z0_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_Z1_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Z1_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_Z2_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Z2_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_Z3_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input +"},
    {PIN_Z3_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input -"},
    {PIN_ZCLK_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input +"},
    {PIN_ZCLK_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input -"},
    {PIN_100OHM1, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "100ohm"},
    {PIN_100OHM2, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "100ohm"},
    {PIN_CC1_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "CC1 data input +"},
    {PIN_CC1_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "CC1 data input -"},
    {PIN_CC2_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "CC2 data input +"},
    {PIN_CC2_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "CC2 data input -"},
    {PIN_CC3_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "CC3 data input +"},
    {PIN_CC3_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "CC3 data input -"},
    {PIN_CC4_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "CC4 data input +"},
    {PIN_CC4_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "CC4 data input -"},
    {PIN_SerTC_P, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "UART RX data output +"},
    {PIN_SerTC_N, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "UART RX data output -"},
    {PIN_SerTFG_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "UART TX data input +"},
    {PIN_SerTFG_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "UART TX data input -"},
    {PIN_NC, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "Not connect"},
};

// Pins 10, 12, 23 and 25 change polarity between the base connector and the
// second connector, so the generic list calls them only "LVDS".
constexpr const char* kGeneric[] = {
    PIN_SHIELD, PIN_LVDS_N, PIN_LVDS_N, PIN_LVDS_N, PIN_LVDS_N, PIN_LVDS_N, PIN_LVDS_P,  // 1-7
    PIN_LVDS_N, PIN_LVDS_N, PIN_LVDS, PIN_LVDS_N, PIN_LVDS, PIN_SHIELD, PIN_SHIELD,  // 8-14
    PIN_LVDS_P, PIN_LVDS_P, PIN_LVDS_P, PIN_LVDS_P, PIN_LVDS_P, PIN_LVDS_N, PIN_LVDS_P,  // 15-21
    PIN_LVDS_P, PIN_LVDS, PIN_LVDS_P, PIN_LVDS, PIN_SHIELD,  // 22-26
};
// The minus half of a pair sits in the lower row (pins 2 to 12) except at pins 7, 10 and 12, where
// SerTC+, CC2+ and CC4+ stand there and their minus halves are at 20, 23 and 25. Code must not
// derive polarity from the row.
constexpr const char* kTxBase[] = {
    PIN_SHIELD, PIN_X0_N, PIN_X1_N, PIN_X2_N, PIN_XCLK_N, PIN_X3_N, PIN_SerTC_P,  // 1-7
    PIN_SerTFG_N, PIN_CC1_N, PIN_CC2_P, PIN_CC3_N, PIN_CC4_P, PIN_SHIELD, PIN_SHIELD,  // 8-14
    PIN_X0_P, PIN_X1_P, PIN_X2_P, PIN_XCLK_P, PIN_X3_P, PIN_SerTC_N, PIN_SerTFG_P,  // 15-21
    PIN_CC1_P, PIN_CC2_N, PIN_CC3_P, PIN_CC4_N, PIN_SHIELD,  // 22-26
};
// Only the Y pairs and the 100 ohm pins are in use; pins 8 to 12 and 21 to 25 are NC. They keep
// their places in the list because the position is the pin number: leaving them out would shift
// the SHIELD names of pins 13, 14 and 26.
constexpr const char* kTxMedium[] = {
    PIN_SHIELD, PIN_Y0_N, PIN_Y1_N, PIN_Y2_N, PIN_YCLK_N, PIN_Y3_N, PIN_100OHM1,  // 1-7
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_SHIELD, PIN_SHIELD,  // 8-14
    PIN_Y0_P, PIN_Y1_P, PIN_Y2_P, PIN_YCLK_P, PIN_Y3_P, PIN_100OHM2, PIN_NC,  // 15-21
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_SHIELD,  // 22-26
};
// Equal to the medium list except that the Z pairs take the places of its NC pins. Here every
// minus half of a pair is in the lower row, for example Z2- at pin 10 with Z2+ at pin 23, while
// the base list has CC2+ at 10 and CC2- at 23.
constexpr const char* kTxFull[] = {
    PIN_SHIELD, PIN_Y0_N, PIN_Y1_N, PIN_Y2_N, PIN_YCLK_N, PIN_Y3_N, PIN_100OHM1,  // 1-7
    PIN_Z0_N, PIN_Z1_N, PIN_Z2_N, PIN_ZCLK_N, PIN_Z3_N, PIN_SHIELD, PIN_SHIELD,  // 8-14
    PIN_Y0_P, PIN_Y1_P, PIN_Y2_P, PIN_YCLK_P, PIN_Y3_P, PIN_100OHM2, PIN_Z0_P,  // 15-21
    PIN_Z1_P, PIN_Z2_P, PIN_ZCLK_P, PIN_Z3_P, PIN_SHIELD,  // 22-26
};

// Pins 2 to 12 face pins 15 to 25, one row above the other.
constexpr int kPartners[] = {
    0,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 0,   // 1-13
    0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 0,   // 14-26
};

// The distinct keys of kModelRows, each once although two model rows share it.
constexpr const char* kPackageKeys[] = {PKG_HDR_TX, PKG_3M_TX};

// Runs parallel to kPinDefRows, one entry per row in the same order, so "LVDS+" and "LVDS-" appear
// twice. A row added there needs its name at the same place here.
constexpr const char* kPinNames[] = {
    PIN_SHIELD, PIN_LVDS_P, PIN_LVDS_N, PIN_LVDS, PIN_LVDS_P2, PIN_LVDS_N2,
    PIN_X0_P, PIN_X0_N, PIN_X1_P, PIN_X1_N, PIN_X2_P, PIN_X2_N, PIN_X3_P, PIN_X3_N,
    PIN_XCLK_P, PIN_XCLK_N,
    PIN_Y0_P, PIN_Y0_N, PIN_Y1_P, PIN_Y1_N, PIN_Y2_P, PIN_Y2_N, PIN_Y3_P, PIN_Y3_N,
    PIN_YCLK_P, PIN_YCLK_N,
    PIN_Z0_P, PIN_Z0_N, PIN_Z1_P, PIN_Z1_N, PIN_Z2_P, PIN_Z2_N, PIN_Z3_P, PIN_Z3_N,
    PIN_ZCLK_P, PIN_ZCLK_N,
    PIN_100OHM1, PIN_100OHM2,
    PIN_CC1_P, PIN_CC1_N, PIN_CC2_P, PIN_CC2_N, PIN_CC3_P, PIN_CC3_N, PIN_CC4_P, PIN_CC4_N,
    PIN_SerTC_P, PIN_SerTC_N, PIN_SerTFG_P, PIN_SerTFG_N, PIN_NC,
};

}  // namespace

// The leading :: is needed because inside CLCN the plain name means this constant, not the type.
// extern gives it external linkage, which a constexpr object at namespace scope would otherwise
// lack.
extern constexpr ::ModelTable ModelTable{kModelRows};
extern constexpr ::RuleTable RuleTable{kRuleRows};
extern constexpr ::PinDefTable PinDefTable{kPinDefRows};
// Both halves of some pairs carry the same name here: pins 10 and 23 are both "LVDS". Only
// PinPartners tells that they belong together.
extern constexpr PinOrder PinOrder_generic{kGeneric};
extern constexpr PinOrder PinOrder_TX_BASE{kTxBase};
extern constexpr PinOrder PinOrder_TX_MEDIUM{kTxMedium};
extern constexpr PinOrder PinOrder_TX_FULL{kTxFull};
// The pairing is symmetric: entry 6 (pin 7) holds 20 and entry 19 (pin 20) holds 7, which in the
// base list are SerTC+ and SerTC-. The SHIELD pins 1, 13, 14 and 26 hold 0, so test for 0 before
// subtracting one to index a pin list.
extern constexpr DeviceTable<int> PinPartners{kPartners};
extern constexpr TextList PackageKeys{kPackageKeys};
// Holds names by definition row, not by pin number; use a PinOrder list to go from a pin to its
// name.
extern constexpr TextList PinNames{kPinNames};

}  // namespace CLCN
