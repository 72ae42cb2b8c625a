// Writes a synthetic project with the judging load into <folder>/backup/
// under the prefix "gen", for timing the device judging program.
#include <cstdlib>
#include <iostream>

#include "core/project.h"
#include "platform/platform.h"
#include "tools/judgebench/judge_load.h"
#include "tools/modelgen/model_gen.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tarvex_genjudge <folder/> <parts>\n";
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  platform::MakeDir(folder);
  platform::MakeDir(folder + "backup");
  cModel m;
  GenerateModel(m, std::atoi(argv[2]), folder);
  cPrjCtrl::LinkCon2UA(m.UA, m.CA);
  AddJudgeLoad(m);
  if (!cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                              m.AllResultList, "gen")) {
    std::cerr << "cannot write into " << folder << "backup/\n";
    return 1;
  }
  return 0;
}
