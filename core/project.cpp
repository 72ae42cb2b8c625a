// Project control: the load and save of the seven list files, linking of
// connections to units, and the object list with its paths. Every lookup
// that the written behaviour makes by walking a whole list is answered from
// an index built once per load, with the same first-match results.
#include "core/project.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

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

std::string ResultFolder(const cUnit* prm) {
  std::string result = PathParam(prm, ResultPath);
  // Written without its closing separator ("result"), the folder would join
  // the page folders as "resultHTML\" and leave "result\" empty.
  if (!result.empty() && !prm->Is(ResultPath, NotHit) && !platform::EndsWithSeparator(result)) result += '\\';
  return ProjectFolder(prm) + result;
}

namespace {

// The files of one stage must be of one save: each file's own seal holds
// only for itself, and a stage mixed by hand from two saves has files
// whose save checksums differ. The files that the most share are taken as
// the stage; each other one is named. `files` are in the order of the save.
bool OneSave(const std::vector<std::pair<std::string, cListSeal>>& files, const std::string& folder,
             const std::string& prefix) {
  std::unordered_map<uint32_t, int> count;
  uint32_t stage = 0;
  int most = 0;
  for (const auto& f : files)
    if (++count[f.second.save] > most) {
      most = count[f.second.save];
      stage = f.second.save;
    }
  bool one = true;
  for (const auto& f : files) {
    if (f.second.save == stage) continue;
    platform::MessageBox("Error", "list file is damaged: " + platform::ShownPath(f.first) +
                                      " is of another save than the other list files of its step");
    one = false;
  }
  if (!one || files.size() != std::size(kListFileNames)) return one;
  // The save checksum is taken again from the seven seals: a file emptied or
  // edited and sealed anew under the save checksum of its siblings passes
  // its own seal and theirs, but not the sum of them all. Which file it was
  // cannot be told from the sums, so the stage is named.
  std::vector<cListSeal> seals;
  for (const auto& f : files) seals.push_back(f.second);
  if (ListSaveSum(seals.data(), seals.size()) == stage) return true;
  platform::MessageBox("Error", "list files are damaged: " + platform::ShownPath(folder + prefix) +
                                    "_*.txt: their seals do not add up to the save checksum they hold: one of "
                                    "them was edited and sealed anew");
  return false;
}

}  // namespace

bool cPrjCtrl::Load_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                            cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                            cUnitList* AllResultList, const std::string& folder,
                            const std::string& prefix) {
  bool all_ok = true;
  std::vector<std::pair<std::string, cListSeal>> read;
  std::string fn;
  cListSeal seal;
  // Each file must be sealed under its prefix and kind as written: cut from
  // the path, a prefix with a double-byte character may be cut in two.
  auto name = [&](const char* file) {
    seal = cListSeal();
    seal.name = prefix + file;
    return fn = folder + prefix + file;
  };
  bool ok = true;
  auto done = [&] {
    all_ok = all_ok && ok;
    if (ok) read.emplace_back(fn, seal);
  };

  // The loaded lists are merged by moving their elements over: they were
  // made for this and nothing else holds them, so the copies that AddRange
  // would make are the same elements again.
  cUnit* prm = cUnit2File::Load(name(FN_PRJPARAM), &ok, &seal);
  done();
  PrjParam->AddRange(prm);

  FileList->TakeAll(cUL2File::Load(name(FN_FILELIST), &ok, &seal));
  done();

  UA->TakeAll(cUL2File::Load(name(FN_UNITLIST), &ok, &seal));
  done();

  CA->TakeAll(cCon2File::Load(name(FN_CONLIST), &ok, &seal));
  done();
  // One index of the loaded units serves the linking and the paths: the unit
  // array does not change between them.
  const cUnitIndex by_key(UA, KEY);
  LinkCon2UA(by_key, CA);

  PathList->TakeAll(cPath2File::Load(name(FN_PATHLIST), by_key, &ok, &seal));
  done();

  ObjectList->TakeAll(Make_ObjectList(UA, CA));

  RuleList->TakeAll(cULL2File::Load(name(FN_RULELIST), &ok, &seal));
  done();

  cPL2OL::_link(ObjectList, PathList);

  AllResultList->TakeAll(cUL2File::Load(name(FN_ALLRESULTLIST), &ok, &seal));
  done();
  return OneSave(read, folder, prefix) && all_ok;
}

