// The LVDS judges: control, clock and data pins of serializers and
// deserializers, and the pair and terminator pins of 26-pin cable connectors.
#include <string>

#include "devices/cable_connector_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "steps/judge/velmora/family_judges.h"
#include "steps/judge/velmora/judge_walk.h"
#include "steps/judge/velmora/rule_results.h"

namespace {

// Checks the kinds of path that leave each LVDS pin against the words expected for its NAME.
// Judge_CL and Judge_CLCN go through the object list and hand the matching parts to their _Part
// functions, which test the model again, walk the analysed pins and append records to the shared
// results list. For serializer and deserializer chips an if chain picks the rule, and LevelWords
// chooses the words of level pins from the pin's own terms. For connectors the rule comes from the
// ConnectorRule table.
struct ConnectorRule {
  const char* name;
  // Points to a namespace-scope string that the table does not own. It must not be null, since the
  // matching row is dereferenced when its pin is judged.
  const std::string* expected;
  const char* title;
  // The terminator's rule asks for the resistor to the connector's own
  // opposite terminator pin, the one rule whose far end is its own part.
  bool counts_own_part = false;
};

// Only the terminator is judged by a single word: resistors to a
// bidirectional connector pin.
const std::string kTerminatorWord = std::string(SP_R) + DIR_io + EK_CN;

// The pair's group and polarity decide the title, not its number.
const ConnectorRule kConnectorRules[] = {
    {CLCN::PIN_100OHM1, &kTerminatorWord, CLCN::TITLE_100OHM_TERM, true},
    {CLCN::PIN_100OHM2, &kTerminatorWord, CLCN::TITLE_100OHM_TERM, true},
    {CLCN::PIN_CC1_P, &kOutputWords, CLCN::TITLE_CCxP_IC},
    {CLCN::PIN_CC1_N, &kOutputWords, CLCN::TITLE_CCxM_IC},
    {CLCN::PIN_CC2_P, &kOutputWords, CLCN::TITLE_CCxP_IC},
    {CLCN::PIN_CC2_N, &kOutputWords, CLCN::TITLE_CCxM_IC},
    {CLCN::PIN_CC3_P, &kOutputWords, CLCN::TITLE_CCxP_IC},
    {CLCN::PIN_CC3_N, &kOutputWords, CLCN::TITLE_CCxM_IC},
    {CLCN::PIN_CC4_P, &kOutputWords, CLCN::TITLE_CCxP_IC},
    {CLCN::PIN_CC4_N, &kOutputWords, CLCN::TITLE_CCxM_IC},
    {CLCN::PIN_X0_P, &kOutputWords, CLCN::TITLE_XxP_IC},
    {CLCN::PIN_X0_N, &kOutputWords, CLCN::TITLE_XxM_IC},
    {CLCN::PIN_X1_P, &kOutputWords, CLCN::TITLE_XxP_IC},
    {CLCN::PIN_X1_N, &kOutputWords, CLCN::TITLE_XxM_IC},
    {CLCN::PIN_X2_P, &kOutputWords, CLCN::TITLE_XxP_IC},
    {CLCN::PIN_X2_N, &kOutputWords, CLCN::TITLE_XxM_IC},
    {CLCN::PIN_X3_P, &kOutputWords, CLCN::TITLE_XxP_IC},
    {CLCN::PIN_X3_N, &kOutputWords, CLCN::TITLE_XxM_IC},
    {CLCN::PIN_XCLK_P, &kOutputWords, CLCN::TITLE_XxP_IC},
    {CLCN::PIN_XCLK_N, &kOutputWords, CLCN::TITLE_XxM_IC},
    {CLCN::PIN_Y0_P, &kOutputWords, CLCN::TITLE_YxP_IC},
    {CLCN::PIN_Y0_N, &kOutputWords, CLCN::TITLE_YxM_IC},
    {CLCN::PIN_Y1_P, &kOutputWords, CLCN::TITLE_YxP_IC},
    {CLCN::PIN_Y1_N, &kOutputWords, CLCN::TITLE_YxM_IC},
    {CLCN::PIN_Y2_P, &kOutputWords, CLCN::TITLE_YxP_IC},
    {CLCN::PIN_Y2_N, &kOutputWords, CLCN::TITLE_YxM_IC},
    {CLCN::PIN_Y3_P, &kOutputWords, CLCN::TITLE_YxP_IC},
    {CLCN::PIN_Y3_N, &kOutputWords, CLCN::TITLE_YxM_IC},
    {CLCN::PIN_YCLK_P, &kOutputWords, CLCN::TITLE_YxP_IC},
    {CLCN::PIN_YCLK_N, &kOutputWords, CLCN::TITLE_YxM_IC},
    {CLCN::PIN_Z0_P, &kOutputWords, CLCN::TITLE_ZxP_IC},
    {CLCN::PIN_Z0_N, &kOutputWords, CLCN::TITLE_ZxM_IC},
    {CLCN::PIN_Z1_P, &kOutputWords, CLCN::TITLE_ZxP_IC},
    {CLCN::PIN_Z1_N, &kOutputWords, CLCN::TITLE_ZxM_IC},
    {CLCN::PIN_Z2_P, &kOutputWords, CLCN::TITLE_ZxP_IC},
    {CLCN::PIN_Z2_N, &kOutputWords, CLCN::TITLE_ZxM_IC},
    {CLCN::PIN_Z3_P, &kOutputWords, CLCN::TITLE_ZxP_IC},
    {CLCN::PIN_Z3_N, &kOutputWords, CLCN::TITLE_ZxM_IC},
    {CLCN::PIN_ZCLK_P, &kOutputWords, CLCN::TITLE_ZxP_IC},
    {CLCN::PIN_ZCLK_N, &kOutputWords, CLCN::TITLE_ZxM_IC},
    {CLCN::PIN_SerTC_P, &kInputWords, CLCN::TITLE_SERTCP_IC},
    {CLCN::PIN_SerTC_N, &kInputWords, CLCN::TITLE_SERTCM_IC},
    {CLCN::PIN_SerTFG_P, &kOutputWords, CLCN::TITLE_SERTFGP_IC},
    {CLCN::PIN_SerTFG_N, &kOutputWords, CLCN::TITLE_SERTFGM_IC},
};

// R/F, RS and nPWR DWN: a tie or pull to either level is judged as such;
// otherwise an IC output must drive the pin.
const std::string& LevelWords(const std::string& terms, bool low_allowed) {
  // High is tested before low, so a pin with both a pull-up and a pull-down is judged by
  // kHighWords. The result refers to a namespace-scope string, so a caller may keep the reference
  // after the call.
  if (Holds(terms, DirectH) || Holds(terms, PU)) return kHighWords;
  // With low_allowed false, a pin that has only PD passes this line and is asked for an IC output
  // instead.
  if (low_allowed && (Holds(terms, DirectL) || Holds(terms, PD))) return kLowWords;
  return kOutputWords;
}

}  // namespace

