// The rule list: per family the rows of its rule table with what each asks.
// The notes say what the judging code does with a row (steps/judge/velmora/
// for the families, steps/checks/judge/ for the whole-design checks), which
// is not always what the row's own criterion text says: a row that no judge
// looks up is marked as not judged.
#include "tools/devicelist/rule_list.h"

#include <set>

#include "core/keys.h"
#include "devices/cable_connector_tables.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "platform/platform.h"
#include "steps/result/lib/page_texts.h"

namespace {

// Clauses several notes share.
#define FROM_FLASH_OUTPUT \
  "; from a flash of the built-in tables, only from its data output (SO, or DQ1 of a quad flash) and no other pin of it"
// Starts with "; " and has no full stop, because it is pasted straight after the words of a note
// by literal concatenation and Item adds the stop. The ASDO note of the Cyclone III and the MOSI
// note of the Spartan-6 end with it, so a change of wording here changes both README lines.
#define INTO_FLASH_INPUT \
  "; into a flash of the built-in tables, only to its data input (SI, or DQ0 of a quad flash) and no other pin of it"
// The argument has to be a string literal, since the pieces are joined as adjacent literals at
// compile time. ONLY_PARALLEL("its CLK") ends its note with "only its CLK and no other pin of it".
#define ONLY_PARALLEL(pins) "; on a parallel flash of the configuration flash families, only " pins " and no other pin of it"
// The argument brings its own preposition, because the direction differs by pin: SCLK, SI and nCS
// pass "by DCLK or CCLK" and the like after "is driven", while SO passes the bare "DATA0 or DIN"
// after "reaches".
#define FPGA_PARTNER(pins) \
  "; on a Cyclone III or Spartan-6, only " pins ", so a flash on the FPGA's user I/O pins is NG"
// Opens with a colon as the reason for the series resistor just named, so it goes directly after
// the path words and before a flash clause, whose "; " carries the sentence on.
#define DAMPING \
  ": a series resistor damps the fast data line, so a direct wire is NG"
// Has no leading punctuation: it follows a "bank N: " prefix. It is spelled out for the first bank
// row alone and the other judged banks say "the same for bank N". The list is printed in the order
// of the rule table, so that wording reads right as long as the table keeps the first bank row
// ahead of the others.
#define BANK_RULE \
  "its supply pins carry exactly one voltage, and no pin of the bank that sits on a supply net carries " \
  "another (R_JOTAI lists the voltages found, supplies in brackets)"

// Both rows are judged, so this family gets no "Not judged" block. The second note leans on the
// first one's wording, so the CE row has to stay ahead of the CE/MODE row in the rule table, whose
// order decides the output.
constexpr RuleNote kRegulatorNotes[] = {
    {TOREX::TITLE_CE_IC, "CE is tied high (`DirectH`), pulled up (`PU`) or driven by an IC output (`o-IC`, `io-IC`)",
     true},
    {TOREX::TITLE_CEMODE_IC, "the same for a CE/MODE pin", true},
};

// Two styles of `asks` are used: a judged row states what must hold, while an unjudged one is a
// fragment such as "that ..." or "whether ...", naming the subject that no record covers. Setting
// `judged` wrongly moves a row to the other block without an error from FamilyRuleList; the test
// that runs the sample in several configuration modes fails when a title it records is marked
// false here.
constexpr RuleNote kCycloneNotes[] = {
    {ACycIII::TITLE_MSEL_VOLT, "that the high level of the MSEL pins comes from a 2.5 V supply", false},
    {ACycIII::TITLE_BANK1_VOLT, "bank 1: " BANK_RULE, true},
    {ACycIII::TITLE_BANK2_VOLT, "the same for bank 2", true},
    {ACycIII::TITLE_BANK3_VOLT, "the same for bank 3", true},
    {ACycIII::TITLE_BANK4_VOLT, "the same for bank 4", true},
    {ACycIII::TITLE_BANK5_VOLT, "the same for bank 5", true},
    {ACycIII::TITLE_BANK6_VOLT, "the same for bank 6", true},
    {ACycIII::TITLE_BANK7_VOLT, "the same for bank 7", true},
    {ACycIII::TITLE_BANK8_VOLT, "the same for bank 8", true},
    {ACycIII::TITLE_CFG_nSTATUS_PULLUP, "nSTATUS is pulled up (`PU`; to which supply is not checked)", true},
    {ACycIII::TITLE_CFG_CONF_DONE_PULLUP, "CONF_DONE is pulled up (`PU`)", true},
    {ACycIII::TITLE_CFG_nCONFIG_PULLUP,
     "nCONFIG is pulled up (`PU`) through a resistor, so that a programming cable or a reset can pull it low to "
     "start the configuration again: a direct tie to VCCIO (`DirectH`) is NG",
     true},
    {ACycIII::TITLE_CFG_nCE, "(AS) nCE is tied to ground, directly (`DirectL`) or through a resistor (`PD`)", true},
    {ACycIII::TITLE_CFG_nCEO, "whether nCEO goes on to the nCE of a further FPGA", false},
    {ACycIII::TITLE_AS_DATA0, "(AS) DATA0 comes from one IC output (`o-IC`)" FROM_FLASH_OUTPUT, true},
    {ACycIII::TITLE_AS_DATA0_DAMPER, "that DATA0 reaches the flash through a 25 ohm damping resistor", false},
    {ACycIII::TITLE_AS_DCLK,
     "(AS) DCLK reaches one IC input (`i-IC`): the flash's clock; on a flash of the built-in tables, only its SCLK "
     "and no other pin of it", true},
    {ACycIII::TITLE_AS_nCSO,
     "(AS) nCSO reaches one IC input (`i-IC`): the flash's chip select; on a flash of the built-in tables, only its "
     "nCS and no other pin of it", true},
    {ACycIII::TITLE_AS_ASDO, "(AS) ASDO reaches one IC input (`i-IC`, `io-IC`)" INTO_FLASH_INPUT, true},
    {ACycIII::TITLE_PS_DATA0, "(PS) DATA0 is driven by one IC output (`o-IC`)", true},
    {ACycIII::TITLE_PS_DCLK, "(PS) DCLK is driven by one IC output (`o-IC`)", true},
    {ACycIII::TITLE_PS_nCSO, "nCSO in PS mode (the row only notes that the pin is FLASH_nCE then)", false},
    {ACycIII::TITLE_PS_ASDO, "ASDO in PS mode (the row only notes that the pin is DATA1 then)", false},
    {ACycIII::TITLE_AP_DATA,
     "(AP) each of DATA0 to DATA15 reaches one IC output (`o-IC`, `io-IC`): the flash's data"
     ONLY_PARALLEL("its data pins (DQ0 and on)"), true},
    {ACycIII::TITLE_AP_DCLK, "(AP) DCLK reaches one IC input (`i-IC`): the flash's clock" ONLY_PARALLEL("its CLK"), true},
    {ACycIII::TITLE_AP_nRESET, "(AP) nRESET reaches one IC input (`i-IC`): the flash's reset" ONLY_PARALLEL("its nRST"), true},
    {ACycIII::TITLE_AP_FLASH_nCE, "(AP) FLASH_nCE reaches one IC input (`i-IC`): the flash's chip enable" ONLY_PARALLEL("its nCE"), true},
    {ACycIII::TITLE_AP_nOE, "(AP) nOE reaches one IC input (`i-IC`): the flash's output enable" ONLY_PARALLEL("its nOE"), true},
    {ACycIII::TITLE_AP_nAVD, "(AP) nAVD reaches one IC input (`i-IC`): the flash's address valid" ONLY_PARALLEL("its nADV"), true},
    {ACycIII::TITLE_AP_nWE, "that nWE reaches the flash's write enable", false},
    {ACycIII::TITLE_AP_PADD, "(AP) each of PADD0 to PADD23 reaches one IC input (`i-IC`): the flash's address"
     ONLY_PARALLEL("its address pins (A1 and on)"), true},
    {ACycIII::TITLE_JTAG_TDI_PULLUP, "TDI is pulled up (`PU`); where TDI comes from (a header, a chain) is not judged", true},
    {ACycIII::TITLE_JTAG_TMS_PULLUP, "TMS is pulled up (`PU`)", true},
    {ACycIII::TITLE_JTAG_TCK_PULLDOWN, "TCK is pulled down (`PD`)", true},
    {ACycIII::TITLE_CONFIG_MODE, "the declared configuration mode, left to the designer", false},
    {ACycIII::TITLE_AS_CONFIG_VOLT,
     "that the configuration mode's I/O voltage matches the supply of the configuration pins' bank", false},
    {ACycIII::TITLE_AP_SAME_FLASH, "that the parallel configuration lines all reach the same flash", false},
};

// The titles count banks from 1 and the notes from 0, so TITLE_BANK1_VOLT is described as bank 0
// and TITLE_BANK5_VOLT as bank 4. The notes on SUSPEND_IC and HSWAPEN_IC quote another row's title
// as plain text, which must be edited by hand if that title changes. Those quoted words must be
// CP932 bytes like the titles, because RuleList converts the whole text in one go.
// TITLE_CONFIG_MODE is judged here, though the Cyclone III row of that name is not.
constexpr RuleNote kSpartanNotes[] = {
    {XSprtnVI::TITLE_MSEL_VOLT, "that the high level of the mode pins comes from a 2.5 V supply", false},
    {XSprtnVI::TITLE_BANK1_VOLT,
     "bank 0 (R_TARGET `BANK0`: the Spartan-6 bank rows run one behind the bank numbers): " BANK_RULE, true},
    {XSprtnVI::TITLE_BANK2_VOLT, "the same for bank 1", true},
    {XSprtnVI::TITLE_BANK3_VOLT, "the same for bank 2", true},
    {XSprtnVI::TITLE_BANK4_VOLT, "the same for bank 3", true},
    {XSprtnVI::TITLE_BANK5_VOLT, "the same for bank 4, only for a model whose name holds 676 or 900", true},
    {XSprtnVI::TITLE_BANK6_VOLT, "the same for bank 5, only for a model whose name holds 676 or 900", true},
    {XSprtnVI::TITLE_BANK7_VOLT, "a seventh bank, which no model is given", false},
    {XSprtnVI::TITLE_BANK8_VOLT, "an eighth bank, which no model is given", false},
    {XSprtnVI::TITLE_CCLK_PU,
     "CCLK is pulled up (`PU`): with the pull-down of the next row, one termination at the end of the clock line, as "
     "the vendor's layout guide draws it, so a CCLK without both resistors is NG",
     true},
    {XSprtnVI::TITLE_CCLK_PD, "CCLK is pulled down (`PD`), the other half of that termination; both CCLK rows are "
     "judged on every part, whatever its mode", true},
    {XSprtnVI::TITLE_CCLK_IC, "that CCLK reaches an IC output", false},
    {XSprtnVI::TITLE_INIT_B_PU, "INIT_B is pulled up (`PU`)", true},
    {XSprtnVI::TITLE_PROGRAM_B_PU, "PROGRAM_B is pulled up (`PU`)", true},
    {XSprtnVI::TITLE_DONE_PU, "DONE is pulled up (`PU`)", true},
    {XSprtnVI::TITLE_SUSPEND_DIRECTL, "SUSPEND is tied to ground (`DirectL`) or driven by one IC output (`o-IC`, `io-IC`)",
     true},
    {XSprtnVI::TITLE_SUSPEND_IC, "that SUSPEND reaches an IC output (SUSPENDのDirectL接続 judges that)", false},
    {XSprtnVI::TITLE_SUSPEND_PD, "that SUSPEND is pulled down", false},
    {XSprtnVI::TITLE_HSWAPEN_DIRECTL,
     "HSWAPEN is tied to ground (`DirectL`) or driven by one IC output (`o-IC`, `io-IC`): it chooses whether the I/O "
     "pins have pull-ups during configuration, and this rule wants that set on purpose, so a pull-down resistor "
     "(`PD`) or an open pin is NG",
     true},
    {XSprtnVI::TITLE_HSWAPEN_IC, "that HSWAPEN reaches an IC output (HSWAPENのDirectL接続 judges that)", false},
    {XSprtnVI::TITLE_HSWAPEN_PD, "that HSWAPEN is pulled down", false},
    {XSprtnVI::TITLE_JTAG_TDI_CN,
     "TDI reaches one connector pin (`-CN`): each FPGA has a JTAG header of its own, so a JTAG chain, where TDI "
     "comes from another device's TDO, is NG, and so is a header whose designator is not CN",
     true},
    {XSprtnVI::TITLE_JTAG_TMS_CN, "TMS reaches one connector pin (`-CN`)", true},
    {XSprtnVI::TITLE_JTAG_TCK_CN, "TCK reaches one connector pin (`-CN`)", true},
    {XSprtnVI::TITLE_JTAG_TDO_CN, "TDO reaches one connector pin (`-CN`)", true},
    {XSprtnVI::TITLE_MSERIAL_DIN_IC,
     "(MasterSerial) DIN comes from one IC output through a series resistor (`_R_o-IC`, `_R_io-IC`)" DAMPING
     FROM_FLASH_OUTPUT,
     true},
    {XSprtnVI::TITLE_MSERIAL_MOSI_IC,
     "(MasterSerial) MOSI reaches one IC pin through a series resistor (`_R_o-IC`, `_R_io-IC`)" DAMPING
     INTO_FLASH_INPUT,
     true},
    {XSprtnVI::TITLE_MSELMAP_DONE_IC, "(MasterSelectMAP) DONE reaches one IC input (`i-IC`, `io-IC`)", true},
    {XSprtnVI::TITLE_MSELMAP_INIT_B_IC, "(MasterSelectMAP) INIT_B reaches one IC input (`i-IC`, `io-IC`)", true},
    {XSprtnVI::TITLE_SSERIAL_DIN_IC,
     "(SlaveSerial) DIN comes from one IC output through a series resistor (`_R_o-IC`, `_R_io-IC`)" DAMPING, true},
    {XSprtnVI::TITLE_SSERIAL_DONE_IC, "(SlaveSerial) DONE reaches one IC input (`i-IC`, `io-IC`)", true},
    {XSprtnVI::TITLE_SSERIAL_INIT_B_IC, "(SlaveSerial) INIT_B reaches one IC input (`i-IC`, `io-IC`)", true},
    {XSprtnVI::TITLE_SSELMAP_DONE_IC, "(SlaveSelectMAP) DONE reaches one IC input (`i-IC`, `io-IC`)", true},
    {XSprtnVI::TITLE_CONFIG_MODE,
     "a Warning that shows the part's declared mode (R_JOTAI) and its description: the designer confirms it", true},
    {XSprtnVI::TITLE_AS_CONFIG_VOLT,
     "that the configuration mode's I/O voltage matches the supply of the configuration pins' bank", false},
    {XSprtnVI::TITLE_AP_SAME_FLASH, "that the parallel configuration lines all reach the same flash", false},
};

// A chain of "else" gives the order in which connections are accepted. `judged` means that some
// run can record the row, not that each run does: nWP pulled up leaves no pull-down record at all,
// while nWP driven by an IC without a pull-down meets the IC row and is NG on the pull-down row.
// Both rows therefore carry true. The nHOLD pull-up row is false because the IC row already takes
// a pull-up.
constexpr RuleNote kFlashNotes[] = {
    {MEM::TITLE_SCLK_IC, "SCLK is driven by one IC output (`o-IC`, `io-IC`)" FPGA_PARTNER("by DCLK or CCLK"), true},
    {MEM::TITLE_SCLK_PULLUP, "that SCLK is pulled up", false},
    {MEM::TITLE_SI_IC, "SI is driven by one IC output (`o-IC`, `io-IC`)" FPGA_PARTNER("by ASDO or MOSI"), true},
    {MEM::TITLE_SO_IC, "SO reaches one IC input (`i-IC`, `io-IC`)" FPGA_PARTNER("DATA0 or DIN"), true},
    {MEM::TITLE_nCS_IC, "nCS is driven by one IC output (`o-IC`, `io-IC`)" FPGA_PARTNER("by nCSO or CSO_B"), true},
    {MEM::TITLE_nCS_PULLUP,
     "nCS is also pulled up (`PU`), so that the flash stays deselected while the IC that drives nCS does not drive "
     "it yet; not for an EPCS",
     true},
    {MEM::TITLE_nHOLD_IC,
     "nHOLD is tied high (`DirectH`), else pulled up (`PU`), else driven by one IC output (`o-IC`, `io-IC`)", true},
    {MEM::TITLE_nHOLD_PULLUP, "that nHOLD is pulled up (nHOLDのIC接続 takes a pull-up)", false},
    {MEM::TITLE_nWP_PULLDOWN,
     "recorded only when nWP is neither tied high nor pulled up: nWP is also pulled down (`PD`), so that the flash "
     "stays write-protected while the IC that drives nWP does not drive it yet (an FPGA before its configuration); a "
     "driven nWP without a pull-down is NG",
     true},
    {MEM::TITLE_nWP_IC, "nWP is tied high (`DirectH`), else pulled up (`PU`), else driven by one IC output", true},
};

// One note may stand for several records: nPWR DWN, when neither tied nor pulled high, gives two
// records of the same title, one for the driver and one for the pull-down. The list still shows a
// single line, since it follows the rows of the table and not the records.
constexpr RuleNote kSerializerNotes[] = {
    {CL::TITLE_TxIN_IC, "each TxIN is driven by one IC output (`o-IC`, `io-IC`)", true},
    {CL::TITLE_TxCLKIN_IC, "TxCLK IN is driven by one IC output (`o-IC`, `io-IC`)", true},
    {CL::TITLE_RxOUT_IC, "each RxOUT reaches one IC input (`i-IC`, `io-IC`)", true},
    {CL::TITLE_RxCLKOUT_IC, "RxCLK OUT reaches one IC input (`i-IC`, `io-IC`)", true},
    {CL::TITLE_RF_IC,
     "R/F is tied or pulled high (`DirectH`, `PU`) or low (`DirectL`, `PD`), else driven by one IC output", true},
    {CL::TITLE_RS_IC, "RS is tied or pulled high or low, else driven by one IC output", true},
    {CL::TITLE_nPWRDWN_IC,
     "nPWR DWN is tied or pulled high (`DirectH`, `PU`); else it is driven by one IC output, and a second record of "
     "this title asks for a pull-down (`PD`)",
     true},
};

// One row covers a group of pins: the X+ row stands for five, X0+ to X3+ and XCLK+. The plus and
// minus halves of a pair have rows of their own, so a changed rule usually needs both notes
// edited. The note on CC1- to CC4- refers back to the plus row for its explanation and should stay
// behind it in the table.
constexpr RuleNote kConnectorNotes[] = {
    {CLCN::TITLE_XxP_IC, "each of X0+ to X3+ and XCLK+ is driven by one IC output (`o-IC`, `io-IC`)", true},
    {CLCN::TITLE_XxM_IC, "each of X0- to X3- and XCLK- is driven by one IC output", true},
    {CLCN::TITLE_YxP_IC, "each of Y0+ to Y3+ and YCLK+ is driven by one IC output", true},
    {CLCN::TITLE_YxM_IC, "each of Y0- to Y3- and YCLK- is driven by one IC output", true},
    {CLCN::TITLE_ZxP_IC, "each of Z0+ to Z3+ and ZCLK+ is driven by one IC output", true},
    {CLCN::TITLE_ZxM_IC, "each of Z0- to Z3- and ZCLK- is driven by one IC output", true},
    {CLCN::TITLE_SERTFGP_IC, "SerTFG+ is driven by one IC output", true},
    {CLCN::TITLE_SERTFGM_IC, "SerTFG- is driven by one IC output", true},
    {CLCN::TITLE_SERTCP_IC, "SerTC+ reaches one IC input (`i-IC`, `io-IC`)", true},
    {CLCN::TITLE_SERTCM_IC, "SerTC- reaches one IC input (`i-IC`, `io-IC`)", true},
    {CLCN::TITLE_CCxP_IC,
     "each of CC1+ to CC4+ is driven by one IC output: the table takes the camera-control lines as driven from this "
     "board, as it takes the video lines, so on a camera, where they come in from the cable to a receiver's inputs, "
     "these records are NG",
     true},
    {CLCN::TITLE_CCxM_IC, "each of CC1- to CC4- is driven by one IC output, as for CC1+ to CC4+", true},
    {CLCN::TITLE_100OHM_TERM,
     "each of 100OHM1 and 100OHM2 reaches one bidirectional connector pin through a resistor (`_R_io-CN`)", true},
};

// The whole-design checks have no rule table: their records take title and
// rule text from the page texts, one record per check on every run.
constexpr RuleRow kCheckRows[] = {
    {ALL, pagetext::GND_MULT_TITLE, pagetext::GND_MULT_KIKAKU},
    {ALL, pagetext::NC_CHECK_TITLE, pagetext::NC_CHECK_KIKAKU},
    {ALL, pagetext::POW_SHORT_TITLE, pagetext::POW_SHORT_KIKAKU},
    {ALL, pagetext::IO_CHECK_TITLE, pagetext::IO_CHECK_KIKAKU},
    {ALL, pagetext::INPUT_NC_TITLE, pagetext::INPUT_NC_KIKAKU},
};
// Wrapping the rows as a RuleTable lets the checks pass through FamilyRuleList like a device
// family, with the same matching of rows and notes. It lives at namespace scope because RuleFamily
// keeps a plain pointer to its table.
constexpr RuleTable kCheckTable{kCheckRows};

// These notes open with the verdict, NG or Warning, because the checks do not follow the "exactly
// one path" rule that the list's introduction gives for pins. A new check needs a row in
// kCheckRows and a note here; with one of the two missing, RuleList returns false.
constexpr RuleNote kCheckNotes[] = {
    {pagetext::GND_MULT_TITLE,
     "NG when a net whose name holds GND does not reach ground; the page lists such nets and their pins", true},
    {pagetext::NC_CHECK_TITLE,
     "Warning when a pin has no connection, or a net only one pin; the page lists them", true},
    {pagetext::POW_SHORT_TITLE,
     "NG when the level that reaches a pin (jLOGIC) differs from the one it expects (LOGIC): a supply pin on "
     "ground, a ground pin on a supply",
     true},
    {pagetext::IO_CHECK_TITLE,
     "NG when a path joins two outputs, except the two halves of one LVDS pair across their termination "
     "resistor; the outputs of a part not fitted are passed over",
     true},
    {pagetext::INPUT_NC_TITLE,
     "NG when an input pin is unconnected, or reaches nothing but parts that are not fitted (`OPEN`); the pins "
     "of a part not fitted are passed over",
     true},
};

#undef FROM_FLASH_OUTPUT
#undef INTO_FLASH_INPUT
#undef ONLY_PARALLEL
#undef FPGA_PARTNER
#undef DAMPING
#undef BANK_RULE

// The full stop is added here, so `asks` must not end with one. With title "second", asks "asks
// two" and an indent of four spaces the result is "    - `second`: asks two." and a newline.
std::string Item(const RuleNote& note, const char* indent) {
  // The first operand has to be a std::string, as two char pointers cannot be added. The tests
  // look titles up with their backticks, so the quoting is part of what they rely on.
  return std::string(indent) + "- `" + note.title + "`: " + note.asks + ".\n";
}

}  // namespace

