// The serial flash judge: control and data pins of SPI flash parts, with the
// full rule set or the four-pin set of configuration devices.
#include <string>

#include "devices/spi_flash_tables.h"
#include "steps/judge/velmora/family_judges.h"
#include "steps/judge/velmora/flash_lines.h"
#include "steps/judge/velmora/judge_walk.h"
#include "steps/judge/velmora/rule_results.h"

namespace {

enum class RuleSet { None, Full, FourPin };

RuleSet RuleSetOf(const std::string& package) {
  for (const char* k : {MEM::PKG_M25_M95_BR25_SO8, MEM::PKG_N25Q_F4, MEM::PKG_N25Q_F6_8, MEM::PKG_N25Q_SO16,
                        MEM::PKG_MT25Q_SO16, MEM::PKG_N25Q_SCSE, MEM::PKG_N25Q_12, MEM::PKG_MT25Q_12,
                        MEM::PKG_N25Q_14_4x6, MEM::PKG_GD25_SO8})
    if (package == k) return RuleSet::Full;
  return package == MEM::PKG_EPCS_SO8 ? RuleSet::FourPin : RuleSet::None;
}

RuleSet RuleSetOfModel(const std::string& model) {
  std::string package;
  if (!ModelMatch(package, MEM::ModelTable, model)) return RuleSet::None;
  return RuleSetOf(package);
}

// nHOLD and nWP: tied high or pulled up is enough; otherwise an IC must drive
// them, and nWP is also judged for a pull-down.
void JudgeHoldOrProtect(cUnitList* results, const cUnit* pin, const PinTerms& t, const char* title,
                        bool also_pull_down) {
  const std::string target = PinTarget(pin);
  auto judge = [&](const char* rule, const std::string& expected) {
    AppendPathCount(results, MEM::RuleTable, rule, pin, t, expected, target);
  };
  if (Holds(t.counted, DirectH)) {
    judge(title, DirectH);
  } else if (Holds(t.counted, PU)) {
    judge(title, PU);
  } else {
    judge(title, kOutputWords);
    if (also_pull_down) judge(MEM::TITLE_nWP_PULLDOWN, PD);
  }
}

}  // namespace

void Judge_MEM_Part(cObject* part, const cPathIndex& paths, cUnitList* results) {
  try {
    const RuleSet set = RuleSetOfModel(part->attributes->GetData(MODEL));
    if (set == RuleSet::None) return;
    const bool full = set == RuleSet::Full;
    ForEachAnalysedPin(part, paths, [&](cUnit* pin, const PinTerms& t) {
      const std::string name = pin->GetData(NAME);
      const std::string target = PinTarget(pin);
      // The four bus lines count an end on an FPGA only at the pin of the
      // partner function: the FPGA's clock and select are both IO pins, so
      // the words alone take the two swapped for the right wiring.
      auto line = [&](const char* title, const std::string& expected) {
        AppendLineCount(results, MEM::RuleTable, title, pin, t, FpgaEndsOfLine(t.ends, MEM::RoleOf(name)),
                        expected, target);
      };
      if (name == MEM::PIN_nCS) {
        line(MEM::TITLE_nCS_IC, kOutputWords);
        if (full) AppendPathCount(results, MEM::RuleTable, MEM::TITLE_nCS_PULLUP, pin, t, PU, target);
      } else if (name == MEM::PIN_SCLK) {
        line(MEM::TITLE_SCLK_IC, kOutputWords);
      } else if (name == MEM::PIN_SI) {
        line(MEM::TITLE_SI_IC, kOutputWords);
      } else if (name == MEM::PIN_SO) {
        line(MEM::TITLE_SO_IC, kInputWords);
      } else if (name == MEM::PIN_nHOLD && full) {
        JudgeHoldOrProtect(results, pin, t, MEM::TITLE_nHOLD_IC, false);
      } else if (name == MEM::PIN_nWP && full) {
        JudgeHoldOrProtect(results, pin, t, MEM::TITLE_nWP_IC, true);
      }
    });
  } catch (const std::exception&) {
    platform::ReportFailure("Judge_MEM_Part(cObject* ob, cULList* pll, cUnitList* allresult)");
  }
}

void Judge_MEM(cObjectList* objects, const cPathIndex& paths, cUnitList* results) {
  ForEachFamilyPart(
      objects, MEM::FamilyName, "Judge_MEM(cObjectList* ol, cULList* pll, cUnitList* allresult)",
      [](const cUnit* attributes) { return RuleSetOfModel(attributes->GetData(MODEL)) != RuleSet::None; },
      [&](cObject* o) { Judge_MEM_Part(o, paths, results); });
}