namespace {

// One of the seven list files of a save: its name in the held folder and its
// whole path (for reports), the temporary beside it that this process
// writes first and holds open until the commit, how to write its lines, and
// its seal.
struct ListFile {
  using SaveFn = std::function<bool(platform::OutFile&, cListSeal*, int*)>;
  ListFile(const char* file, SaveFn write) : kind(file), save(std::move(write)) {}
  const char* kind;
  SaveFn save;
  std::string name, path, temporary;
  cListSeal seal;
  platform::OutFile file;
};
using ListFiles = ListFile[7];

// Temporaries of these list files left by processes that no longer run.
void RemoveLeftoverTemporaries(const platform::Folder& folder, const ListFiles& files) {
  std::vector<std::string> names;
  for (const ListFile& f : files) names.push_back(f.name);
  platform::RemoveLeftoverTemporaries(folder, names);
}

// For the tests that stop a save part way, as a kill or Ctrl-C would:
// TARVEX_TEST_SAVE_SIGNAL set to "SIGNAL:N" raises that signal number once
// N of the commit's removals and renames are done.
class StopForTests {
 public:
  StopForTests() {
    const char* at = std::getenv("TARVEX_TEST_SAVE_SIGNAL");
    if (!at || std::sscanf(at, "%d:%d", &signal_, &after_) != 2) signal_ = 0;
  }
  void After(int done) const {
    if (signal_ > 0 && done == after_) std::raise(signal_);
  }

 private:
  int signal_ = 0, after_ = -1;
};

// The line of a list file that cannot be written. A temporary that is gone,
// or that another file, a link or a folder took the place of, was changed
// under the step, by hand or by another program: said so, since "No such
// file or directory" of a file the step was writing says nothing, and the
// list file itself is as it was.
void ReportUnwritten(const ListFile& f, int error) {
  if (error == ENOENT || error == platform::kReplacedFile)
    platform::MessageBox("Error", "list file cannot be written: " + platform::ShownPath(f.path) +
                                      ": its temporary " + f.temporary + " was " +
                                      (error == ENOENT ? "removed" : "replaced") +
                                      " during the save");
  else
    platform::ReportFileError("list file cannot be written", f.path, error ? error : EIO);
}

// Writes the seven temporaries, the lines of all seven first and then the
// seals, which hold the checksum of them all; every file that fails is
// reported. The temporaries stay open for the commit.
bool WriteTemporaries(const platform::Folder& folder, ListFiles& files) {
  bool all_ok = true;
  auto failed = [&](ListFile& f, int error) {
    platform::ReportFileError("list file cannot be written", f.path, error ? error : EIO);
    all_ok = false;
  };
  for (ListFile& f : files) {
    int error = 0;
    // A folder in a file's place could not be removed to make room for it;
    // a link to one is replaced like any other link.
    if (platform::FolderStandsAt(folder, f.name))
      failed(f, EISDIR);
    else if (!f.file.Open(folder, f.temporary))
      failed(f, f.file.error());
    else if (!f.save(f.file, &f.seal, &error))
      failed(f, error);
  }
  if (!all_ok) return false;
  platform::PauseForTests("seal");
  std::vector<cListSeal> seals;
  for (const ListFile& f : files) seals.push_back(f.seal);
  const uint32_t save = ListSaveSum(seals.data(), seals.size());
  for (ListFile& f : files) {
    int error = 0;
    f.seal.save = save;
    if (!AppendListSeal(f.file, f.seal, &error)) {
      ReportUnwritten(f, error);
      all_ok = false;
    }
  }
  return all_ok;
}

// The old files go before the new ones come in: a step stopped in between
// leaves files missing, which the next step refuses by name, and never a
// stage that mixes two runs. Each temporary is first found still in its
// place, and only then closed: renamed in, another file put there would
// stand as a list file this step never wrote, and the old stage is kept.
bool Commit(const platform::Folder& folder, ListFiles& files) {
  platform::PauseForTests("commit");
  bool all_ok = true;
  for (ListFile& f : files) {
    int error = 0;
    if (!f.file.StandsAt(folder, f.temporary, &error)) {
      ReportUnwritten(f, error);
      all_ok = false;
    }
  }
  for (ListFile& f : files) {
    // "No space left on device" of a network drive may show only here.
    if (!f.file.Close() && all_ok) {
      ReportUnwritten(f, f.file.error());
      all_ok = false;
    }
  }
  if (!all_ok) return false;
  const StopForTests stop;
  int done = 0;
  stop.After(done);
  for (int renaming = 0; renaming < 2; ++renaming) {
    for (ListFile& f : files) {
      int error = 0;
      if (renaming ? platform::RenameFile(folder, f.temporary, f.name, &error)
                   : platform::RemoveFile(folder, f.name, &error)) {
        stop.After(++done);
        continue;
      }
      if (renaming)
        ReportUnwritten(f, error);
      else
        platform::ReportFileError("list file cannot be replaced", f.path, error);
      return false;
    }
  }
  return true;
}

}  // namespace

