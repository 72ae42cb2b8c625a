// The LVDS serializer and deserializer family: its named texts, the model
// table that gives a part its package key, the rule rows of its judge, the
// pin-definition table, the pin list of every package and the ball lists of
// the ball-grid packages.
#pragma once

#include "devices/device_table.h"

namespace CL {

inline constexpr char PKG_THC63LVD_VFBGA49_TX[] = "THC63LVD_VFBGA49_TX";
inline constexpr char PKG_THC63LVD_TSSOP56_TX[] = "THC63LVD_TSSOP56_TX";
inline constexpr char PKG_THC63LVD_TSSOP56_RX[] = "THC63LVD_TSSOP56_RX";
inline constexpr char PKG_DS90CR285_7_TSSOP56[] = "DS90CR285_7_TSSOP56";
inline constexpr char PKG_DS90CR286_8_TSSOP56[] = "DS90CR286_8_TSSOP56";
inline constexpr char PKG_DS90CR216_TSSOP48_TX[] = "DS90CR216_TSSOP48_TX";
inline constexpr char PKG_DS90CR285_7_FBGA64_TX[] = "DS90CR285_7_FBGA64_TX";
inline constexpr char PKG_DS90CR286_8_FBGA64_RX[] = "DS90CR286_8_FBGA64_RX";

inline constexpr char FamilyKey[] = "CL";
// The family as the warnings name it.
inline constexpr char FamilyName[] = "LVDS serializers and deserializers";

// The titles write the pins without blank or slash; the pin names keep them.
inline constexpr char TITLE_TxIN_IC[] = "TxINのIC接続";
inline constexpr char TITLE_TxCLKIN_IC[] = "TxCLKINのIC接続";
inline constexpr char TITLE_RxOUT_IC[] = "RxOUTのIC接続";
inline constexpr char TITLE_RxCLKOUT_IC[] = "RxCLKOUTのIC接続";
inline constexpr char TITLE_RF_IC[] = "RFのIC接続";
inline constexpr char TITLE_RS_IC[] = "RSのIC接続";
inline constexpr char TITLE_nPWRDWN_IC[] = "nPWRDWNのIC接続";

inline constexpr char PIN_GND[] = "GND";
inline constexpr char PIN_VCC[] = "VCC";
inline constexpr char PIN_IOVCC[] = "IOVCC";
inline constexpr char PIN_PLL_GND[] = "PLL GND";
inline constexpr char PIN_PLL_VCC[] = "PLL VCC";
inline constexpr char PIN_LVDS_GND[] = "LVDS GND";
inline constexpr char PIN_LVDS_VCC[] = "LVDS VCC";
inline constexpr char PIN_RS[] = "RS";
inline constexpr char PIN_R_F[] = "R/F";
inline constexpr char PIN_nPWR_DWN[] = "nPWR DWN";
inline constexpr char PIN_TxOUT0_P[] = "TxOUT0+";
inline constexpr char PIN_TxOUT0_N[] = "TxOUT0-";
inline constexpr char PIN_TxOUT1_P[] = "TxOUT1+";
inline constexpr char PIN_TxOUT1_N[] = "TxOUT1-";
inline constexpr char PIN_TxOUT2_P[] = "TxOUT2+";
inline constexpr char PIN_TxOUT2_N[] = "TxOUT2-";
inline constexpr char PIN_TxOUT3_P[] = "TxOUT3+";
inline constexpr char PIN_TxOUT3_N[] = "TxOUT3-";
inline constexpr char PIN_TxCLKOUT_P[] = "TxCLKOUT+";
inline constexpr char PIN_TxCLKOUT_N[] = "TxCLKOUT-";
inline constexpr char PIN_TxIN[] = "TxIN";
inline constexpr char PIN_TxCLK_IN[] = "TxCLK IN";
inline constexpr char PIN_RxIN0_P[] = "RxIN0+";
inline constexpr char PIN_RxIN0_N[] = "RxIN0-";
inline constexpr char PIN_RxIN1_P[] = "RxIN1+";
inline constexpr char PIN_RxIN1_N[] = "RxIN1-";
inline constexpr char PIN_RxIN2_P[] = "RxIN2+";
inline constexpr char PIN_RxIN2_N[] = "RxIN2-";
inline constexpr char PIN_RxIN3_P[] = "RxIN3+";
inline constexpr char PIN_RxIN3_N[] = "RxIN3-";
inline constexpr char PIN_RxCLKIN_P[] = "RxCLKIN+";
inline constexpr char PIN_RxCLKIN_N[] = "RxCLKIN-";
inline constexpr char PIN_RxOUT[] = "RxOUT";
inline constexpr char PIN_RxCLK_OUT[] = "RxCLK OUT";
inline constexpr char PIN_NC[] = "NC";

// Every row finds its pieces anywhere in the model; the first matching row
// wins, so a model holding both "DS90CR285" ... "MT" and ... "SLC" is TSSOP56.
extern const ::ModelTable ModelTable;
extern const ::RuleTable RuleTable;
extern const ::PinDefTable PinDefTable;

// Ball names row by row: A1 to A7, B1 ... G7; and A1 to A8, B1 ... H8.
extern const BallOrder BallOrder_VFBGA49;
extern const BallOrder BallOrder_FBGA64;

// Entry i names pin i+1, or for a ball-grid package the ball at place i of
// its ball list.
extern const PinOrder PinOrder_DS90CR285_7_FBGA64_TX;
extern const PinOrder PinOrder_DS90CR286_8_FBGA64_RX;
extern const PinOrder PinOrder_THC63LVD_VFBGA49_TX;
// Holds "VCC" at pins 1 and 17; the pin assignment renames them "R/F" and
// "RS" for THC63LVD parts only.
extern const PinOrder PinOrder_THC63LVD_TSSOP56_TX;
extern const PinOrder PinOrder_THC63LVD_TSSOP56_RX;
// Holds receiver pins although its key ends in TX.
extern const PinOrder PinOrder_DS90CR216_TSSOP48_TX;

// Every package key with the package text, pin list and (for ball grids)
// ball list the pin assignment uses for it; PinDefTable serves all.
extern const PackageTable Packages;

// The named texts as lists, in the order they are defined.
extern const TextList PackageKeys;
extern const TextList PinNames;

}  // namespace CL
