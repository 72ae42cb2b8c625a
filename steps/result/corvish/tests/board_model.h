// A small judged board as the result pages get it: an IC with three pins
// (stored out of name order), a resistor, three nets (one with a Japanese
// name), paths, two results, and the links, pictures, column specs and page
// paths that the preparation steps add, made by those steps' own code.
#pragma once

#include <string>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/project.h"
#include "core/step_frame.h"
#include "steps/setup/mabrick/analysis_prep.h"
#include "steps/setup/trellick/judge_prep.h"
#include "steps/setup/ulbray/output_prep.h"
#include "tests/support/testsupport.h"

namespace board {

inline cUnit* Part(const std::string& key, const std::string& rtype, const std::string& model) {
  cUnit* u = ts::part(key);
  u->SetData(REF, key);
  u->SetData(RTYPE, rtype);
  u->SetData(MODEL, model);
  return u;
}

inline cUnit* Pin(const std::string& part, const std::string& n, const std::string& io) {
  cUnit* u = ts::pin(part, n);
  u->SetData(IO, io);
  return u;
}

// `folder` is the project folder with its final "/"; the result folder is
// its result\ (made here, as the output preparation makes it).
inline void Build(cModel& m, const std::string& folder) {
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, BACKUP_DIR);
  m.PrjParam->SetData(ResultPath, "result\\");
  m.PrjParam->SetData(ResultType, TEXT);

  cUnit* u1 = Part("U1", RT_IC, "XC6SLX9");
  cUnit* u1_10 = Pin("U1", "10", In);
  cUnit* u1_2 = Pin("U1", "2", In);
  cUnit* u1_1 = Pin("U1", "1", Out);
  u1_1->SetData(R_TERMS, "PU NM");
  u1_1->SetData(Status, NG);
  cUnit* r1 = Part("R1", RT_R, "10K");
  cUnit* r1_1 = Pin("R1", "1", "NotHit");
  cUnit* r1_2 = Pin("R1", "2", "NotHit");
  cUnit* n1 = ts::net("N1");
  cUnit* n2 = ts::net(ts::Cp932(u8"電源"));
  n2->SetData(jLOGIC, LV_H);
  cUnit* n3 = ts::net("N3");
  for (cUnit* u : {u1, u1_10, u1_2, u1_1, r1, r1_1, r1_2, n1, n2, n3}) m.UA->Add(u);

  cUnitList* p = ts::list({u1, u1_1, n1, r1_1, r1, r1_2, n2});
  m.PathList->Add(p);
  m.PathList->Add(ts::list({u1, u1_2, n3}));

  m.AllResultList->Add(ts::unit({{R_CATEGORY, "XSprtnVI"},
                                 {R_TITLE, "MSEL"},
                                 {R_KIKAKU, "k"},
                                 {R_JUDGE, NG},
                                 {R_JOTAI, "a<b"},
                                 {R_JOTAI_SHOSAI, "s"},
                                 {R_TARGET, "U1.1"}}));
  m.AllResultList->Add(ts::unit({{R_CATEGORY, "ALL"},
                                 {R_TITLE, "NC"},
                                 {R_JUDGE, OK},
                                 {R_JOTAI, LinkTagHTML("NC", "", std::string(PH_DATA_DIR) + PG_NC_CHECK)}}));

  _Set_ColumnFormat(m.UA);
  _Add_LinkedPage2Unit(m.UA);
  for (cULPart* q = m.UA->first->next; q; q = q->next) _Add_SymbolImage2Unit(q->unit);
  cUlbray::_MakePath_ResultFile(m.PrjParam);
  cUlbray::_Make_ResultDir(m.PrjParam);
}

// Saves the board's lists under the prefix into folder + "backup/".
inline void Save(cModel& m, const std::string& prefix) {
  ts::WriteText(m.PrjParam->GetData(PrjDir) + "backup/.keep", "");
  cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList, m.AllResultList,
                         BackupFolder(m.PrjParam), prefix);
}

}  // namespace board
