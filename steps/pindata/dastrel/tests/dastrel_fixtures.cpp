// The pin assignment's test helpers.
#include "steps/pindata/dastrel/tests/dastrel_fixtures.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/project.h"
#include "steps/pindata/dastrel/pin_assign.h"
#include "tests/support/testsupport.h"
#include "tools/sqldb/sql_build.h"

namespace dastrel_test {

void BuildDb(const std::string& os_path, const std::string& sql) {
  std::string error;
  // A failed build ends only this helper, not the test: BuildDeviceDBs still goes on to its next
  // database.
  ASSERT_TRUE(BuildSqliteDb(os_path, sql, error)) << os_path << ": " << error;
}

// The file names are joined straight to `folder`, so it must end with a separator.
void BuildDeviceDBs(const std::string& folder, const std::string& acyciii_extra) {
  const std::string sql = std::string(TARVEX_SOURCE_DIR) + "/data/devicedb/";
  BuildDb(folder + "ACycIII.db", ts::ReadText(sql + "ACycIII.sql") + acyciii_extra);
  BuildDb(folder + "XSprtnVI.db", ts::ReadText(sql + "XSprtnVI.sql"));
  BuildDb(folder + "ACycIIIConfig.db", ts::ReadText(sql + "ACycIIIConfig.sql"));
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  // The search resumes one character on, so overlapping hits count: "aa" is found twice in "aaa".
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

cUnit* Board::Part(const std::string& key, const std::string& model) {
  cUnit* u = ts::part(key);
  u->SetData(MODEL, model);
  m.UA->Add(u);
  // Kept for Pin, which looks the model up by part key; add the part before its pins.
  models[key] = model;
  return u;
}

cUnit* Board::Pin(const std::string& part_key, const std::string& number, const std::string& model) {
  cUnit* u = ts::pin(part_key, number);
  // An empty `model` takes the part's; for a part not yet added, the lookup inserts an empty
  // string and the pin gets that.
  if (model != NotHit) u->SetData(MODEL, model.empty() ? models[part_key] : model);
  m.UA->Add(u);
  return u;
}

void Board::Assign(cDeviceDBs& dbs) {
  // The objects are built from the units present now, so add parts and pins first; Object searches
  // this list.
  m.ObjectList = cPrjCtrl::Make_ObjectList(m.UA, m.CA);
  AssignPins(m.ObjectList, m.UA, dbs);
}

cObject* Board::Object(const std::string& key) const {
  for (cObject* o = m.ObjectList->first->next; o; o = o->next)
    if (o->attributes->GetData(KEY) == key) return o;
  return nullptr;
}

}  // namespace dastrel_test
