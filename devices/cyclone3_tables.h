// The Cyclone III family: its named texts, the model table that makes a part a
// Cyclone III part, the rule rows of its judge, the columns of ACycIII.db and
// the configuration modes by the MSEL levels. Its pin data lives in ACycIII.db.
#pragma once

#include "devices/device_table.h"

namespace ACycIII {

inline constexpr char FamilyKey[] = "ACycIII";
// The family as the warnings name it.
inline constexpr char FamilyName[] = "Cyclone III FPGAs";
inline constexpr char PKG_EP3C[] = "EP3C";

// Rule titles, one per RuleTable row, in row order. The colon is the
// full-width one; a title with an ASCII colon is a different title.
inline constexpr char TITLE_MSEL_VOLT[] = "MSEL電圧判定";
inline constexpr char TITLE_BANK1_VOLT[] = "BANK1電圧判定";
inline constexpr char TITLE_BANK2_VOLT[] = "BANK2電圧判定";
inline constexpr char TITLE_BANK3_VOLT[] = "BANK3電圧判定";
inline constexpr char TITLE_BANK4_VOLT[] = "BANK4電圧判定";
inline constexpr char TITLE_BANK5_VOLT[] = "BANK5電圧判定";
inline constexpr char TITLE_BANK6_VOLT[] = "BANK6電圧判定";
inline constexpr char TITLE_BANK7_VOLT[] = "BANK7電圧判定";
inline constexpr char TITLE_BANK8_VOLT[] = "BANK8電圧判定";
inline constexpr char TITLE_CFG_nSTATUS_PULLUP[] = "Config：nSTATUSのPullUp";
inline constexpr char TITLE_CFG_CONF_DONE_PULLUP[] = "Config：CONF_DONEのPullUp";
inline constexpr char TITLE_CFG_nCONFIG_PULLUP[] = "Config：nCONFIGのPullUp";
inline constexpr char TITLE_CFG_nCE[] = "Config：nCE接続";
inline constexpr char TITLE_CFG_nCEO[] = "Config：nCEO接続";
inline constexpr char TITLE_AS_DATA0[] = "AS：DATA[0]接続";
inline constexpr char TITLE_AS_DATA0_DAMPER[] = "AS：DATA[0]ダンパ接続";
inline constexpr char TITLE_AS_DCLK[] = "AS：DCLK接続";
inline constexpr char TITLE_AS_nCSO[] = "AS：nCSO接続";
inline constexpr char TITLE_AS_ASDO[] = "AS：ASDO接続";
inline constexpr char TITLE_PS_DATA0[] = "PS：DATA[0]接続";
inline constexpr char TITLE_PS_DCLK[] = "PS：DCLK接続";
inline constexpr char TITLE_PS_nCSO[] = "PS：nCSO接続";
inline constexpr char TITLE_PS_ASDO[] = "PS：ASDO接続";
inline constexpr char TITLE_AP_DATA[] = "AP：DATA[*]接続";
inline constexpr char TITLE_AP_DCLK[] = "AP：DCLK接続";
inline constexpr char TITLE_AP_nRESET[] = "AP：nRESET接続";
inline constexpr char TITLE_AP_FLASH_nCE[] = "AP：FLASH_nCE接続";
inline constexpr char TITLE_AP_nOE[] = "AP：nOE接続";
inline constexpr char TITLE_AP_nAVD[] = "AP：nAVD接続";
inline constexpr char TITLE_AP_nWE[] = "AP：nWE接続";
inline constexpr char TITLE_AP_PADD[] = "AP：PADD[*]接続";
inline constexpr char TITLE_JTAG_TDI_PULLUP[] = "JTAG：TDIのPullUp接続";
inline constexpr char TITLE_JTAG_TMS_PULLUP[] = "JTAG：TMSのPullUp接続";
inline constexpr char TITLE_JTAG_TCK_PULLDOWN[] = "JTAG：TCKのPullDown接続";
inline constexpr char TITLE_CONFIG_MODE[] = "コンフィグモード";
inline constexpr char TITLE_AS_CONFIG_VOLT[] = "AS：Config電圧";
inline constexpr char TITLE_AP_SAME_FLASH[] = "AP：同一FLASHメモリ接続";

// Configuration pin texts, compared with a pin's NAME or CFG_FUNC. Where the
// device's function has a comma the text holds "[COMMA]" (the list files use
// the comma as item separator); nothing replaces it, so a pin text matches
// only when it holds "[COMMA]" in the same place.
inline constexpr char CFG_nSTATUS[] = "nSTATUS";
inline constexpr char CFG_CONF_DONE[] = "CONF_DONE";
inline constexpr char CFG_nCONFIG[] = "nCONFIG";
inline constexpr char CFG_nCE[] = "nCE";
inline constexpr char CFG_FLASH_nCE_nCSO[] = "FLASH_nCE[COMMA] nCSO";
inline constexpr char CFG_DATA1_ASDO[] = "DATA1[COMMA] ASDO";
inline constexpr char CFG_DATA0[] = "DATA0";
inline constexpr char CFG_nCEO[] = "nCEO";
inline constexpr char CFG_DCLK[] = "DCLK";
inline constexpr char CFG_MSEL0[] = "MSEL0";
inline constexpr char CFG_MSEL1[] = "MSEL1";
inline constexpr char CFG_MSEL2[] = "MSEL2";
inline constexpr char CFG_MSEL3[] = "MSEL3";
inline constexpr char CFG_TCK[] = "TCK";
inline constexpr char CFG_TMS[] = "TMS";
inline constexpr char CFG_TDI[] = "TDI";
inline constexpr char CFG_TDO[] = "TDO";
inline constexpr char CFG_nRESET[] = "nRESET";
inline constexpr char CFG_nOE[] = "nOE";
inline constexpr char CFG_nAVD[] = "nAVD";
inline constexpr char CFG_nWE[] = "nWE";

// Configuration schemes, compared with the part attribute ACycIII_ConfigMode.
inline constexpr char MODE_AS[] = "AS";
inline constexpr char MODE_AP[] = "AP";
inline constexpr char MODE_PS[] = "PS";
inline constexpr char MODE_PP[] = "PP";

extern const ::ModelTable ModelTable;
// The eight bank rows stand together in bank order right after the MSEL row:
// the bank judge reaches bank n by its distance from the BANK1 row.
extern const ::RuleTable RuleTable;
extern const ::DbColumns DbColumns;
// Levels MSEL3 first, MSEL0 last. Read by no step; the judge takes the mode
// from the part attribute.
extern const ::ConfigModeTable ConfigModeTable;

// The named texts as lists, in the order they are defined.
extern const TextList ConfigPinTexts;
extern const TextList SchemeKeys;

}  // namespace ACycIII
