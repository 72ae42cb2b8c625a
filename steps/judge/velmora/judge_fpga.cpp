// The two FPGA judges: configuration and JTAG pins by name, the pins of the
// part's configuration scheme or mode, and the I/O bank voltages.
#include <string>
#include <vector>

#include "core/html_fragments.h"
#include "core/text.h"
#include "devices/config_flash_bus.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "steps/judge/velmora/bank_voltage.h"
#include "steps/judge/velmora/family_judges.h"
#include "steps/judge/velmora/flash_lines.h"
#include "steps/judge/velmora/judge_walk.h"
#include "steps/judge/velmora/rule_results.h"

namespace {

struct NameRule {
  const char* name;
  std::string expected;
  const char* title;
};

// A scheme's rule: the pin's NAME or CFG_FUNC equal to one of the values.
struct SchemeRule {
  const char* mode;
  const char* key;
  std::vector<std::string> values;
  std::string expected;
  const char* title;
  // A line between the FPGA and its flash: the flash pin at its far end.
  FlashPin flash_pin = {};
};

struct ModeRule {
  const char* mode;
  const char* name;
  std::string expected;
  const char* title;
  FlashPin flash_pin = {};
};

// "DATA0" to "DATA15": the values of one rule's numbered pins.
std::vector<std::string> NumberedNames(const char* prefix, int count) {
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) v.push_back(prefix + Int2String(i));
  return v;
}

const std::vector<NameRule>& CycloneNameRules() {
  static const std::vector<NameRule> rules = {
      {ACycIII::CFG_CONF_DONE, PU, ACycIII::TITLE_CFG_CONF_DONE_PULLUP},
      {ACycIII::CFG_nSTATUS, PU, ACycIII::TITLE_CFG_nSTATUS_PULLUP},
      {ACycIII::CFG_nCONFIG, PU, ACycIII::TITLE_CFG_nCONFIG_PULLUP},
      {ACycIII::CFG_TDI, PU, ACycIII::TITLE_JTAG_TDI_PULLUP},
      {ACycIII::CFG_TMS, PU, ACycIII::TITLE_JTAG_TMS_PULLUP},
      {ACycIII::CFG_TCK, PD, ACycIII::TITLE_JTAG_TCK_PULLDOWN},
  };
  return rules;
}

// The SPI flash pin that the FPGA pin of this configuration function drives
// or reads.
FlashPin SerialPartner(CfgBus::Fpga fpga, const char* function) {
  return {MEM::FlashKind::Serial, CfgBus::PartnerOf(fpga, function)};
}

FlashPin ParallelPin(MEM::PinRole role) { return {MEM::FlashKind::Parallel, role}; }