bool cPrjCtrl::Save_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                            cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                            cUnitList* AllResultList, const std::string& folder,
                            const std::string& prefix) {
  platform::Folder held;
  int error = 0;
  if (!held.Open(folder, &error)) {
    for (const char* kind : kListFileNames)
      platform::ReportFileError("list file cannot be written", folder + prefix + kind, error);
    return false;
  }
  return Save_AllList(UA, CA, PrjParam, FileList, ObjectList, PathList, RuleList, AllResultList, held, folder,
                      prefix);
}

bool cPrjCtrl::Save_AllList(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                            cObjectList*, cULList* PathList, cULList* RuleList,
                            cUnitList* AllResultList, const platform::Folder& held, const std::string& folder,
                            const std::string& prefix) {
  using File = platform::OutFile&;
  ListFiles files = {
      {FN_PRJPARAM, [&](File f, cListSeal* s, int* e) { return cUnit2File::SaveBody(PrjParam, f, s, e); }},
      {FN_FILELIST, [&](File f, cListSeal* s, int* e) { return cUL2File::SaveBody(FileList, f, s, e); }},
      {FN_UNITLIST, [&](File f, cListSeal* s, int* e) { return cUL2File::SaveBody(UA, f, s, e); }},
      {FN_CONLIST, [&](File f, cListSeal* s, int* e) { return cCon2File::SaveBody(CA, f, s, e); }},
      {FN_PATHLIST, [&](File f, cListSeal* s, int* e) { return cPath2File::SaveBody(PathList, f, s, e); }},
      {FN_RULELIST, [&](File f, cListSeal* s, int* e) { return cULL2File::SaveBody(RuleList, f, s, e); }},
      {FN_ALLRESULTLIST, [&](File f, cListSeal* s, int* e) { return cUL2File::SaveBody(AllResultList, f, s, e); }},
  };
  // All seven or none: each file is written beside its place under a name
  // of this process, and only when all seven are written do they replace
  // the old ones. A failure, an exception, SIGINT or SIGTERM leaves none of
  // the temporaries behind. Every file is made, renamed and removed in the
  // held folder, whatever its path names by now.
  std::vector<std::string> names;
  for (ListFile& f : files) {
    f.name = prefix + f.kind;
    f.path = folder + f.name;
    f.seal.name = f.name;
    f.temporary = platform::TemporaryName(f.name);
    names.push_back(f.temporary);
  }
  RemoveLeftoverTemporaries(held, files);
  const platform::TemporaryFiles temporaries(held, names);
  platform::PauseForTests("save");
  return WriteTemporaries(held, files) && Commit(held, files);
}

void cPrjCtrl::LinkCon2UA(cUnitList* UA, cConList* CA) { LinkCon2UA(cUnitIndex(UA, KEY), CA); }

void cPrjCtrl::LinkCon2UA(const cUnitIndex& by_key, cConList* CA) {
  for (cCon* c = CA->first->next; c; c = c->next) {
    c->A = by_key.Search(c->keyA);
    c->B = by_key.Search(c->keyB);
  }
}

namespace {

void AddMember(cObject* o, cUnit* v) {
  o->units->Add(v);
  o->pins->Append(new cPin(v));
}

}  // namespace

