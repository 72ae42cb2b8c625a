// Project control: the load and save of the seven list files, linking of
// connections to units, and the object list with its paths. Every lookup
// that the written behaviour makes by walking a whole list is answered from
// an index built once per load, with the same first-match results.
#include "core/project.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "platform/platform.h"

std::string PathParam(const cUnit* prm, const std::string& key) {
  std::string v = prm->GetData(key);
  return v == NON ? "" : v;
}

std::string ProjectFolder(const cUnit* prm) { return PathParam(prm, PrjDrive) + PathParam(prm, PrjDir); }

std::string BackupFolder(const cUnit* prm) {
  const std::string bu = PathParam(prm, BUPath);
  if (prm->Is(PrjDrive, NotHit) || prm->Is(PrjDir, NotHit)) return bu;
  return ProjectFolder(prm) + bu;
}

std::string ResultFolder(const cUnit* prm) { return ProjectFolder(prm) + PathParam(prm, ResultPath); }

bool cPrjCtrl::Load_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                            cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                            cUnitList* AllResultList, const std::string& folder,
                            const std::string& prefix, std::vector<std::string>* failed) {
  bool all_ok = true;
  auto name = [&](const char* fn) { return folder + prefix + fn; };
  auto note = [&](bool ok, const char* fn) {
    if (ok) return;
    all_ok = false;
    if (failed) failed->push_back(name(fn));
  };
  bool ok = true;

  cUnit* prm = cUnit2File::Load(name(FN_PRJPARAM), &ok);
  note(ok, FN_PRJPARAM);
  PrjParam->AddRange(prm);

  FileList->AddRange(cUL2File::Load(name(FN_FILELIST), &ok));
  note(ok, FN_FILELIST);

  UA->AddRange(cUL2File::Load(name(FN_UNITLIST), &ok));
  note(ok, FN_UNITLIST);

  CA->AddRange(cCon2File::Load(name(FN_CONLIST), &ok));
  note(ok, FN_CONLIST);
  // One index of the loaded units serves the linking and the paths: the unit
  // array does not change between them.
  const cUnitIndex by_key(UA, KEY);
  LinkCon2UA(by_key, CA);

  PathList->AddRange(cPath2File::Load(name(FN_PATHLIST), by_key, &ok));
  note(ok, FN_PATHLIST);

  ObjectList->AddRange(Make_ObjectList(UA, CA));

  RuleList->AddRange(cULL2File::Load(name(FN_RULELIST), &ok));
  note(ok, FN_RULELIST);

  cPL2OL::_link(ObjectList, PathList);

  AllResultList->AddRange(cUL2File::Load(name(FN_ALLRESULTLIST), &ok));
  note(ok, FN_ALLRESULTLIST);
  return all_ok;
}

bool cPrjCtrl::Save_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                            cObjectList*, cULList* PathList, cULList* RuleList,
                            cUnitList* AllResultList, const std::string& prefix,
                            std::vector<std::string>* failed) {
  const std::string folder = BackupFolder(PrjParam);
  bool all_ok = true;
  auto note = [&](bool ok, const char* fn) {
    if (ok) return;
    all_ok = false;
    if (failed) failed->push_back(folder + prefix + fn);
  };
  auto name = [&](const char* fn) { return folder + prefix + fn; };
  note(cUnit2File::Save(PrjParam, name(FN_PRJPARAM), ""), FN_PRJPARAM);
  note(cUL2File::Save(FileList, name(FN_FILELIST), ""), FN_FILELIST);
  note(cUL2File::Save(UA, name(FN_UNITLIST), ""), FN_UNITLIST);
  note(cCon2File::Save(CA, name(FN_CONLIST), ""), FN_CONLIST);
  note(cPath2File::Save(PathList, name(FN_PATHLIST), ""), FN_PATHLIST);
  note(cULL2File::Save(RuleList, name(FN_RULELIST), ""), FN_RULELIST);
  note(cUL2File::Save(AllResultList, name(FN_ALLRESULTLIST), ""), FN_ALLRESULTLIST);
  return all_ok;
}

void cPrjCtrl::LinkCon2UA(cUnitList* UA, cConList* CA) { LinkCon2UA(cUnitIndex(UA, KEY), CA); }

void cPrjCtrl::LinkCon2UA(const cUnitIndex& by_key, cConList* CA) {
  for (cCon* c = CA->first->next; c; c = c->next) {
    c->A = by_key.Search(c->keyA);
    c->B = by_key.Search(c->keyB);
  }
}