const std::vector<SchemeRule>& CycloneSchemeRules() {
  using namespace ACycIII;
  using MEM::PinRole;
  const CfgBus::Fpga c3 = CfgBus::Fpga::CycloneIII;
  static const std::vector<SchemeRule> rules = {
      {MODE_AS, CFG_FUNC, {CFG_DATA0}, EK_o_IC, TITLE_AS_DATA0, SerialPartner(c3, CFG_DATA0)},
      // The flash's select and clock are both inputs: only their roles tell
      // nCSO and DCLK swapped from the right wiring.
      {MODE_AS, NAME, {CFG_FLASH_nCE_nCSO}, EK_i_IC, TITLE_AS_nCSO, SerialPartner(c3, CFG_FLASH_nCE_nCSO)},
      {MODE_AS, NAME, {CFG_DCLK}, EK_i_IC, TITLE_AS_DCLK, SerialPartner(c3, CFG_DCLK)},
      // ASDO's far end takes data in: an input or, as the flash tables list
      // a single-I/O part's SI and a quad part's DQ0, an IO pin.
      {MODE_AS, NAME, {CFG_DATA1_ASDO}, kInputWords, TITLE_AS_ASDO, SerialPartner(c3, CFG_DATA1_ASDO)},
      {MODE_AS, NAME, {CFG_nCE}, kLowWords, TITLE_CFG_nCE},
      {MODE_PS, CFG_FUNC, {CFG_DATA0}, EK_o_IC, TITLE_PS_DATA0},
      {MODE_PS, NAME, {CFG_DCLK}, EK_o_IC, TITLE_PS_DCLK},
      // A parallel flash's clock, enables, reset and address pins are all
      // inputs too.
      {MODE_AP, CFG_FUNC, NumberedNames("DATA", 16), kOutputWords, TITLE_AP_DATA, ParallelPin(PinRole::Data)},
      {MODE_AP, NAME, {CFG_DCLK}, EK_i_IC, TITLE_AP_DCLK, ParallelPin(PinRole::Clock)},
      {MODE_AP, CFG_FUNC, {CFG_nRESET}, EK_i_IC, TITLE_AP_nRESET, ParallelPin(PinRole::Reset)},
      {MODE_AP, CFG_FUNC, {CFG_FLASH_nCE_nCSO}, EK_i_IC, TITLE_AP_FLASH_nCE, ParallelPin(PinRole::Select)},
      {MODE_AP, CFG_FUNC, {CFG_nOE}, EK_i_IC, TITLE_AP_nOE, ParallelPin(PinRole::OutputEnable)},
      {MODE_AP, CFG_FUNC, {CFG_nAVD}, EK_i_IC, TITLE_AP_nAVD, ParallelPin(PinRole::AddressValid)},
      {MODE_AP, CFG_FUNC, NumberedNames("PADD", 24), EK_i_IC, TITLE_AP_PADD, ParallelPin(PinRole::Address)},
  };
  return rules;
}

// The connector word occurs once in every end word of a path ending at a
// connector pin, whatever the series parts and the direction.
const std::string kConnectorWord = std::string("-") + EK_CN;
const std::string kLowOrOutputWords = std::string(DirectL) + "|" + kOutputWords;
const std::string kResistorOutputWords = std::string(EK_R_io_IC) + "|" + EK_R_o_IC;

const std::vector<NameRule>& SpartanNameRules() {
  using namespace XSprtnVI;
  static const std::vector<NameRule> rules = {
      {PIN_CCLK, PU, TITLE_CCLK_PU},
      {PIN_CCLK, PD, TITLE_CCLK_PD},
      {PIN_INIT_B, PU, TITLE_INIT_B_PU},
      {PIN_PROGRAM_B, PU, TITLE_PROGRAM_B_PU},
      {PIN_SUSPEND, kLowOrOutputWords, TITLE_SUSPEND_DIRECTL},
      {PIN_HSWAPEN, kLowOrOutputWords, TITLE_HSWAPEN_DIRECTL},
      {PIN_TDI, kConnectorWord, TITLE_JTAG_TDI_CN},
      {PIN_TMS, kConnectorWord, TITLE_JTAG_TMS_CN},
      {PIN_TCK, kConnectorWord, TITLE_JTAG_TCK_CN},
      {PIN_TDO, kConnectorWord, TITLE_JTAG_TDO_CN},
      {PIN_DONE, PU, TITLE_DONE_PU},
  };
  return rules;
}

const std::vector<ModeRule>& SpartanModeRules() {
  using namespace XSprtnVI;
  const CfgBus::Fpga s6 = CfgBus::Fpga::Spartan6;
  static const std::vector<ModeRule> rules = {
      {MODE_MasterSerial, PIN_DIN, kResistorOutputWords, TITLE_MSERIAL_DIN_IC, SerialPartner(s6, PIN_DIN)},
      {MODE_MasterSerial, PIN_MOSI, kResistorOutputWords, TITLE_MSERIAL_MOSI_IC, SerialPartner(s6, PIN_MOSI)},
      {MODE_MasterSelectMAP, PIN_DONE, kInputWords, TITLE_MSELMAP_DONE_IC},
      {MODE_MasterSelectMAP, PIN_INIT_B, kInputWords, TITLE_MSELMAP_INIT_B_IC},
      {MODE_SlaveSerial, PIN_DIN, kResistorOutputWords, TITLE_SSERIAL_DIN_IC},
      {MODE_SlaveSerial, PIN_DONE, kInputWords, TITLE_SSERIAL_DONE_IC},
      {MODE_SlaveSerial, PIN_INIT_B, kInputWords, TITLE_SSERIAL_INIT_B_IC},
      {MODE_SlaveSelectMAP, PIN_DONE, kInputWords, TITLE_SSELMAP_DONE_IC},
  };
  return rules;
}

