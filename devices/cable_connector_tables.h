// The LVDS cable-connector family (26-pin camera-cable connectors): its named
// texts, the model table that makes a part a connector, the rule rows of its
// judge, the pin-definition table and the pin lists of the base, medium and
// full configurations and of a connector of unknown configuration.
#pragma once

#include "devices/device_table.h"

namespace CLCN {

// The readers use only the fact of a match, never these keys.
inline constexpr char PKG_HDR_TX[] = "HDR_TX";
inline constexpr char PKG_3M_TX[] = "3M_TX";

inline constexpr char FamilyKey[] = "CLCN";
// The family as the warnings name it.
inline constexpr char FamilyName[] = "26-pin LVDS cable connectors";

inline constexpr char TITLE_XxP_IC[] = "XxPのIC接続";
inline constexpr char TITLE_XxM_IC[] = "XxMのIC接続";
inline constexpr char TITLE_YxP_IC[] = "YxPのIC接続";
inline constexpr char TITLE_YxM_IC[] = "YxMのIC接続";
inline constexpr char TITLE_ZxP_IC[] = "ZxPのIC接続";
inline constexpr char TITLE_ZxM_IC[] = "ZxMのIC接続";
inline constexpr char TITLE_SERTFGP_IC[] = "SERTFGPのIC接続";
inline constexpr char TITLE_SERTFGM_IC[] = "SERTFGMのIC接続";
inline constexpr char TITLE_SERTCP_IC[] = "SERTCPのIC接続";
inline constexpr char TITLE_SERTCM_IC[] = "SERTCMのIC接続";
inline constexpr char TITLE_CCxP_IC[] = "CC xPのIC接続";
inline constexpr char TITLE_CCxM_IC[] = "CC xMのIC接続";
inline constexpr char TITLE_100OHM_TERM[] = "100OHM終端接続";

// One pin name per PinDefTable row, in row order. "LVDS+" and "LVDS-" have two
// constants each, for the two rows that carry them; readers compare texts, so
// each pair acts as one name.
inline constexpr char PIN_SHIELD[] = "SHIELD";
inline constexpr char PIN_LVDS_P[] = "LVDS+";
inline constexpr char PIN_LVDS_N[] = "LVDS-";
inline constexpr char PIN_LVDS[] = "LVDS";
inline constexpr char PIN_LVDS_P2[] = "LVDS+";
inline constexpr char PIN_LVDS_N2[] = "LVDS-";
inline constexpr char PIN_X0_P[] = "X0+";
inline constexpr char PIN_X0_N[] = "X0-";
inline constexpr char PIN_X1_P[] = "X1+";
inline constexpr char PIN_X1_N[] = "X1-";
inline constexpr char PIN_X2_P[] = "X2+";
inline constexpr char PIN_X2_N[] = "X2-";
inline constexpr char PIN_X3_P[] = "X3+";
inline constexpr char PIN_X3_N[] = "X3-";
inline constexpr char PIN_XCLK_P[] = "XCLK+";
inline constexpr char PIN_XCLK_N[] = "XCLK-";
inline constexpr char PIN_Y0_P[] = "Y0+";
inline constexpr char PIN_Y0_N[] = "Y0-";
inline constexpr char PIN_Y1_P[] = "Y1+";
inline constexpr char PIN_Y1_N[] = "Y1-";
inline constexpr char PIN_Y2_P[] = "Y2+";
inline constexpr char PIN_Y2_N[] = "Y2-";
inline constexpr char PIN_Y3_P[] = "Y3+";
inline constexpr char PIN_Y3_N[] = "Y3-";
inline constexpr char PIN_YCLK_P[] = "YCLK+";
inline constexpr char PIN_YCLK_N[] = "YCLK-";
inline constexpr char PIN_Z0_P[] = "Z0+";
inline constexpr char PIN_Z0_N[] = "Z0-";
inline constexpr char PIN_Z1_P[] = "Z1+";
inline constexpr char PIN_Z1_N[] = "Z1-";
inline constexpr char PIN_Z2_P[] = "Z2+";
inline constexpr char PIN_Z2_N[] = "Z2-";
inline constexpr char PIN_Z3_P[] = "Z3+";
inline constexpr char PIN_Z3_N[] = "Z3-";
inline constexpr char PIN_ZCLK_P[] = "ZCLK+";
inline constexpr char PIN_ZCLK_N[] = "ZCLK-";
inline constexpr char PIN_100OHM1[] = "100OHM1";
inline constexpr char PIN_100OHM2[] = "100OHM2";
inline constexpr char PIN_CC1_P[] = "CC1+";
inline constexpr char PIN_CC1_N[] = "CC1-";
inline constexpr char PIN_CC2_P[] = "CC2+";
inline constexpr char PIN_CC2_N[] = "CC2-";
inline constexpr char PIN_CC3_P[] = "CC3+";
inline constexpr char PIN_CC3_N[] = "CC3-";
inline constexpr char PIN_CC4_P[] = "CC4+";
inline constexpr char PIN_CC4_N[] = "CC4-";
inline constexpr char PIN_SerTC_P[] = "SerTC+";
inline constexpr char PIN_SerTC_N[] = "SerTC-";
inline constexpr char PIN_SerTFG_P[] = "SerTFG+";
inline constexpr char PIN_SerTFG_N[] = "SerTFG-";
inline constexpr char PIN_NC[] = "NC";

// No pattern holds '*': a row matches every model that contains it.
extern const ::ModelTable ModelTable;
extern const ::RuleTable RuleTable;
// "LVDS+" and "LVDS-" have two rows each; the pin assignment applies every
// matching row in order, so the later row (Out, "LVDS data input ...") wins.
extern const ::PinDefTable PinDefTable;

// Entry i names pin i+1. The part attribute CLTYPE chooses the list; any
// other value, a missing one included, gives the generic list.
extern const PinOrder PinOrder_generic;
extern const PinOrder PinOrder_TX_BASE;
extern const PinOrder PinOrder_TX_MEDIUM;
extern const PinOrder PinOrder_TX_FULL;

// Entry i is the pin that pin i+1 pairs with, 0 for none. The generic list
// names every half "LVDS+" or "LVDS-", so its names cannot tell the pairs
// apart; every configuration pairs the same pins (X0- at 2 with X0+ at 15,
// SerTC+ at 7 with SerTC- at 20, the unused pins of the medium and full
// connectors alike), and so does a connector of unknown configuration.
extern const DeviceTable<int> PinPartners;

// The named texts as lists, in the order they are defined.
extern const TextList PackageKeys;
extern const TextList PinNames;

}  // namespace CLCN