// Works in two passes: first the notes are checked against the table, then the rows against the
// notes while the lines are collected. `list` is assigned after both have succeeded, so a failure
// leaves the caller's text as it was. The order of the notes does not matter: notes given as
// second, first for a table of first, second still come out in table order, apart from the split
// by `judged`.
bool FamilyRuleList(const RuleFamily& family, std::string& list, std::string& error) {
  // Holds std::string and not char pointers, so that titles are compared by their characters,
  // wherever the literals are stored.
  std::set<std::string> noted;
  // This pass comes first, so when a note without a row and a row without a note occur together,
  // the note is the one reported.
  for (const RuleNote& n : family.notes) {
    // The index of the row is not needed, just whether there is one: a negative result means the
    // title is not in the table. Without this check a note left behind after its row was removed
    // would silently vanish from the list, since the output is driven by the rows.
    if (FindRuleRow(n.title, *family.rules) < 0) {
      // The title goes into the message as it is stored, in CP932; the conversion to UTF-8 in
      // RuleList covers the finished list and not the errors.
      error = std::string("a note names no rule row: ") + n.title;
      return false;
    }
    noted.insert(n.title);
  }
  // Two buffers are filled in one walk, so unjudged rows can stand anywhere in the table and still
  // be printed last, with table order kept inside each block.
  std::string judged, not_judged;
  for (const RuleRow& row : *family.rules) {
    // A new row in a device table ends here until it gets a note, which stops the README from
    // being written with a rule left out.
    if (!noted.count(row.title)) {
      error = std::string("a rule row has no note: ") + row.title;
      return false;
    }
    // The title is wrapped in std::string so that == compares text and not addresses. Judged lines
    // are indented by two spaces, under the family heading, and unjudged ones by four, under the
    // "Not judged" bullet. The loop does not stop at a match, so a title noted twice would be
    // printed twice; keep one note per title.
    for (const RuleNote& n : family.notes)
      if (std::string(n.title) == row.title) (n.judged ? judged : not_judged) += Item(n, n.judged ? "  " : "    ");
  }
  // Replaces what `list` held instead of appending. The heading brings its own colon.
  list = std::string("- ") + family.heading + "\n" + judged;
  // Left out when no row is unjudged, as for the regulators, so that no empty bullet appears. The
  // tests search for the words "Not judged" to tell the two blocks apart.
  if (!not_judged.empty()) list += "  - Not judged (rows of the table that no run records):\n" + not_judged;
  return true;
}

