// Page links and symbol pictures of every unit, and the path rewriting, done
// between the power-input evaluation and the device judging.
#include "steps/setup/trellick/judge_prep.h"

#include "core/keys.h"
#include "core/page_names.h"
#include "core/path_list.h"
#include "core/project.h"

namespace {

struct Symbol {
  const char* file;
  const char* width;
};

Symbol PartSymbol(const std::string& rtype) {
  struct Row {
    const char* rtype;
    Symbol symbol;
  };
  static const Row rows[] = {
      {RT_R, {BMP_RES, WIDTH_40}}, {RT_C, {BMP_CAP, WIDTH_40}}, {RT_L, {BMP_IND, WIDTH_40}},
      {RT_IC, {BMP_IC, WIDTH_40}}, {RT_CN, {BMP_CN, WIDTH_40}}, {RT_Q, {BMP_TR, WIDTH_40}},
  };
  for (const Row& r : rows)
    if (rtype == r.rtype) return r.symbol;
  return {BMP_XXX, WIDTH_40};
}

Symbol PinSymbol(const std::string& io) {
  if (io == In) return {BMP_TANSI_HIDARI, WIDTH_20};
  if (io == IO) return {BMP_TANSI_MIGIHIDARI, WIDTH_20};
  if (io == Out) return {BMP_TANSI_MIGI, WIDTH_20};
  return {BMP_TANSI, WIDTH_20};
}

}  // namespace

void _Add_LinkedPage2Unit(cUnitList* ua) {
  for (cULPart* p = ua->first->next; p; p = p->next)
    p->unit->SetData(Linked, std::string(PH_DATA_DIR) + UnitPageName(p->unit->GetData(KEY)));
}

void _Add_SymbolImage2Unit(cUnit* u) {
  Symbol s;
  if (u->Is(TYPE, Ref))
    s = PartSymbol(u->GetData(RTYPE));
  else if (u->Is(TYPE, Pin))
    s = PinSymbol(u->GetData(IO));
  else if (u->Is(TYPE, Net))
    s = {BMP_NET_HIDARI_MIGI, WIDTH_40};
  else
    return;
  u->SetData(SymbolFile, std::string(PH_DATA_DIR) + PH_IMAGE_DIR + s.file);
  u->SetData(SymbolWidth, s.width);
}

int TrellickWork(cModel& m) {
  cPrjCtrl::_Add_RefUnit2PathList(m.UA, m.PathList);
  // Only the simplified list is saved; the paths as they stood after the
  // insertion live on in memory alone.
  m.PathList = SimplifyPathList(m.PathList);
  _Add_LinkedPage2Unit(m.UA);
  for (cULPart* p = m.UA->first->next; p; p = p->next) _Add_SymbolImage2Unit(p->unit);
  return 0;
}