// The first row naming the pin applies, with the rows right after it that
// name the same pin (the clock pin has two).
void ApplyNameRules(const std::vector<NameRule>& rules, const RuleTable& table, cUnitList* results,
                    const cUnit* pin, const PinTerms& t, const std::string& target) {
  const std::string name = pin->GetData(NAME);
  size_t i = 0;
  while (i < rules.size() && name != rules[i].name) ++i;
  for (; i < rules.size() && name == rules[i].name; ++i)
    AppendPathCount(results, table, rules[i].title, pin, t, rules[i].expected, target);
}

// The pins in order, each analysed, judged by `rules` and then offered to its
// bank; the bank records close the part.
template <class Rules>
void JudgeWithBanks(cObject* part, const cPathIndex& paths, cUnitList* results, const BankFamily& banks,
                    Rules rules) {
  BankLists lists = EmptyBankLists(banks);
  ForEachAnalysedPin(part, paths, [&](cUnit* pin, const PinTerms& t) {
    rules(pin, t);
    AddPinBankVoltage(banks, pin, lists);
  });
  JudgeBankVoltages(banks, part, lists, results);
}

// Judges the pin by the rule's words, and by the roles of the flash pins
// its line reaches.
void AppendFlashLineCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                          const PinTerms& t, const FlashPin& flash_pin, const std::string& expected,
                          const std::string& target) {
  AppendLineCount(results, table, title, pin, t, FlashEndsOfLine(t.ends, flash_pin), expected, target);
}

// Whether the device data names any pin of the part. A package that no
// database knows leaves every pin unnamed: its pin rules would find no pin
// and its banks no supply, a fault of the data, not of the board.
bool HasPinData(const cObject* part) {
  for (const cULPart* p = part->units->first->next; p; p = p->next)
    if (p->unit->Is(TYPE, Pin) && IsGiven(p->unit->GetData(NAME))) return true;
  return false;
}

// Gives the pins of such a part their words for the pages, and says why
// nothing else shows.
void PassOverUnknownPins(cObject* part, const cPathIndex& paths) {
  platform::MessageBox(Warning, "[velmora] " + part->attributes->GetData(KEY) + " (MODEL " +
                                    part->attributes->GetData(MODEL) +
                                    "): no device database names the pins of this model, so its pins and "
                                    "banks are not judged; write the model as the README's list of devices "
                                    "gives it");
  ForEachAnalysedPin(part, paths, [](cUnit*, const PinTerms&) {});
}

bool Listed(const std::vector<std::string>& values, const std::string& v) {
  for (const std::string& x : values)
    if (x == v) return true;
  return false;
}

// The mode words of a family's rules, each once, in the order they are met.
template <class Rule>
std::vector<std::string> ModeWords(const std::vector<Rule>& rules) {
  std::vector<std::string> words;
  for (const Rule& r : rules)
    if (!Listed(words, r.mode)) words.push_back(r.mode);
  return words;
}

// A mode the rules do not know (missing, or "As" for "AS") leaves every
// configuration pin unjudged, and the pages show nothing for it: the user
// has to hear it here.
void WarnOfUnknownMode(const cUnit* attributes, const char* attribute, const std::string& mode,
                       const std::vector<std::string>& words) {
  if (Listed(words, mode)) return;
  const bool unset = !IsGiven(mode);
  const std::string met = unset ? std::string("no configuration mode (") + attribute + ") is set"
                                : std::string("the configuration mode (") + attribute + ") \"" + mode +
                                      "\" is none of its mode words";
  platform::MessageBox(Warning, "[velmora] " + attributes->GetData(KEY) + " (MODEL " + attributes->GetData(MODEL) +
                                    "): " + met + ", so its configuration pins are not judged; the mode is one of " +
                                    NamedFew(words, words.size()) + ", written exactly so");
}

}  // namespace

