// The SPI serial flash family: its named texts, the model table that gives a
// flash part its package key, the rule rows of its judge, the two
// pin-definition tables, the pin list of every package and the columns of
// ACycIIIConfig.db, the database of configuration flash memories.
#pragma once

#include "devices/device_table.h"

namespace MEM {

inline constexpr char FamilyKey[] = "MEM";
// The families as the warnings name them.
inline constexpr char FamilyName[] = "SPI serial flashes";
inline constexpr char ParallelFamilyName[] = "parallel configuration flashes";

// Rule titles, one per RuleTable row, in row order.
inline constexpr char TITLE_SCLK_IC[] = "SCLKのIC接続";
inline constexpr char TITLE_SCLK_PULLUP[] = "SCLKのPullUp接続";
inline constexpr char TITLE_SI_IC[] = "SIのIC接続";
inline constexpr char TITLE_SO_IC[] = "SOのIC接続";
inline constexpr char TITLE_nCS_IC[] = "nCSのIC接続";
inline constexpr char TITLE_nCS_PULLUP[] = "nCSのPullUp接続";
inline constexpr char TITLE_nHOLD_IC[] = "nHOLDのIC接続";
inline constexpr char TITLE_nHOLD_PULLUP[] = "nHOLDのPullUp接続";
inline constexpr char TITLE_nWP_PULLDOWN[] = "nWPのPullDown接続";
inline constexpr char TITLE_nWP_IC[] = "nWPのIC接続";

inline constexpr char PKG_M25_M95_BR25_SO8[] = "M25_M95_BR25_SO8";
inline constexpr char PKG_GD25_SO8[] = "GD25_SO8";
inline constexpr char PKG_EPCS_SO8[] = "EPCS_SO8";
inline constexpr char PKG_N25Q_F4[] = "N25Q_F4";
inline constexpr char PKG_N25Q_F6_8[] = "N25Q_F6_8";
inline constexpr char PKG_N25Q_SO16[] = "N25Q_SO16";
inline constexpr char PKG_MT25Q_SO16[] = "MT25Q_SO16";
inline constexpr char PKG_N25Q_SCSE[] = "N25Q_SCSE";
inline constexpr char PKG_N25Q_12[] = "N25Q_12";
inline constexpr char PKG_MT25Q_12[] = "MT25Q_12";
inline constexpr char PKG_N25Q_14_4x6[] = "N25Q_14_4x6";

// Pin names, in the order of the rows of PinDefTable_quad.
inline constexpr char PIN_nCS[] = "nCS";
inline constexpr char PIN_nWP[] = "nWP";
inline constexpr char PIN_nHOLD[] = "nHOLD";
inline constexpr char PIN_nRESET[] = "nRESET";
inline constexpr char PIN_SO[] = "SO";
inline constexpr char PIN_VSS[] = "VSS";
inline constexpr char PIN_SI[] = "SI";
inline constexpr char PIN_SCLK[] = "SCLK";
inline constexpr char PIN_DQ0[] = "DQ0";
inline constexpr char PIN_DQ1[] = "DQ1";
inline constexpr char PIN_DQ2[] = "DQ2";
inline constexpr char PIN_DQ2_nWP[] = "DQ2_nWP";
inline constexpr char PIN_DQ2_nWP_VPP[] = "DQ2_nWP_VPP";
inline constexpr char PIN_DQ3[] = "DQ3";
inline constexpr char PIN_DQ3_nHOLD[] = "DQ3_nHOLD";
inline constexpr char PIN_DQ3_nRESET_nHOLD[] = "DQ3_nRESET_nHOLD";
inline constexpr char PIN_VPP[] = "VPP";
inline constexpr char PIN_VCC[] = "VCC";
inline constexpr char PIN_NC[] = "NC";
inline constexpr char PIN_DNU_nRESET[] = "DNU_nRESET";
inline constexpr char PIN_DNU[] = "DNU";

extern const ::RuleTable RuleTable;
// Rows 0 to 16 find their pieces anywhere in the model; rows 17 to 26 compare
// byte by byte from the start. The first matching row wins.
extern const ::ModelTable ModelTable;
// The two tables give one NAME different values ("nWP" and "nHOLD" are IO in
// the quad table, In in the basic one); the package decides which applies.
extern const PinDefTable PinDefTable_quad;
extern const PinDefTable PinDefTable_basic;

// Entry i names pin i+1.
extern const PinOrder PinOrder_SO8;
extern const PinOrder PinOrder_N25Q_F4;
extern const PinOrder PinOrder_N25Q_F6_8;
extern const PinOrder PinOrder_24pin;  // selected by no package key
extern const PinOrder PinOrder_N25Q_12;
extern const PinOrder PinOrder_MT25Q_12;
extern const PinOrder PinOrder_N25Q_14_4x6;
extern const PinOrder PinOrder_16pin;  // selected by no package key
extern const PinOrder PinOrder_MT25Q_SO16;
extern const PinOrder PinOrder_N25Q_SO16;
extern const PinOrder PinOrder_EPCS_SO8;

// The part a pin plays on the bus between a configuration flash and the
// FPGA it configures. The pin-definition tables list a single-I/O part's SI
// and SO both as "IO", and SCLK and nCS both as inputs, so only this tells
// which way the data goes and which pin takes the clock; a parallel flash's
// clock, enables, reset and address pins are all inputs as well.
enum class PinRole {
  None,
  DataIn,   // serial: into the flash
  DataOut,  // serial: out of the flash
  Clock,
  Select,
  OutputEnable,
  AddressValid,
  Reset,
  Address,
  Data,  // parallel: either way
};

// The two kinds of configuration flash: an FPGA's serial schemes read an
// SPI flash of ModelTable, its parallel scheme a flash of the configuration
// flash families. A pin of one kind never plays a part of the other's bus,
// even where the two share a role's name (both have a clock and a select).
enum class FlashKind { None, Serial, Parallel };

struct PinRoleRow {
  const char* name;
  PinRole role;
};
using PinRoleTable = DeviceTable<PinRoleRow>;

// The pins of the SPI flashes' pin-definition tables that have a role;
// every other pin has none.
extern const PinRoleTable PinRoles;
PinRole RoleOf(const std::string& name);

// The parallel configuration flash families, in the order they are tried.
extern const TextList CfgFlashFamilies;

// True, with `family` set, when MODEL contains one of the configuration flash
// family prefixes (the first in their fixed order); otherwise false and
// `family` is untouched.
bool CfgFlashFamily(std::string& family, const std::string& model);

// The role of a pin of a parallel configuration flash by the name that
// ACycIIIConfig.db gives it: CLK, nCE, nOE, nADV and nRST, the address pins
// A1 and on, the data pins DQ0 and on; None for every other name.
PinRole ParallelRoleOf(const std::string& name);

// Which kind of configuration flash the model is, if either.
FlashKind KindOf(const std::string& model);

// The role of the named pin on a flash of that kind.
PinRole RoleOf(FlashKind kind, const std::string& name);

// Columns of ACycIIIConfig.db: the six pin-definition columns in their order.
extern const ::DbColumns ACycIIIConfig_DbColumns;

// Every package key with the package text (the key itself), pin list and
// pin-definition table the pin assignment uses for it.
extern const PackageTable Packages;

// The named texts as lists, in the order they are defined.
extern const TextList PackageKeys;
extern const TextList PinNames;

}  // namespace MEM