// Everything is put together in CP932 and converted once at the end, so titles and notes must
// share that encoding. `list` is not touched when a family is refused.
bool RuleList(std::string& list, std::string& error) {
  // The order here is the order in the README, and the whole-design checks must stay last because
  // the introduction says that they close the list. Headings begin with "**": the tests find the
  // end of a family's block by the next "- **" at the start of a line, and its beginning by the
  // first place where the category stands in backticks, so a category should not be quoted that
  // way in an earlier family.
  const RuleFamily families[] = {
      {"**Voltage regulators** (R_CATEGORY `TOREX`):", &TOREX::RuleTable, kRegulatorNotes},
      {"**Cyclone III FPGAs** (`ACycIII`); a rule marked (AS), (PS) or (AP) is judged only on a part of that "
       "declared configuration mode, and a part without a valid declared mode is named by a Warning on standard "
       "error:",
       &ACycIII::RuleTable, kCycloneNotes},
      {"**Spartan-6 FPGAs** (`XSprtnVI`); a rule marked with a mode is judged only on a part of that declared "
       "configuration mode, and a part without a valid declared mode is named by a Warning on standard error:",
       &XSprtnVI::RuleTable, kSpartanNotes},
      {"**SPI serial flashes** (`MEM`), the configuration flashes of both FPGAs; an EPCS gets only the IC rules of "
       "SCLK, SI, SO and nCS, the other packages all of them:",
       &MEM::RuleTable, kFlashNotes},
      {"**LVDS serializers and deserializers** (`CL`):", &CL::RuleTable, kSerializerNotes},
      {"**26-pin LVDS cable connectors** (`CLCN`); the pin lists are those of the sending side, so a connector "
       "where the cable comes in is judged as a sender too:",
       &CLCN::RuleTable, kConnectorNotes},
      {"**Whole-design checks** (`ALL`), one record each on every run; its R_JOTAI links to the check's page:",
       &kCheckTable, kCheckNotes},
  };
  // The closing blank line separates the paragraph from the bullets in Markdown. "Above" points at
  // README text that stands before the list's markers, so moving the list ahead of it would break
  // the reference.
  std::string out =
      "Each rule below is one row of a family's rule table, in table order, with what it asks; the whole-design\n"
      "checks close the list. A rule about a pin is judged on every pin of that name and asks for exactly one\n"
      "path of a kind named in backticks (the path-end words above): none, or more than one, is NG. Rows that\n"
      "no run records are listed as not judged.\n\n";
  for (const RuleFamily& f : families) {
    // A string of its own is needed because FamilyRuleList overwrites its output; passing `out`
    // would drop the introduction and the families before.
    std::string part;
    // The message is already set and names the title, so it is passed on unchanged. The first bad
    // family ends the run, and further mismatches show up after that one is settled.
    if (!FamilyRuleList(f, part, error)) return false;
    out += part;
  }
  // The titles, like every text of the system, are stored as CP932; the
  // README is UTF-8.
  if (!platform::Cp932ToUtf8(out, list)) {
    // A message is needed on this path too: main takes an empty `error` as a README that cannot be
    // read and would report the wrong cause.
    error = "the rule list does not convert to UTF-8";
    return false;
  }
  return true;
}
