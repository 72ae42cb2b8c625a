// The device judging step's work: the family judges in their order and the
// final pass over the parts they leave.
#include "steps/judge/velmora/velmora.h"

#include "steps/judge/velmora/family_judges.h"
#include "steps/judge/velmora/judge_walk.h"

void Judge_NoDBHitParts_Part(cObject* part, const cPathIndex& paths) {
  try {
    ForEachAnalysedPin(part, paths, [](cUnit*, const PinTerms&) {});
  } catch (const std::exception&) {
    platform::ReportFailure("Judge_NoDBHitParts_Part(cObject* ob, cULList* pll)");
  }
}

void Judge_NoDBHitParts(cObjectList* objects, const cPathIndex& paths) {
  ForEachPart(objects, "Judge_NoDBHitParts(cObjectList* ol, cULList* pll)", [&](cObject* o) {
    // A part judged by its family (stDBHIT "OK") has had its pins analysed;
    // one not fitted was passed over by every family, whatever its data.
    if (!o->attributes->Is(stDBHIT, OK) || !IsFitted(o->attributes)) Judge_NoDBHitParts_Part(o, paths);
  });
}

int VelmoraWork(cModel& m) {
  // One index for the whole run: every pin looks up its paths instead of
  // walking the path list, which does not change while the judges run.
  const cPathIndex paths(m.PathList);
  Judge_TOREX(m.ObjectList, paths, m.AllResultList);
  Judge_MEM(m.ObjectList, paths, m.AllResultList);
  Judge_ACycIII(m.ObjectList, paths, m.AllResultList);
  Judge_XSprtnVI(m.ObjectList, paths, m.AllResultList);
  Judge_CL(m.ObjectList, paths, m.AllResultList);
  Judge_CLCN(m.ObjectList, paths, m.AllResultList);
  Judge_NoDBHitParts(m.ObjectList, paths);
  return 0;
}