bool Judge_ACycIII_Part(cObject* part, const cPathIndex& paths, cUnitList* results) {
  try {
    const std::string mode = part->attributes->GetData(ACycIII_ConfigMode);
    WarnOfUnknownMode(part->attributes, ACycIII_ConfigMode, mode, ModeWords(CycloneSchemeRules()));
    if (!HasPinData(part)) {
      PassOverUnknownPins(part, paths);
      return true;
    }
    JudgeWithBanks(part, paths, results, CycloneIIIBanks(), [&](cUnit* pin, const PinTerms& t) {
      const std::string target =
          pin->GetData(KEY) + "[" + pin->GetData(NAME) + "/" + pin->GetData(CFG_FUNC) + "]";
      ApplyNameRules(CycloneNameRules(), ACycIII::RuleTable, results, pin, t, target);
      // Schemes other than these three (or missing) have no pin rules.
      for (const SchemeRule& r : CycloneSchemeRules()) {
        if (mode != r.mode || !Listed(r.values, pin->GetData(r.key))) continue;
        AppendFlashLineCount(results, ACycIII::RuleTable, r.title, pin, t, r.flash_pin, r.expected, target);
        break;
      }
    });
    return true;
  } catch (const std::exception&) {
    platform::ReportFailure("Judge_ACycIII_Part(cObject* ob, cULList* pll, cUnitList* allresult)");
    return false;
  }
}

void Judge_ACycIII(cObjectList* objects, const cPathIndex& paths, cUnitList* results) {
  ForEachFamilyPart(objects, ACycIII::FamilyName, "Judge_ACycIII(cObjectList* ol, cULList* pll, cUnitList* allresult)",
                    MatchedBy(ACycIII::ModelTable), [&](cObject* o) { Judge_ACycIII_Part(o, paths, results); });
}

bool Judge_XSprtnVI_Part(cObject* part, const cPathIndex& paths, cUnitList* results) {
  try {
    cUnit* attributes = part->attributes;
    const std::string description = attributes->GetData(XSprtnVI_ConfigMode_description);
    const std::string mode = attributes->GetData(XSprtnVI_ConfigMode);
    WarnOfUnknownMode(attributes, XSprtnVI_ConfigMode, mode, ModeWords(SpartanModeRules()));
    // The mode itself is left to the designer: a Warning that shows it.
    if (const RuleRow* row = RuleRowOf(XSprtnVI::RuleTable, XSprtnVI::TITLE_CONFIG_MODE))
      results->Add(MakeResultUnit(*row, Warning, HtmlEscape(mode), description, attributes->GetData(KEY)));
    if (!HasPinData(part)) {
      PassOverUnknownPins(part, paths);
      return true;
    }
    JudgeWithBanks(part, paths, results, Spartan6Banks(attributes->GetData(MODEL)),
                   [&](cUnit* pin, const PinTerms& t) {
      const std::string target = PinTarget(pin);
      ApplyNameRules(SpartanNameRules(), XSprtnVI::RuleTable, results, pin, t, target);
      const std::string name = pin->GetData(NAME);
      for (const ModeRule& r : SpartanModeRules()) {
        if (mode != r.mode || name != r.name) continue;
        AppendFlashLineCount(results, XSprtnVI::RuleTable, r.title, pin, t, r.flash_pin, r.expected, target);
        break;
      }
    });
    return true;
  } catch (const std::exception&) {
    platform::ReportFailure("Judge_XSprtnVI_Part(cObject* ob, cULList* pll, cUnitList* allresult)");
    return false;
  }
}

void Judge_XSprtnVI(cObjectList* objects, const cPathIndex& paths, cUnitList* results) {
  ForEachFamilyPart(objects, XSprtnVI::FamilyName,
                    "Judge_XSprtnVI(cObjectList* ol, cULList* pll, cUnitList* allresult)",
                    MatchedBy(XSprtnVI::ModelTable), [&](cObject* o) { Judge_XSprtnVI_Part(o, paths, results); });
}
