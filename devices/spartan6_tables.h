// The Spartan-6 family: its named texts, the model table that makes a part a
// Spartan-6 part, the rule rows of its judge, the columns of XSprtnVI.db and
// the configuration modes by the levels of M1 and M0. Its pin data lives in
// XSprtnVI.db.
#pragma once

#include "devices/device_table.h"

namespace XSprtnVI {

inline constexpr char PKG_XC6SLX[] = "XC6SLX";
inline constexpr char FamilyKey[] = "XSprtnVI";
// The family as the warnings name it.
inline constexpr char FamilyName[] = "Spartan-6 FPGAs";

// Rule titles, one per RuleTable row, in row order. Some equal Cyclone III
// titles; they are still this family's own, and their rows carry this
// family's key.
inline constexpr char TITLE_MSEL_VOLT[] = "MSEL電圧判定";
inline constexpr char TITLE_BANK1_VOLT[] = "BANK1電圧判定";
inline constexpr char TITLE_BANK2_VOLT[] = "BANK2電圧判定";
inline constexpr char TITLE_BANK3_VOLT[] = "BANK3電圧判定";
inline constexpr char TITLE_BANK4_VOLT[] = "BANK4電圧判定";
inline constexpr char TITLE_BANK5_VOLT[] = "BANK5電圧判定";
inline constexpr char TITLE_BANK6_VOLT[] = "BANK6電圧判定";
inline constexpr char TITLE_BANK7_VOLT[] = "BANK7電圧判定";
inline constexpr char TITLE_BANK8_VOLT[] = "BANK8電圧判定";
inline constexpr char TITLE_CCLK_PU[] = "CCLKのPU接続";
inline constexpr char TITLE_CCLK_PD[] = "CCLKのPD接続";
inline constexpr char TITLE_CCLK_IC[] = "CCLKのIC接続";
inline constexpr char TITLE_INIT_B_PU[] = "INIT_BのPU接続";
inline constexpr char TITLE_PROGRAM_B_PU[] = "PROGRAM_BのPU接続";
inline constexpr char TITLE_DONE_PU[] = "DONEのPU接続";
inline constexpr char TITLE_SUSPEND_DIRECTL[] = "SUSPENDのDirectL接続";
inline constexpr char TITLE_SUSPEND_IC[] = "SUSPENDのIC接続";
inline constexpr char TITLE_SUSPEND_PD[] = "SUSPENDのPD接続";
inline constexpr char TITLE_HSWAPEN_DIRECTL[] = "HSWAPENのDirectL接続";
inline constexpr char TITLE_HSWAPEN_IC[] = "HSWAPENのIC接続";
inline constexpr char TITLE_HSWAPEN_PD[] = "HSWAPENのPD接続";
inline constexpr char TITLE_JTAG_TDI_CN[] = "JTAG：TDIのCN接続";
inline constexpr char TITLE_JTAG_TMS_CN[] = "JTAG：TMSのCN接続";
inline constexpr char TITLE_JTAG_TCK_CN[] = "JTAG：TCKのCN接続";
inline constexpr char TITLE_JTAG_TDO_CN[] = "JTAG：TDOのCN接続";
inline constexpr char TITLE_MSERIAL_DIN_IC[] = "MSerial：DINのIC接続";
inline constexpr char TITLE_MSERIAL_MOSI_IC[] = "MSerial：MOSIのIC接続";
inline constexpr char TITLE_MSELMAP_DONE_IC[] = "MSelMAP：DONEのIC接続";
inline constexpr char TITLE_MSELMAP_INIT_B_IC[] = "MSelMAP：INIT_BのIC接続";
inline constexpr char TITLE_SSERIAL_DIN_IC[] = "SSerial：DINのIC接続";
inline constexpr char TITLE_SSERIAL_DONE_IC[] = "SSerial：DONEのIC接続";
inline constexpr char TITLE_SSERIAL_INIT_B_IC[] = "SSerial：INIT_BのIC接続";
inline constexpr char TITLE_SSELMAP_DONE_IC[] = "SSelMAP：DONEのIC接続";
inline constexpr char TITLE_CONFIG_MODE[] = "コンフィグモード";
inline constexpr char TITLE_AS_CONFIG_VOLT[] = "AS：Config電圧";
inline constexpr char TITLE_AP_SAME_FLASH[] = "AP：同一FLASHメモリ接続";

// Configuration modes, compared with the part attribute XSprtnVI_ConfigMode.
inline constexpr char MODE_MasterSerial[] = "MasterSerial";
inline constexpr char MODE_MasterSelectMAP[] = "MasterSelectMAP";
inline constexpr char MODE_SlaveSelectMAP[] = "SlaveSelectMAP";
inline constexpr char MODE_SlaveSerial[] = "SlaveSerial";

// Configuration pin names as the NAME column of XSprtnVI.db spells them.
// Mode, clock, control and JTAG pins:
inline constexpr char PIN_M0[] = "IO_L1N_M0_CMPMISO_2";
inline constexpr char PIN_M1[] = "IO_L13P_M1_2";
inline constexpr char PIN_CCLK[] = "IO_L1P_CCLK_2";
inline constexpr char PIN_INIT_B[] = "IO_L65P_INIT_B_2";
inline constexpr char PIN_PROGRAM_B[] = "PROGRAM_B_2";
inline constexpr char PIN_DONE[] = "DONE_2";
inline constexpr char PIN_DIN[] = "IO_L3P_D0_DIN_MISO_MISO1_2";
inline constexpr char PIN_SUSPEND[] = "SUSPEND";
inline constexpr char PIN_HSWAPEN[] = "IO_L1P_HSWAPEN_0";
inline constexpr char PIN_TCK[] = "TCK";
inline constexpr char PIN_TMS[] = "TMS";
inline constexpr char PIN_TDI[] = "TDI";
inline constexpr char PIN_TDO[] = "TDO";
// Parallel and SPI configuration pins; MOSI and CSI_B share one device pin,
// and so do DIN and D0.
inline constexpr char PIN_RDWR_B[] = "IO_L48N_RDWR_B_VREF_2";
inline constexpr char PIN_MOSI[] = "IO_L3N_MOSI_CSI_B_MISO0_2";
inline constexpr char PIN_CSO_B[] = "IO_L65N_CSO_B_2";
inline constexpr char PIN_CSI_B[] = "IO_L3N_MOSI_CSI_B_MISO0_2";
inline constexpr char PIN_D0[] = "IO_L3P_D0_DIN_MISO_MISO1_2";
// Data pins D1 to D15.
inline constexpr char PIN_D1[] = "IO_L12P_D1_MISO2_2";
inline constexpr char PIN_D2[] = "IO_L12N_D2_MISO3_2";
inline constexpr char PIN_D3[] = "IO_L49P_D3_2";
inline constexpr char PIN_D4[] = "IO_L49N_D4_2";
inline constexpr char PIN_D5[] = "IO_L62P_D5_2";
inline constexpr char PIN_D6[] = "IO_L62N_D6_2";
inline constexpr char PIN_D7[] = "IO_L48P_D7_2";
inline constexpr char PIN_D8[] = "IO_L64P_D8_2";
inline constexpr char PIN_D9[] = "IO_L64N_D9_2";
inline constexpr char PIN_D10[] = "IO_L13N_D10_2";
inline constexpr char PIN_D11[] = "IO_L14P_D11_2";
inline constexpr char PIN_D12[] = "IO_L14N_D12_2";
inline constexpr char PIN_D13[] = "IO_L30P_GCLK1_D13_2";
inline constexpr char PIN_D14[] = "IO_L31P_GCLK31_D14_2";
inline constexpr char PIN_D15[] = "IO_L31N_GCLK30_D15_2";
// Address pins A0 to A23.
inline constexpr char PIN_A0[] = "IO_L45N_A0_M1LDQSN_1";
inline constexpr char PIN_A1[] = "IO_L45P_A1_M1LDQS_1";
inline constexpr char PIN_A2[] = "IO_L44N_A2_M1DQ7_1";
inline constexpr char PIN_A3[] = "IO_L44P_A3_M1DQ6_1";
inline constexpr char PIN_A4[] = "IO_L38N_A4_M1CLKN_1";
inline constexpr char PIN_A5[] = "IO_L38P_A5_M1CLK_1";
inline constexpr char PIN_A6[] = "IO_L37N_A6_M1A1_1";
inline constexpr char PIN_A7[] = "IO_L37P_A7_M1A0_1";
inline constexpr char PIN_A8[] = "IO_L36N_A8_M1BA1_1";
inline constexpr char PIN_A9[] = "IO_L36P_A9_M1BA0_1";
inline constexpr char PIN_A10[] = "IO_L35N_A10_M1A2_1";
inline constexpr char PIN_A11[] = "IO_L35P_A11_M1A7_1";
inline constexpr char PIN_A12[] = "IO_L34N_A12_M1BA2_1";
inline constexpr char PIN_A13[] = "IO_L34P_A13_M1WE_1";
inline constexpr char PIN_A14[] = "IO_L33N_A14_M1A4_1";
inline constexpr char PIN_A15[] = "IO_L33P_A15_M1A10_1";
inline constexpr char PIN_A16[] = "IO_L32N_A16_M1A9_1";
inline constexpr char PIN_A17[] = "IO_L32P_A17_M1A8_1";
inline constexpr char PIN_A18[] = "IO_L31N_A18_M1A12_1";
inline constexpr char PIN_A19[] = "IO_L31P_A19_M1CKE_1";
inline constexpr char PIN_A20[] = "IO_L30N_A20_M1A11_1";
inline constexpr char PIN_A21[] = "IO_L30P_A21_M1RESET_1";
inline constexpr char PIN_A22[] = "IO_L29N_A22_M1A14_1";
inline constexpr char PIN_A23[] = "IO_L29P_A23_M1A13_1";

// BANK texts of pins outside every I/O bank whose supply the bank rules check;
// such a pin (like one without BANK) takes no part in those rules.
inline constexpr char BANK_NA[] = "NA";
inline constexpr char BANK_NOPAD[] = "NOPAD/UNCONNECTED";
inline constexpr char BANK_101[] = "101";
inline constexpr char BANK_123[] = "123";
inline constexpr char BANK_245[] = "245";
inline constexpr char BANK_267[] = "267";

extern const ::ModelTable ModelTable;
// The eight bank rows stand together in bank order right after the MSEL row:
// the bank judge reaches each further bank by its distance from the BANK1 row.
extern const ::RuleTable RuleTable;
extern const ::DbColumns DbColumns;
// Levels M1 first. Read by no step; the judge takes the mode from the part
// attribute.
extern const ::ConfigModeTable ConfigModeTable;

// The named texts as lists, in the order they are defined.
extern const TextList ConfigModeKeys;
extern const TextList ConfigPinNames;
extern const TextList SkippedBanks;

}  // namespace XSprtnVI
