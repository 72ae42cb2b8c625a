// The rows of the SPI serial flash family. Every cell is a named text of the
// family or a key constant of the core; the tables are constant data,
// complete before any code runs. The pin roles are looked up by name.
#include "devices/spi_flash_tables.h"

#include <cctype>

#include "core/keys.h"
#include "platform/platform.h"

namespace MEM {
namespace {

// Holds the rows that turn a flash part's model text into its package, pins and pin meanings, and
// the lookups that tell what kind of flash a model is. A model matched against the model rows
// yields a package key, and that key selects the package row, which joins a pin list to one of two
// pin-definition tables. The arrays stay private here and are published through table objects that
// refer to them. KindOf sorts a model into serial, parallel or neither, and its result picks the
// name table that RoleOf uses, so the kind must be known before a role is asked for.
constexpr RuleRow kRuleRows[] = {
    {FamilyKey, TITLE_SCLK_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SCLK_PULLUP, "PullUpされていること。"},
    {FamilyKey, TITLE_SI_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SO_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_nCS_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_nCS_PULLUP, "PullUpされていること。"},
    {FamilyKey, TITLE_nHOLD_IC, "IC_O/IO/DirectH端子に接続されていること。"},
    {FamilyKey, TITLE_nHOLD_PULLUP, "PullUpされていること。"},
    {FamilyKey, TITLE_nWP_PULLDOWN, "PullDownされていること。"},
    {FamilyKey, TITLE_nWP_IC, "IC_O/IO端子に接続されていること。"},
};

// A pattern with AsterCount0 depends on its exact number of asterisks, one for each byte: in
// "N25Q032A13EF440F" the seven bytes "032A13E" fill them and "F4" must follow. Row order decides
// where two rows fit: "M95M02-DRMN6TP" contains both "MN" and "DR" after "M95" and takes row 5,
// not row 7. Inserting a row shifts the row numbers that the tests state.
constexpr ModelRow kModelRows[] = {
    {"M25P*MN", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*MW", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*BA", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*MP", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*ME", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M95*MN", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M95*DW", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M95*DR", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M95*DF", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M95*A125", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"M95*A145", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"BR25*F", PKG_M25_M95_BR25_SO8, AsterSplit0},
    {"GD25Q*P", PKG_GD25_SO8, AsterSplit0},
    {"GD25Q*S", PKG_GD25_SO8, AsterSplit0},
    {"GD25Q*W", PKG_GD25_SO8, AsterSplit0},
    {"GD25Q*Q", PKG_GD25_SO8, AsterSplit0},
    {"EPCS*SI8", PKG_EPCS_SO8, AsterSplit0},
    {"N25Q*******F4", PKG_N25Q_F4, AsterCount0},
    {"N25Q*******F6", PKG_N25Q_F6_8, AsterCount0},
    {"N25Q*******F8", PKG_N25Q_F6_8, AsterCount0},
    {"N25Q*******SF", PKG_N25Q_SO16, AsterCount0},
    {"MT25Q*********SF", PKG_MT25Q_SO16, AsterCount0},
    {"N25Q*******SC", PKG_N25Q_SCSE, AsterCount0},
    {"N25Q*******SE", PKG_N25Q_SCSE, AsterCount0},
    {"N25Q*******12", PKG_N25Q_12, AsterCount0},
    {"MT25Q*********12", PKG_MT25Q_12, AsterCount0},
    {"N25Q*******14", PKG_N25Q_14_4x6, AsterCount0},
};

// The cells are name, direction, signal class, level, voltage and description. Only the POW rows
// carry a level, LV_L for VSS and LV_H for VPP and VCC. The do-not-use pins have NC in both the
// direction and the class, like a plain NC pin.
constexpr PinDefRow kPinDefQuad[] = {
    {PIN_nCS, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "S# : Chip select."},
    {PIN_nWP, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ2/W#/VPP : Write protect."},
    {PIN_nHOLD, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ3/HOLD# : Hold."},
    {PIN_nRESET, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "RESET : RESET."},
    {PIN_SO, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ1 : Serial data."},
    {PIN_VSS, In, POW, LV_L, EMPTY_TEXT, "Core and I/O ground connection."},
    {PIN_SI, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ0 : Serial data."},
    {PIN_SCLK, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "C : Clock."},
    {PIN_DQ0, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ0 : Serial data."},
    {PIN_DQ1, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ1 : Serial data."},
    {PIN_DQ2, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ2 : Serial data."},
    {PIN_DQ2_nWP, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ2/W# : Serial data."},
    {PIN_DQ2_nWP_VPP, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ2/W#/VPP : Serial data."},
    {PIN_DQ3, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ3 : Serial data."},
    {PIN_DQ3_nHOLD, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ3/HOLD# : Serial data."},
    {PIN_DQ3_nRESET_nHOLD, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "DQ3/RESET#/HOLD# : Serial data."},
    {PIN_VPP, In, POW, LV_H, EMPTY_TEXT, "VPP : Supply voltage."},
    {PIN_VCC, In, POW, LV_H, EMPTY_TEXT, "VCC : Device core power supply."},
    {PIN_NC, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "NC : No connect."},
    {PIN_DNU_nRESET, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "DNU/RESET# : Do not use."},
    {PIN_DNU, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "DNU : Do not use."},
};

// Must define each name in kSO8 and kEPCS_SO8, because the three packages that use this table take
// their pins from those lists.
constexpr PinDefRow kPinDefBasic[] = {
    {PIN_nCS, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Chip select."},
    {PIN_nWP, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Write protect."},
    {PIN_nHOLD, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Hold."},
    {PIN_SO, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "Serial data."},
    {PIN_SI, IO, SIG, EMPTY_TEXT, EMPTY_TEXT, "Serial data."},
    {PIN_SCLK, In, SIG, EMPTY_TEXT, EMPTY_TEXT, "Clock."},
    {PIN_VSS, In, POW, LV_L, EMPTY_TEXT, "Ground."},
    {PIN_VCC, In, POW, LV_H, EMPTY_TEXT, "Power supply."},
    {PIN_NC, NC, NC, EMPTY_TEXT, EMPTY_TEXT, "No connect."},
};

// Parallel configuration flash families, tried in this order.
constexpr const char* kCfgFlashFamilyNames[] = {
    "JS28F", "JS48F", "PC28F", "PC48F", "PF28F", "PF48F",
    "RC28F", "RC48F", "RD28F", "RD48F", "TE28F", "TE48F",
};

// The control pins of a parallel flash as ACycIIIConfig.db names them.
constexpr PinRoleRow kParallelPinRoles[] = {
    {"CLK", PinRole::Clock},        {"nCE", PinRole::Select}, {"nOE", PinRole::OutputEnable},
    {"nADV", PinRole::AddressValid}, {"nRST", PinRole::Reset},
};

// Whether the name is `letters` and a number after them ("A16", "DQ0").
bool IsNumberedName(const std::string& name, const std::string& letters) {
  // Using <= rather than < rejects the bare letters, so "A" and "DQ" are not numbered names.
  if (name.size() <= letters.size() || name.compare(0, letters.size(), letters) != 0) return false;
  // Starts behind the letters and demands digits to the end: "A16" passes, while "ADV" fails at
  // the "D".
  for (size_t i = letters.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  // The length check has already ensured at least one digit, so an empty number cannot get here.
  return true;
}

// A quad part's DQ0 and DQ1 are its SI and SO while it runs single-I/O, as
// it does when an FPGA configures from it.
constexpr PinRoleRow kPinRoles[] = {
    {PIN_SI, PinRole::DataIn},    {PIN_DQ0, PinRole::DataIn}, {PIN_SO, PinRole::DataOut},
    {PIN_DQ1, PinRole::DataOut},  {PIN_SCLK, PinRole::Clock}, {PIN_nCS, PinRole::Select},
};

// Shared by three package rows. Two of them read it with the basic table and N25Q_SCSE with the
// quad table, so nWP is an input for the first two and IO for the third. An edit here changes all
// three.
constexpr const char* kSO8[] = {
    PIN_nCS, PIN_SO, PIN_nWP, PIN_VSS, PIN_SI, PIN_SCLK, PIN_nHOLD, PIN_VCC,
};
// The first eight entries equal kSO8; pins 9 and 10 are two further VSS contacts.
constexpr const char* kN25Q_F4[] = {
    PIN_nCS, PIN_SO, PIN_nWP, PIN_VSS, PIN_SI, PIN_SCLK, PIN_nHOLD, PIN_VCC, PIN_VSS, PIN_VSS,
};
// As kSO8 with a single further VSS contact, pin 9.
constexpr const char* kN25Q_F6_8[] = {
    PIN_nCS, PIN_SO, PIN_nWP, PIN_VSS, PIN_SI, PIN_SCLK, PIN_nHOLD, PIN_VCC, PIN_VSS,
};
// Has the same layout as kN25Q_14_4x6, but pins 12 and 16 bear the plain names nWP and nHOLD.
constexpr const char* k24pin[] = {
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 1-5
    PIN_SCLK, PIN_VSS, PIN_VCC, PIN_NC, PIN_nCS, PIN_NC, PIN_nWP, PIN_NC,  // 6-13
    PIN_SO, PIN_SI, PIN_nHOLD,  // 14-16
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 17-24
};
// Here nCS is pin 11 and the data pins are 13 and 16 to 18, whereas kN25Q_14_4x6 has nCS at 10 and
// data at 12 and 14 to 16. The two lists cannot stand in for each other, though both have 24
// entries.
constexpr const char* kN25Q_12[] = {
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 1-5
    PIN_SCLK, PIN_VSS, PIN_VCC, PIN_NC, PIN_NC, PIN_nCS, PIN_NC, PIN_DQ2_nWP_VPP,  // 6-13
    PIN_NC, PIN_NC, PIN_SO, PIN_SI, PIN_DQ3_nHOLD,  // 14-18
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 19-24
};
// Differs from kN25Q_12 at three places only: pin 3 is DNU_nRESET, pin 13 has no VPP function and
// pin 18 adds nRESET.
constexpr const char* kMT25Q_12[] = {
    PIN_NC, PIN_NC, PIN_DNU_nRESET, PIN_NC, PIN_NC,  // 1-5
    PIN_SCLK, PIN_VSS, PIN_VCC, PIN_NC, PIN_NC, PIN_nCS, PIN_NC, PIN_DQ2_nWP,  // 6-13
    PIN_NC, PIN_NC, PIN_SO, PIN_SI, PIN_DQ3_nRESET_nHOLD,  // 14-18
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 19-24
};
constexpr const char* kN25Q_14_4x6[] = {
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 1-5
    PIN_SCLK, PIN_VSS, PIN_VCC, PIN_NC, PIN_nCS, PIN_NC, PIN_DQ2_nWP_VPP, PIN_NC,  // 6-13
    PIN_SO, PIN_SI, PIN_DQ3_nHOLD,  // 14-16
    PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_NC,  // 17-24
};
constexpr const char* k16pin[] = {
    PIN_nHOLD, PIN_VCC, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_nCS, PIN_SO,  // 1-8
    PIN_nWP, PIN_VSS, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_SI, PIN_SCLK,  // 9-16
};
// Pins 15 and 8 are named DQ0 and DQ1 instead of SI and SO. kPinRoles lists both pairs of names,
// so the serial bus still finds its data pins.
constexpr const char* kMT25Q_SO16[] = {
    PIN_DQ3_nRESET_nHOLD, PIN_VCC, PIN_DNU_nRESET, PIN_NC, PIN_NC, PIN_NC, PIN_nCS, PIN_DQ1,  // 1-8
    PIN_DQ2_nWP, PIN_VSS, PIN_NC, PIN_NC, PIN_NC, PIN_NC, PIN_DQ0, PIN_SCLK,  // 9-16
};
// The unused places 3 to 6 and 11 to 14 are DNU here, where kMT25Q_SO16 has NC, apart from its pin
// 3.
constexpr const char* kN25Q_SO16[] = {
    PIN_DQ3_nHOLD, PIN_VCC, PIN_DNU, PIN_DNU, PIN_DNU, PIN_DNU, PIN_nCS, PIN_DQ1,  // 1-8
    PIN_DQ2_nWP_VPP, PIN_VSS, PIN_DNU, PIN_DNU, PIN_DNU, PIN_DNU, PIN_DQ0, PIN_SCLK,  // 9-16
};
// Pins 3, 7 and 8 are all supply pins of this device.
constexpr const char* kEPCS_SO8[] = {
    PIN_nCS, PIN_SO, PIN_VCC, PIN_VSS, PIN_SI, PIN_SCLK, PIN_VCC, PIN_VCC,
};

// IO and SIG serve as column names here, while in the pin rows the same constants are cell values.
constexpr const char* kACycIIIConfigColumns[] = {NAME, IO, SIG, LOGIC, VOLT, SETUMEI};

// The cells are key, package text, pin list, ball list and pin definitions; no package of this
// family has a ball list. Each key used in kModelRows needs exactly one row here, and each row
// needs a model that leads to it.
constexpr PackageRow kPackages[] = {
    {PKG_M25_M95_BR25_SO8, PKG_M25_M95_BR25_SO8, kSO8, {}, kPinDefBasic},
    {PKG_GD25_SO8, PKG_GD25_SO8, kSO8, {}, kPinDefBasic},
    {PKG_EPCS_SO8, PKG_EPCS_SO8, kEPCS_SO8, {}, kPinDefBasic},
    {PKG_N25Q_F4, PKG_N25Q_F4, kN25Q_F4, {}, kPinDefQuad},
    {PKG_N25Q_F6_8, PKG_N25Q_F6_8, kN25Q_F6_8, {}, kPinDefQuad},
    {PKG_N25Q_SO16, PKG_N25Q_SO16, kN25Q_SO16, {}, kPinDefQuad},
    {PKG_MT25Q_SO16, PKG_MT25Q_SO16, kMT25Q_SO16, {}, kPinDefQuad},
    {PKG_N25Q_SCSE, PKG_N25Q_SCSE, kSO8, {}, kPinDefQuad},
    {PKG_N25Q_12, PKG_N25Q_12, kN25Q_12, {}, kPinDefQuad},
    {PKG_MT25Q_12, PKG_MT25Q_12, kMT25Q_12, {}, kPinDefQuad},
    {PKG_N25Q_14_4x6, PKG_N25Q_14_4x6, kN25Q_14_4x6, {}, kPinDefQuad},
};

// Must hold the same keys as kPackages, so a new package is entered in both.
constexpr const char* kPackageKeys[] = {
    PKG_M25_M95_BR25_SO8, PKG_GD25_SO8, PKG_EPCS_SO8, PKG_N25Q_F4, PKG_N25Q_F6_8, PKG_N25Q_SO16,
    PKG_MT25Q_SO16, PKG_N25Q_SCSE, PKG_N25Q_12, PKG_MT25Q_12, PKG_N25Q_14_4x6,
};

constexpr const char* kPinNames[] = {
    PIN_nCS, PIN_nWP, PIN_nHOLD, PIN_nRESET, PIN_SO, PIN_VSS, PIN_SI, PIN_SCLK, PIN_DQ0, PIN_DQ1,
    PIN_DQ2, PIN_DQ2_nWP, PIN_DQ2_nWP_VPP, PIN_DQ3, PIN_DQ3_nHOLD, PIN_DQ3_nRESET_nHOLD, PIN_VPP,
    PIN_VCC, PIN_NC, PIN_DNU_nRESET, PIN_DNU,
};

}  // namespace

// The variable RuleTable hides the type of that name inside this namespace, so the type needs the
// leading "::". constexpr implies const, whose default is internal linkage; extern states that the
// other files can link to the object.
extern constexpr ::RuleTable RuleTable{kRuleRows};
extern constexpr ::ModelTable ModelTable{kModelRows};
extern constexpr PinDefTable PinDefTable_quad{kPinDefQuad};
extern constexpr PinDefTable PinDefTable_basic{kPinDefBasic};
// Refers to the same array as the package rows do. The table dump relies on this, since it
// recognises a list by the address of its first entry.
extern constexpr PinOrder PinOrder_SO8{kSO8};
extern constexpr PinOrder PinOrder_N25Q_F4{kN25Q_F4};
extern constexpr PinOrder PinOrder_N25Q_F6_8{kN25Q_F6_8};
extern constexpr PinOrder PinOrder_24pin{k24pin};
extern constexpr PinOrder PinOrder_N25Q_12{kN25Q_12};
extern constexpr PinOrder PinOrder_MT25Q_12{kMT25Q_12};
extern constexpr PinOrder PinOrder_N25Q_14_4x6{kN25Q_14_4x6};
extern constexpr PinOrder PinOrder_16pin{k16pin};
extern constexpr PinOrder PinOrder_MT25Q_SO16{kMT25Q_SO16};
extern constexpr PinOrder PinOrder_N25Q_SO16{kN25Q_SO16};
extern constexpr PinOrder PinOrder_EPCS_SO8{kEPCS_SO8};
extern constexpr PinRoleTable PinRoles{kPinRoles};
extern constexpr ::DbColumns ACycIIIConfig_DbColumns{kACycIIIConfigColumns};
extern constexpr PackageTable Packages{kPackages};
extern constexpr TextList PackageKeys{kPackageKeys};
extern constexpr TextList PinNames{kPinNames};

// Needs no extern of its own, because the header's declaration already gives it external linkage.
const TextList CfgFlashFamilies = kCfgFlashFamilyNames;

PinRole RoleOf(const std::string& name) {
  // Comparing a std::string with the cell compares text, not addresses, and case counts.
  for (const PinRoleRow& r : PinRoles)
    if (name == r.name) return r.role;
  // Supply pins, nWP, nHOLD and the combined names such as DQ2_nWP end up here.
  return PinRole::None;
}

bool CfgFlashFamily(std::string& family, const std::string& model) {
  try {
    for (const char* prefix : CfgFlashFamilies) {
      // A prefix holds no asterisk, so it is sought as one piece. "PC28F256P30BFE" fails on
      // "JS28F" and "JS48F" and is taken by the third prefix.
      if (AsterSplitMatch(model, prefix)) {
        family = prefix;
        return true;
      }
    }
  } catch (...) {
    // An exception is reported and then looks like "no match" to the caller, so KindOf would
    // answer None.
    platform::ReportFailure("CfgFlashFamily(string& family, string model)");
  }
  return false;
}

PinRole ParallelRoleOf(const std::string& name) {
  for (const PinRoleRow& r : kParallelPinRoles)
    if (name == r.name) return r.role;
  // No name can start with both "DQ" and "A", so the order of these two checks does not matter.
  // "DQ8" gives Data and "A16" gives Address.
  if (IsNumberedName(name, "DQ")) return PinRole::Data;
  if (IsNumberedName(name, "A")) return PinRole::Address;
  return PinRole::None;
}

FlashKind KindOf(const std::string& model) {
  // Only fills the output parameter of both lookups; the key or family found is dropped.
  std::string found;
  // The serial table is asked first, so it would win for a model that fits both kinds.
  if (ModelMatch(found, ModelTable, model)) return FlashKind::Serial;
  if (CfgFlashFamily(found, model)) return FlashKind::Parallel;
  return FlashKind::None;
}

PinRole RoleOf(FlashKind kind, const std::string& name) {
  // Without a default label, a compiler can warn when a new kind is added but not handled.
  switch (kind) {
    case FlashKind::Serial:
      // Calls the overload that takes only a name and knows the SPI names, so "CLK" on a serial
      // flash has no role although "SCLK" has one.
      return RoleOf(name);
    case FlashKind::Parallel:
      return ParallelRoleOf(name);
    case FlashKind::None:
      // Leaves the switch for the shared return, so a pin of an unknown flash has no role whatever
      // its name.
      break;
  }
  return PinRole::None;
}

}  // namespace MEM
