// The regulator judge: recognises the family's regulators by model name and
// judges their chip-enable pin.
#include <string>

#include "devices/regulator_tables.h"
#include "steps/judge/velmora/family_judges.h"
#include "steps/judge/velmora/judge_walk.h"
#include "steps/judge/velmora/rule_results.h"

namespace {

// Finds regulators by model and checks that their chip-enable pin is driven by an IC output,
// pulled up or tied high. Judge_TOREX passes each matching part to Judge_TOREX_Part, which marks
// it as known before walking its pins. These alternatives form one rule, so an enable pin gets a
// single record whichever of them it meets.
const std::string kEnableWords = kOutputWords + "|" + PU + "|" + DirectH;

}  // namespace

void Judge_TOREX_Part(cObject* part, const cPathIndex& paths, cUnitList* results) {
  try {
    std::string package;
    // This test must stay ahead of the mark below: a part of another model returns unmarked and is
    // still left to the final pass.
    if (!ModelMatch(package, TOREX::ModelTable, part->attributes->GetData(MODEL))) return;
    // Known device data: the final pass leaves the part to this judge.
    part->attributes->SetData(stDBHIT, OK);
    ForEachAnalysedPin(part, paths, [&](cUnit* pin, const PinTerms& t) {
      const std::string name = pin->GetData(NAME);
      const char* title = name == TOREX::PIN_CE_MODE ? TOREX::TITLE_CEMODE_IC
                          : name == TOREX::PIN_CE    ? TOREX::TITLE_CE_IC
                                                     : nullptr;
      // Pins other than the two enable names have a null title and are passed over without a
      // record.
      if (title) AppendPathCount(results, TOREX::RuleTable, title, pin, t, kEnableWords, PinTarget(pin));
    });
  } catch (const std::exception&) {
    platform::ReportFailure("Judge_TOREX_Part(cObject* ob, cULList* pll, cUnitList* allresult)");
  }
}

void Judge_TOREX(cObjectList* objects, const cPathIndex& paths, cUnitList* results) {
  ForEachFamilyPart(objects, TOREX::FamilyName, "Judge_TOREX(cObjectList* ol, cULList* pll, cUnitList* allresult)",
                    MatchedBy(TOREX::ModelTable), [&](cObject* o) { Judge_TOREX_Part(o, paths, results); });
}