cObjectList* cPrjCtrl::Make_ObjectList(cUnitList* UA, cConList* CA) {
  cObjectList* out = new cObjectList;
  // The members of a part: every unit but a Ref whose DEVKEY is the part's
  // KEY, in array order. A missing DEVKEY reads "NotHit" like a missing KEY,
  // so such units belong to a part without KEY, as the walk would have it.
  // The views stay good: building the objects only adds ObjectType entries.
  std::unordered_map<std::string_view, std::vector<cUnit*>> by_devkey;
  // The far ends of every net's connections, in connection order; a
  // connection from a net to itself counts once.
  std::unordered_map<const cUnit*, size_t> net_slot;
  for (cULPart* p = UA->first->next; p; p = p->next) {
    std::string_view type = p->unit->DataRef(TYPE);
    if (type != Ref) by_devkey[p->unit->DataRef(DEVKEY)].push_back(p->unit);
    if (type == Net) net_slot.emplace(p->unit, net_slot.size());
  }
  std::vector<std::vector<cUnit*>> far_ends(net_slot.size());
  for (cCon* c = CA->first->next; c; c = c->next) {
    auto a = net_slot.find(c->A);
    if (a != net_slot.end()) far_ends[a->second].push_back(c->B);
    if (c->B == c->A) continue;
    auto b = net_slot.find(c->B);
    if (b != net_slot.end()) far_ends[b->second].push_back(c->A);
  }
  for (cULPart* p = UA->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    std::string_view type = u->DataRef(TYPE);
    if (type == Ref) {
      u->SetData(ObjectType, Part);
      cObject* o = new cObject(u);
      auto it = by_devkey.find(u->DataRef(KEY));
      if (it != by_devkey.end())
        for (cUnit* v : it->second) AddMember(o, v);
      out->Append(o);
    } else if (type == Net) {
      cObject* o = new cObject(u);
      o->SetType(Net);
      o->units->Add(u);
      for (cUnit* v : far_ends[net_slot.at(u)]) AddMember(o, v);
      out->Append(o);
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
// path that ends there and is attached turned round. The hits of one end are
// chained through `next` in the order they were met.
struct PathEnds {
  struct Hit {
    cUnitList* path;
    bool turned;
    size_t next;
  };
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct Chain {
    size_t head, tail;
  };
  std::vector<Hit> hits;
  std::unordered_map<std::pair<const cUnit*, const cUnit*>, Chain, PairHash> at;
  std::unordered_set<const cUnit*> heads;  // the parts some path starts or ends at

  explicit PathEnds(cULList* pll) {
    hits.reserve(static_cast<size_t>(pll->count) * 2);
    at.reserve(static_cast<size_t>(pll->count) * 2);
    for (cUnitList* l = pll->first->next; l; l = l->next) {
      if (l->count < 2) continue;
      Note(l->first->next->unit, l->first->next->next->unit, l, false);
      Note(l->last->unit, l->last->prev->unit, l, true);
    }
  }

 private:
  void Note(const cUnit* head, const cUnit* pin, cUnitList* path, bool turned) {
    hits.push_back({path, turned, kNone});
    auto placed = at.try_emplace({head, pin}, Chain{hits.size() - 1, hits.size() - 1});
    if (!placed.second) {
      hits[placed.first->second.tail].next = hits.size() - 1;
      placed.first->second.tail = hits.size() - 1;
    }
    heads.insert(head);
  }
};

// A pin's own copy of a path, turned round when the path ends at the pin.
cUnitList* PinCopy(const cUnitList* path, bool turned) {
  cUnitList* copy = new cUnitList(cOnSharedSentinel{});
  if (turned) {
    for (cULPart* p = path->last; p && p != path->first; p = p->prev) copy->Add(p->unit);
  } else {
    for (cULPart* p = path->first->next; p; p = p->next) copy->Add(p->unit);
    copy->name = path->name;
  }
  return copy;
}

// The first pin of the object that holds `u`, as U2P finds it, or null.
cPin* FirstPinOf(cObject* o, const cUnit* u) {
  for (cPin* p = o->pins->first->next; p; p = p->next)
    if (p->unit == u) return p;
  return nullptr;
}

void AttachPaths(cObject* o, const PathEnds& ends) {
  if (!ends.heads.count(o->attributes)) return;
  // Large parts look their pins up in a table rather than walking them.
  constexpr int kWalkedPins = 32;
  const bool large = o->pins->count > kWalkedPins;
  std::unordered_map<const cUnit*, cPin*> pin_of;
  if (large)
    for (cPin* p = o->pins->first->next; p; p = p->next) pin_of.emplace(p->unit, p);
  for (cULPart* m = o->units->first->next; m; m = m->next) {
    cUnit* u = m->unit;
    auto found = ends.at.find({o->attributes, u});
    if (found == ends.at.end() || !u->Is(TYPE, Pin)) continue;
    cPin* p = nullptr;
    if (large) {
      auto pin = pin_of.find(u);
      if (pin != pin_of.end()) p = pin->second;
    } else {
      p = FirstPinOf(o, u);
    }
    if (!p) continue;  // a placeholder pin would lose them anyway
    if (p->paths->count > 0) continue;
    for (size_t h = found->second.head; h != PathEnds::kNone; h = ends.hits[h].next) {
      const PathEnds::Hit& hit = ends.hits[h];
      p->paths->Append(PinCopy(hit.path, hit.turned));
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
