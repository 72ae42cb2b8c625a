// The rows of the LVDS serializer and deserializer family. Every cell is a
// named text of the family or a key constant of the core; the tables are
// constant data, complete before any code runs.
#include "devices/lvds_serializer_tables.h"

#include "core/keys.h"

namespace CL {
namespace {

// For the DS90CR parts the letters after the number choose the package: "DS90CR285MTD" holds
// "DS90CR285" and then "MT" and gets the TSSOP56 key, while "DS90CR285SLC" gets the FBGA64 key. A
// bare "DS90CR285" holds neither suffix, so no row matches and ModelMatch leaves the caller's key
// as it was. The first matching row wins, so a broader pattern must stand after the narrower ones
// it covers. Each key used here needs a row in kPackages, or FindPackage gives null for it.
constexpr ModelRow kModelRows[] = {
    {"THC63LVDM83E", PKG_THC63LVD_VFBGA49_TX, AsterSplit0},
    {"THC63LVDM87", PKG_THC63LVD_VFBGA49_TX, AsterSplit0},
    {"THC63LVDM83D", PKG_THC63LVD_TSSOP56_TX, AsterSplit0},
    {"THC63LVDF84B", PKG_THC63LVD_TSSOP56_RX, AsterSplit0},
    {"DS90CR285*MT", PKG_DS90CR285_7_TSSOP56, AsterSplit0},
    {"DS90CR287*MT", PKG_DS90CR285_7_TSSOP56, AsterSplit0},
    {"DS90CR286*MT", PKG_DS90CR286_8_TSSOP56, AsterSplit0},
    {"DS90CR288*MT", PKG_DS90CR286_8_TSSOP56, AsterSplit0},
    {"DS90CR216*MT", PKG_DS90CR216_TSSOP48_TX, AsterSplit0},
    {"DS90CR285*SLC", PKG_DS90CR285_7_FBGA64_TX, AsterSplit0},
    {"DS90CR287*SLC", PKG_DS90CR285_7_FBGA64_TX, AsterSplit0},
    {"DS90CR286*SLC", PKG_DS90CR286_8_FBGA64_RX, AsterSplit0},
    {"DS90CR288*SLC", PKG_DS90CR286_8_FBGA64_RX, AsterSplit0},
};

// The criteria describe the far end of the net, so the direction is the reverse of the pin's own:
// TxIN is an input and must reach an IC output or bidirectional pin, while RxOUT must reach an IC
// input or bidirectional pin. The RF and RS pins may instead be fixed high or low. The power-down
// pin may be fixed high, or be driven by an IC together with a pull-up. Some criteria are
// repeated, so only the title tells the rows apart.
constexpr RuleRow kRuleRows[] = {
    {FamilyKey, TITLE_TxIN_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_TxCLKIN_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_RxOUT_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_RxCLKOUT_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_RF_IC, "H/L固定か、IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_RS_IC, "H/L固定か、IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_nPWRDWN_IC, "H固定か、IC_O/IO端子とPUに接続されていること。"},
};

// One row serves every pin of that name: the 28 TxIN pins of the TSSOP56 transmitter list share
// the single PIN_TxIN row. Supplies carry the level LV_H and grounds LV_L; signal and LVDS pins
// have no fixed level. The signs LVDS_P and LVDS_N matter beyond this table, because ArePairHalves
// accepts two pins only when their SIG values are opposite; two halves with the same sign would be
// refused before their names are compared. A name newly used in a pin list needs a row here to get
// catalogue values.
constexpr PinDefRow kPinDefRows[] = {
    {PIN_GND, In, POW, LV_L, EMPTY_TEXT, "Ground for LVCMOS/TTL"},
    {PIN_VCC, In, POW, LV_H, EMPTY_TEXT, "Power Input"},
    {PIN_IOVCC, In, POW, LV_H, EMPTY_TEXT, "Power Input for digital circuitry"},
    {PIN_PLL_VCC, In, POW, LV_H, EMPTY_TEXT, "Power Input for PLL"},
    {PIN_PLL_GND, In, POW, LV_L, EMPTY_TEXT, "Ground for PLL"},
    {PIN_LVDS_VCC, In, POW, LV_H, EMPTY_TEXT, "Power Input for LVDS"},
    {PIN_LVDS_GND, In, POW, LV_L, EMPTY_TEXT, "Ground for LVDS"},
    {PIN_nPWR_DWN, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Power down. H:Norm"},
    {PIN_R_F, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Select edge of Input clock. H:Rise"},
    {PIN_RS, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "LVDS Swing mode. H:350mV/L:200mV"},
    {PIN_TxOUT0_P, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT0_N, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT1_P, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT1_N, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT2_P, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT2_N, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT3_P, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxOUT3_N, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data output"},
    {PIN_TxCLKOUT_P, Out, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock output"},
    {PIN_TxCLKOUT_N, Out, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock output"},
    {PIN_TxIN, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "TTL/LVCMOS Data input"},
    {PIN_TxCLK_IN, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "TTL/LVCMOS Clock input"},
    {PIN_RxIN0_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN0_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN1_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN1_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN2_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN2_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN3_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxIN3_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS data input"},
    {PIN_RxCLKIN_P, In, LVDS_P, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input"},
    {PIN_RxCLKIN_N, In, LVDS_N, EMPTY_TEXT, EMPTY_TEXT, "LVDS clock input"},
    {PIN_RxOUT, Out, SIG, EMPTY_TEXT, EMPTY_TEXT, "TTL/LVCMOS Data output"},
    {PIN_RxCLK_OUT, Out, SIG, EMPTY_TEXT, EMPTY_TEXT, "TTL/LVCMOS Clock output"},
    {PIN_NC, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "Not connect"},
};

// Row by row, seven columns wide, so the index is 7 * row + column - 1 with A as row 0: "C4" is at
// 2 * 7 + 3 = 17, where kTHC63LVD_VFBGA49_TX holds PIN_VCC. Reordering the balls without the pin
// list would move names to other balls.
constexpr const char* kBallsVFBGA49[] = {
    "A1", "A2", "A3", "A4", "A5", "A6", "A7",
    "B1", "B2", "B3", "B4", "B5", "B6", "B7",
    "C1", "C2", "C3", "C4", "C5", "C6", "C7",
    "D1", "D2", "D3", "D4", "D5", "D6", "D7",
    "E1", "E2", "E3", "E4", "E5", "E6", "E7",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7",
    "G1", "G2", "G3", "G4", "G5", "G6", "G7",
};

// Eight columns wide and shared by the transmitter and receiver lists, so a change here affects
// both. "D7" is at 3 * 8 + 6 = 30, which is PIN_nPWR_DWN in the transmitter list but PIN_RxOUT in
// the receiver list.
constexpr const char* kBallsFBGA64[] = {
    "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
    "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8",
    "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
    "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8",
    "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8",
    "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8",
};

// Each LVDS name occurs once, so a pair's halves are unambiguous within the part. Exchanging a _P
// and an _N entry would also exchange the LVDS signs the two balls take from kPinDefRows. The 28
// PIN_TxIN entries are seven for each of the four data pairs, a useful count to repeat after an
// edit.
constexpr const char* kDS90CR285_7_FBGA64_TX[] = {
    PIN_TxIN, PIN_TxOUT0_N, PIN_TxOUT0_P, PIN_LVDS_VCC, PIN_LVDS_VCC, PIN_TxCLKOUT_N, PIN_TxCLKOUT_P, PIN_TxOUT3_P,  // A
    PIN_TxIN, PIN_TxIN, PIN_LVDS_GND, PIN_LVDS_GND, PIN_TxOUT2_N, PIN_TxOUT3_N, PIN_LVDS_GND, PIN_NC,  // B
    PIN_TxIN, PIN_NC, PIN_NC, PIN_TxOUT1_N, PIN_TxOUT2_P, PIN_PLL_GND, PIN_PLL_VCC, PIN_TxCLK_IN,  // C
    PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxOUT1_P, PIN_LVDS_GND, PIN_PLL_GND, PIN_nPWR_DWN, PIN_TxIN,  // D
    PIN_VCC, PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxIN, PIN_VCC, PIN_TxIN, PIN_GND,  // E
    PIN_TxIN, PIN_NC, PIN_NC, PIN_TxIN, PIN_TxIN, PIN_NC, PIN_TxIN, PIN_TxIN,  // F
    PIN_GND, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_VCC, PIN_GND, PIN_TxIN, PIN_TxIN,  // G
    PIN_TxIN, PIN_VCC, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN,  // H
};

// The power-down input is at E6, index 4 * 8 + 5 = 37, not at D7 as in the transmitter list. The
// two lists are therefore not interchangeable although they share the ball order.
constexpr const char* kDS90CR286_8_FBGA64_RX[] = {
    PIN_RxOUT, PIN_VCC, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT,  // A
    PIN_GND, PIN_NC, PIN_RxOUT, PIN_RxOUT, PIN_VCC, PIN_GND, PIN_RxOUT, PIN_RxOUT,  // B
    PIN_RxOUT, PIN_NC, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_NC, PIN_RxOUT,  // C
    PIN_VCC, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_VCC, PIN_RxOUT, PIN_GND,  // D
    PIN_RxOUT, PIN_RxOUT, PIN_GND, PIN_LVDS_VCC, PIN_LVDS_GND, PIN_nPWR_DWN, PIN_RxCLK_OUT, PIN_RxOUT,  // E
    PIN_RxOUT, PIN_RxOUT, PIN_NC, PIN_RxIN1_N, PIN_RxIN2_P, PIN_PLL_GND, PIN_PLL_VCC, PIN_NC,  // F
    PIN_RxOUT, PIN_NC, PIN_LVDS_GND, PIN_RxIN1_P, PIN_RxIN2_N, PIN_RxIN3_N, PIN_LVDS_GND, PIN_PLL_GND,  // G
    PIN_RxOUT, PIN_RxIN0_N, PIN_RxIN0_P, PIN_LVDS_VCC, PIN_LVDS_GND, PIN_RxCLKIN_N, PIN_RxCLKIN_P, PIN_RxIN3_P,  // H
};

// The only pin list that holds PIN_RS (C5, index 18), PIN_R_F (E5, index 32) and PIN_IOVCC (D4,
// index 24).
constexpr const char* kTHC63LVD_VFBGA49_TX[] = {
    PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN,  // A
    PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxOUT0_N, PIN_TxOUT0_P,  // B
    PIN_TxIN, PIN_TxIN, PIN_GND, PIN_VCC, PIN_RS, PIN_TxOUT1_N, PIN_TxOUT1_P,  // C
    PIN_TxIN, PIN_TxIN, PIN_GND, PIN_IOVCC, PIN_LVDS_VCC, PIN_TxOUT2_N, PIN_TxOUT2_P,  // D
    PIN_TxIN, PIN_TxIN, PIN_GND, PIN_PLL_VCC, PIN_R_F, PIN_TxCLKOUT_N, PIN_TxCLKOUT_P,  // E
    PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxOUT3_N, PIN_TxOUT3_P,  // F
    PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_nPWR_DWN,  // G
};

// No ball list goes with this one: the position alone gives the number, entry i being pin i+1.
// PIN_nPWR_DWN at index 31 is thus pin 32. An entry left out would shift all later pins by one.
// Two package keys use the list, so an edit reaches the THC63LVD and the DS90CR285/287 parts
// alike.
constexpr const char* kTHC63LVD_TSSOP56_TX[] = {
    PIN_VCC, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxIN, PIN_TxIN, PIN_TxIN,  // 1-8
    PIN_VCC, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxIN, PIN_TxIN, PIN_TxIN,  // 9-16
    PIN_VCC, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxIN, PIN_TxIN, PIN_TxIN,  // 17-24
    PIN_TxIN, PIN_VCC, PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxIN, PIN_TxCLK_IN, PIN_nPWR_DWN,  // 25-32
    PIN_PLL_GND, PIN_PLL_VCC, PIN_PLL_GND, PIN_LVDS_GND, PIN_TxOUT3_P, PIN_TxOUT3_N, PIN_TxCLKOUT_P, PIN_TxCLKOUT_N,  // 33-40
    PIN_TxOUT2_P, PIN_TxOUT2_N, PIN_LVDS_GND, PIN_LVDS_VCC, PIN_TxOUT1_P, PIN_TxOUT1_N, PIN_TxOUT0_P, PIN_TxOUT0_N,  // 41-48
    PIN_LVDS_GND, PIN_TxIN, PIN_TxIN, PIN_TxIN, PIN_GND, PIN_TxIN, PIN_TxIN, PIN_TxIN,  // 49-56
};

// The negative half comes first here (RxIN0_N on pin 9, RxIN0_P on pin 10), the reverse of the
// TSSOP56 transmitter list. The DS90CR286/288 TSSOP56 parts use this list too.
constexpr const char* kTHC63LVD_TSSOP56_RX[] = {
    PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_LVDS_GND,  // 1-8
    PIN_RxIN0_N, PIN_RxIN0_P, PIN_RxIN1_N, PIN_RxIN1_P, PIN_LVDS_VCC, PIN_LVDS_GND, PIN_RxIN2_N, PIN_RxIN2_P,  // 9-16
    PIN_RxCLKIN_N, PIN_RxCLKIN_P, PIN_RxIN3_N, PIN_RxIN3_P, PIN_LVDS_GND, PIN_PLL_GND, PIN_PLL_VCC, PIN_PLL_GND,  // 17-24
    PIN_nPWR_DWN, PIN_RxCLK_OUT, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_VCC, PIN_RxOUT,  // 25-32
    PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_VCC,  // 33-40
    PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_VCC,  // 41-48
    PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_VCC,  // 49-56
};

// 48 entries with three data pairs, RxIN0 to RxIN2, and 21 PIN_RxOUT, again seven per pair. The
// RxIN0 pair crosses a source line: its negative half is pin 8, its positive half pin 9.
constexpr const char* kDS90CR216_TSSOP48_TX[] = {
    PIN_RxOUT, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_NC, PIN_LVDS_GND, PIN_RxIN0_N,  // 1-8
    PIN_RxIN0_P, PIN_RxIN1_N, PIN_RxIN1_P, PIN_LVDS_VCC, PIN_LVDS_GND, PIN_RxIN2_N, PIN_RxIN2_P, PIN_RxCLKIN_N,  // 9-16
    PIN_RxCLKIN_P, PIN_LVDS_GND, PIN_PLL_GND, PIN_PLL_VCC, PIN_PLL_GND, PIN_nPWR_DWN, PIN_RxCLK_OUT, PIN_RxOUT,  // 17-24
    PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_VCC, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_GND,  // 25-32
    PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_VCC, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT,  // 33-40
    PIN_RxOUT, PIN_VCC, PIN_RxOUT, PIN_GND, PIN_RxOUT, PIN_RxOUT, PIN_RxOUT, PIN_VCC,  // 41-48
};

// This is the second step after ModelMatch: "DS90CR287MTD" gives PKG_DS90CR285_7_TSSOP56, and
// FindPackage then leads to the text "TSSOP56" and the list kTHC63LVD_TSSOP56_TX. The {} makes an
// empty ball list, which marks a package whose pins go by number. For the ball grids, the pin and
// ball lists must be equally long (49 and 49, 64 and 64): each view takes its size from its own
// array, and nothing compares the two.
constexpr PackageRow kPackages[] = {
    {PKG_THC63LVD_TSSOP56_TX, "TSSOP56", kTHC63LVD_TSSOP56_TX, {}, kPinDefRows},
    {PKG_DS90CR285_7_TSSOP56, "TSSOP56", kTHC63LVD_TSSOP56_TX, {}, kPinDefRows},
    {PKG_THC63LVD_TSSOP56_RX, "TSSOP56", kTHC63LVD_TSSOP56_RX, {}, kPinDefRows},
    {PKG_DS90CR286_8_TSSOP56, "TSSOP56", kTHC63LVD_TSSOP56_RX, {}, kPinDefRows},
    {PKG_DS90CR216_TSSOP48_TX, "TSSOP48", kDS90CR216_TSSOP48_TX, {}, kPinDefRows},
    {PKG_THC63LVD_VFBGA49_TX, "VFBGA49", kTHC63LVD_VFBGA49_TX, kBallsVFBGA49, kPinDefRows},
    {PKG_DS90CR285_7_FBGA64_TX, "FBGA64", kDS90CR285_7_FBGA64_TX, kBallsFBGA64, kPinDefRows},
    {PKG_DS90CR286_8_FBGA64_RX, "FBGA64", kDS90CR286_8_FBGA64_RX, kBallsFBGA64, kPinDefRows},
};

// The same eight keys as in kPackages but in another order, so an index into one is no index into
// the other. The list is written by hand; a new package must be added to both.
constexpr const char* kPackageKeys[] = {
    PKG_THC63LVD_VFBGA49_TX, PKG_THC63LVD_TSSOP56_TX, PKG_THC63LVD_TSSOP56_RX,
    PKG_DS90CR285_7_TSSOP56, PKG_DS90CR286_8_TSSOP56, PKG_DS90CR216_TSSOP48_TX,
    PKG_DS90CR285_7_FBGA64_TX, PKG_DS90CR286_8_FBGA64_RX,
};

// Holds each name of kPinDefRows once, but not in the same places: PIN_PLL_GND is at 3 here and at
// 4 there. Look rows up by name, not by position.
constexpr const char* kPinNames[] = {
    PIN_GND, PIN_VCC, PIN_IOVCC, PIN_PLL_GND, PIN_PLL_VCC, PIN_LVDS_GND, PIN_LVDS_VCC,
    PIN_RS, PIN_R_F, PIN_nPWR_DWN,
    PIN_TxOUT0_P, PIN_TxOUT0_N, PIN_TxOUT1_P, PIN_TxOUT1_N, PIN_TxOUT2_P, PIN_TxOUT2_N,
    PIN_TxOUT3_P, PIN_TxOUT3_N, PIN_TxCLKOUT_P, PIN_TxCLKOUT_N, PIN_TxIN, PIN_TxCLK_IN,
    PIN_RxIN0_P, PIN_RxIN0_N, PIN_RxIN1_P, PIN_RxIN1_N, PIN_RxIN2_P, PIN_RxIN2_N,
    PIN_RxIN3_P, PIN_RxIN3_N, PIN_RxCLKIN_P, PIN_RxCLKIN_N, PIN_RxOUT, PIN_RxCLK_OUT, PIN_NC,
};

}  // namespace

// The :: picks the global type, since the header included above declares variables of the same
// names in this namespace.
extern constexpr ::ModelTable ModelTable{kModelRows};
extern constexpr ::RuleTable RuleTable{kRuleRows};
// Views the same array as the pindefs cell of every kPackages row, so a changed row takes effect
// through both.
extern constexpr ::PinDefTable PinDefTable{kPinDefRows};
extern constexpr BallOrder BallOrder_VFBGA49{kBallsVFBGA49};
extern constexpr BallOrder BallOrder_FBGA64{kBallsFBGA64};
// The pin orders view the arrays directly, as kPackages does. Pointing one of these names at
// another array would therefore leave the package rows unchanged.
extern constexpr PinOrder PinOrder_DS90CR285_7_FBGA64_TX{kDS90CR285_7_FBGA64_TX};
extern constexpr PinOrder PinOrder_DS90CR286_8_FBGA64_RX{kDS90CR286_8_FBGA64_RX};
extern constexpr PinOrder PinOrder_THC63LVD_VFBGA49_TX{kTHC63LVD_VFBGA49_TX};
extern constexpr PinOrder PinOrder_THC63LVD_TSSOP56_TX{kTHC63LVD_TSSOP56_TX};
extern constexpr PinOrder PinOrder_THC63LVD_TSSOP56_RX{kTHC63LVD_TSSOP56_RX};
extern constexpr PinOrder PinOrder_DS90CR216_TSSOP48_TX{kDS90CR216_TSSOP48_TX};
// Being constexpr, this needs every array and nested view it reaches to be constant as well; a
// table filled at run time could not be put in a package row.
extern constexpr PackageTable Packages{kPackages};
extern constexpr TextList PackageKeys{kPackageKeys};
extern constexpr TextList PinNames{kPinNames};

}  // namespace CL