void Judge_CL_Part(cObject* part, const cPathIndex& paths, cUnitList* results) {
  try {
    std::string package;
    // Only whether the model matches matters here, not the package. Called directly with a part of
    // another family, the function adds no record.
    if (!ModelMatch(package, CL::ModelTable, part->attributes->GetData(MODEL))) return;
    ForEachAnalysedPin(part, paths, [&](cUnit* pin, const PinTerms& t) {
      const std::string name = pin->GetData(NAME);
      const std::string target = PinTarget(pin);
      auto judge = [&](const char* title, const std::string& expected) {
        AppendPathCount(results, CL::RuleTable, title, pin, t, expected, target);
      };
      // The words describe the far end of the line: an input of the chip needs a driver there,
      // hence kOutputWords, while the RxOUT and RxCLK_OUT pins drive the line themselves and need
      // kInputWords.
      if (name == CL::PIN_TxIN) {
        judge(CL::TITLE_TxIN_IC, kOutputWords);
      } else if (name == CL::PIN_TxCLK_IN) {
        judge(CL::TITLE_TxCLKIN_IC, kOutputWords);
      } else if (name == CL::PIN_RxOUT) {
        judge(CL::TITLE_RxOUT_IC, kInputWords);
      } else if (name == CL::PIN_RxCLK_OUT) {
        judge(CL::TITLE_RxCLKOUT_IC, kInputWords);
      } else if (name == CL::PIN_R_F) {
        judge(CL::TITLE_RF_IC, LevelWords(t.counted, true));
      } else if (name == CL::PIN_RS) {
        judge(CL::TITLE_RS_IC, LevelWords(t.counted, true));
      } else if (name == CL::PIN_nPWR_DWN) {
        // A low level is not accepted as a setting for this pin, unlike R/F and RS. With only PD
        // on it, LevelWords returns kOutputWords, so the pin gets two records under one title:
        // first for the output words, then for PD. With PU it returns kHighWords and the pin gets
        // one record.
        const std::string& words = LevelWords(t.counted, false);
        judge(CL::TITLE_nPWRDWN_IC, words);
        // Neither tied nor pulled high: the pull-down is judged as well.
        if (words == kOutputWords) judge(CL::TITLE_nPWRDWN_IC, PD);
      }
    });
  } catch (const std::exception&) {
    // The exception ends here, so records appended for earlier pins stay in results and the walk
    // over the family can go on to the next part.
    platform::ReportFailure("Judge_CL_Part(cObject* ob, cULList* pll, cUnitList* allresult)");
  }
}