cObjectList* cPrjCtrl::Make_ObjectList(cUnitList* UA, cConList* CA) {
  cObjectList* out = new cObjectList;
  // The members of a part: every unit but a Ref whose DEVKEY is the part's
  // KEY, in array order. A missing DEVKEY reads "NotHit" like a missing KEY,
  // so such units belong to a part without KEY, as the walk would have it.
  std::unordered_map<std::string, std::vector<cUnit*>> by_devkey;
  // The far ends of every unit's connections, in connection order; a
  // connection from a unit to itself counts once.
  std::unordered_map<const cUnit*, std::vector<cUnit*>> far_ends;
  for (cULPart* p = UA->first->next; p; p = p->next)
    if (!p->unit->Is(TYPE, Ref)) by_devkey[p->unit->GetData(DEVKEY)].push_back(p->unit);
  for (cCon* c = CA->first->next; c; c = c->next) {
    far_ends[c->A].push_back(c->B);
    if (c->B != c->A) far_ends[c->B].push_back(c->A);
  }
  auto add_member = [](cObject* o, cUnit* v) {
    o->units->Add(v);
    cPin pin;
    pin.unit = v;
    o->pins->Add(&pin);
  };
  for (cULPart* p = UA->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    const std::string type = u->GetData(TYPE);
    if (type == Ref) {
      cObject o;
      o.attributes = u;
      u->SetData(ObjectType, Part);
      auto it = by_devkey.find(u->GetData(KEY));
      if (it != by_devkey.end())
        for (cUnit* v : it->second) add_member(&o, v);
      out->Add(&o);
    } else if (type == Net) {
      cObject o;
      o.attributes = u;
      o.SetType(Net);
      o.units->Add(u);
      auto it = far_ends.find(u);
      if (it != far_ends.end())
        for (cUnit* v : it->second) add_member(&o, v);
      out->Add(&o);
    }
  }
  return out;
}

namespace {

struct PairHash {
  size_t operator()(const std::pair<const cUnit*, const cUnit*>& p) const {
    return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
  }
};

// Paths by (part, pin) at either end, in path-list order; `turned` marks a
// path that ends there and is attached turned round.
struct PathEnds {
  struct Hit {
    cUnitList* path;
    bool turned;
  };
  std::unordered_map<std::pair<const cUnit*, const cUnit*>, std::vector<Hit>, PairHash> at;

  explicit PathEnds(cULList* pll) {
    for (cUnitList* l = pll->first->next; l; l = l->next) {
      if (l->count < 2) continue;
      at[{l->first->next->unit, l->first->next->next->unit}].push_back({l, false});
      at[{l->last->unit, l->last->prev->unit}].push_back({l, true});
    }
  }
};

void AttachPaths(cObject* o, const PathEnds& ends) {
  // The first pin of each unit, as U2P finds it.
  std::unordered_map<const cUnit*, cPin*> pin_of;
  for (cPin* p = o->pins->first->next; p; p = p->next) pin_of.emplace(p->unit, p);
  for (cULPart* m = o->units->first->next; m; m = m->next) {
    cUnit* u = m->unit;
    auto hits = ends.at.find({o->attributes, u});
    if (hits == ends.at.end() || !u->Is(TYPE, Pin)) continue;
    auto pin = pin_of.find(u);
    if (pin == pin_of.end()) continue;  // a placeholder pin would lose them anyway
    cPin* p = pin->second;
    if (p->paths->count > 0) continue;
    for (const auto& hit : hits->second) {
      if (hit.turned)
        p->paths->Add(CopyUAOrderReplace(hit.path));
      else
        p->paths->Add(hit.path);
    }
  }
}

}  // namespace

void cPathList2Object::_Add_PathList2Object(cObject* o, cULList* pll) {
  AttachPaths(o, PathEnds(pll));
}

void cPL2OL::_link(cObjectList* ol, cULList* pll) {
  PathEnds ends(pll);
  for (cObject* o = ol->first->next; o; o = o->next) AttachPaths(o, ends);
}

void cPrjCtrl::_PrjParam2DefaultTerm(cUnit* PrjParam, cUnit* term) {
  term->SetData(TYPE, Term);
  term->SetData(RTYPE, PrjParam->GetData(TermRType));
  term->SetData(SIG, PrjParam->GetData(TermSig));
  term->SetData(VALUE, TrimRight(PrjParam->GetData(TermValue)));
}
