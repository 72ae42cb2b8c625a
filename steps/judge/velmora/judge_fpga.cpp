// The two FPGA judges: configuration and JTAG pins by name, the pins of the
// part's configuration scheme or mode, and the I/O bank voltages.
#include <string>
#include <vector>

#include "core/html_fragments.h"
#include "core/text.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "steps/judge/velmora/bank_voltage.h"
#include "steps/judge/velmora/family_judges.h"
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
  // A line between the FPGA and its flash: the role the flash's pin at the
  // far end must have (FlashEndsHaveRole).
  MEM::PinRole flash_pin = MEM::PinRole::None;
};

struct ModeRule {
  const char* mode;
  const char* name;
  std::string expected;
  const char* title;
  MEM::PinRole flash_pin = MEM::PinRole::None;
};

std::vector<std::string> Numbered(const char* prefix, int count) {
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

const std::vector<SchemeRule>& CycloneSchemeRules() {
  using namespace ACycIII;
  static const std::vector<SchemeRule> rules = {
      {MODE_AS, CFG_FUNC, {CFG_DATA0}, EK_o_IC, TITLE_AS_DATA0, MEM::PinRole::DataOut},
      // The flash's select and clock are both inputs: only their roles tell
      // nCSO and DCLK swapped from the right wiring.
      {MODE_AS, NAME, {CFG_FLASH_nCE_nCSO}, EK_i_IC, TITLE_AS_nCSO, MEM::PinRole::Select},
      {MODE_AS, NAME, {CFG_DCLK}, EK_i_IC, TITLE_AS_DCLK, MEM::PinRole::Clock},
      // ASDO's far end takes data in: an input or, as the flash tables list
      // a single-I/O part's SI and a quad part's DQ0, an IO pin.
      {MODE_AS, NAME, {CFG_DATA1_ASDO}, kInputWords, TITLE_AS_ASDO, MEM::PinRole::DataIn},
      {MODE_AS, NAME, {CFG_nCE}, kLowWords, TITLE_CFG_nCE},
      {MODE_PS, CFG_FUNC, {CFG_DATA0}, EK_o_IC, TITLE_PS_DATA0},
      {MODE_PS, NAME, {CFG_DCLK}, EK_o_IC, TITLE_PS_DCLK},
      // A parallel flash's clock, enables, reset and address pins are all
      // inputs too.
      {MODE_AP, CFG_FUNC, Numbered("DATA", 16), kOutputWords, TITLE_AP_DATA, MEM::PinRole::Data},
      {MODE_AP, NAME, {CFG_DCLK}, EK_i_IC, TITLE_AP_DCLK, MEM::PinRole::Clock},
      {MODE_AP, CFG_FUNC, {CFG_nRESET}, EK_i_IC, TITLE_AP_nRESET, MEM::PinRole::Reset},
      {MODE_AP, CFG_FUNC, {CFG_FLASH_nCE_nCSO}, EK_i_IC, TITLE_AP_FLASH_nCE, MEM::PinRole::Select},
      {MODE_AP, CFG_FUNC, {CFG_nOE}, EK_i_IC, TITLE_AP_nOE, MEM::PinRole::OutputEnable},
      {MODE_AP, CFG_FUNC, {CFG_nAVD}, EK_i_IC, TITLE_AP_nAVD, MEM::PinRole::AddressValid},
      {MODE_AP, CFG_FUNC, Numbered("PADD", 24), EK_i_IC, TITLE_AP_PADD, MEM::PinRole::Address},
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
  static const std::vector<ModeRule> rules = {
      {MODE_MasterSerial, PIN_DIN, kResistorOutputWords, TITLE_MSERIAL_DIN_IC, MEM::PinRole::DataOut},
      {MODE_MasterSerial, PIN_MOSI, kResistorOutputWords, TITLE_MSERIAL_MOSI_IC, MEM::PinRole::DataIn},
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

template <class Judge>
void ForEachMatchedPart(cObjectList* objects, const ModelTable& table, const char* signature, Judge judge) {
  ForEachPart(objects, signature, [&](cObject* o) {
    std::string package;
    if (ModelMatch(package, table, o->attributes->GetData(MODEL))) judge(o);
  });
}

// Whether every end of the pin on a flash that the tables or the
// configuration flash families know is on a pin of that role. The tables
// give a single-I/O part's SI and SO both as "IO", and its select and clock
// both as inputs, so the words alone would take them swapped, or both
// together, for one right path. A flash that none knows leaves the words to
// decide.
bool FlashEndsHaveRole(const std::vector<PinPathEnd>& ends, MEM::PinRole role) {
  for (const PinPathEnd& end : ends) {
    if (!end.far_part || !end.far_pin || end.own_part) continue;
    MEM::PinRole far_role = MEM::PinRole::None;
    if (!MEM::FlashPinRole(end.far_part->GetData(MODEL), end.far_pin->GetData(NAME), far_role)) continue;
    if (far_role != role) return false;
  }
  return true;
}

// Judges the pin by the rule's words, and a line that reaches a known
// flash's pin of another role as having no right path at all.
void AppendFlashLineCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                         const PinTerms& t, MEM::PinRole flash_pin, const std::string& expected,
                         const std::string& target) {
  const bool right = flash_pin == MEM::PinRole::None || FlashEndsHaveRole(t.ends, flash_pin);
  AppendPathCount(results, table, title, pin, t.shown, right ? t.counted : std::string(), expected, target);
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
  // Written empty, the mode is kept as the list files' empty marker.
  const bool unset = mode == NotHit || mode == NON;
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
  ForEachMatchedPart(objects, ACycIII::ModelTable,
                     "Judge_ACycIII(cObjectList* ol, cULList* pll, cUnitList* allresult)", [&](cObject* o) { Judge_ACycIII_Part(o, paths, results); });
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
  ForEachMatchedPart(objects, XSprtnVI::ModelTable,
                     "Judge_XSprtnVI(cObjectList* ol, cULList* pll, cUnitList* allresult)",
                     [&](cObject* o) { Judge_XSprtnVI_Part(o, paths, results); });
}