void Judge_CL(cObjectList* objects, const cPathIndex& paths, cUnitList* results) {
  ForEachFamilyPart(objects, CL::FamilyName, "Judge_CL(cObjectList* ol, cULList* pll, cUnitList* allresult)",
                    MatchedBy(CL::ModelTable), [&](cObject* o) { Judge_CL_Part(o, paths, results); });
}

void Judge_CLCN_Part(cObject* part, const cPathIndex& paths, cUnitList* results) {
  try {
    std::string package;
    if (!ModelMatch(package, CLCN::ModelTable, part->attributes->GetData(MODEL))) return;
    ForEachAnalysedPin(part, paths, [&](cUnit* pin, const PinTerms& t) {
      const std::string name = pin->GetData(NAME);
      // Rows are tried in table order by exact name, and the break after the first match keeps a
      // pin to one record. A pin that no row names gets none.
      for (const ConnectorRule& r : kConnectorRules) {
        if (name != r.name) continue;
        // A terminator's resistor ends on the same connector, an end that the counted terms leave
        // aside, so its rule has to count the shown terms. The pair pins keep to the counted
        // terms, so a path back to their own connector does not pass for a driver or receiver.
        const std::string& counted = r.counts_own_part ? t.shown : t.counted;
        // Shown and counted terms are passed separately, so the choice above changes what is
        // counted but not what is shown.
        AppendPathCount(results, CLCN::RuleTable, r.title, pin, t.shown, counted, *r.expected, PinTarget(pin));
        break;
      }
    });
  } catch (const std::exception&) {
    platform::ReportFailure("Judge_CLCN_Part(cObject* ob, cULList* pll, cUnitList* allresult)");
  }
}

void Judge_CLCN(cObjectList* objects, const cPathIndex& paths, cUnitList* results) {
  ForEachFamilyPart(objects, CLCN::FamilyName, "Judge_CLCN(cObjectList* ol, cULList* pll, cUnitList* allresult)",
                    MatchedBy(CLCN::ModelTable), [&](cObject* o) { Judge_CLCN_Part(o, paths, results); });
}
