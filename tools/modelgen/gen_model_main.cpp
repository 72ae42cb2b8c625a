// Writes a synthetic project's seven list files into <folder>/backup/ under
// the prefix "gen", with the result folder "result\", for measuring steps
// on a large board. With "board" as
// the third argument the model is a board as the power path search gets it;
// with "judge", the plain model with the device-judging load laid over it.
#include <cstdlib>
#include <iostream>

#include "core/keys.h"
#include "core/project.h"
#include "platform/platform.h"
#include "tools/modelgen/judge_load.h"
#include "tools/modelgen/model_gen.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tarvex_genmodel <folder/> <parts> [board|judge]\n";
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  platform::MakeDir(folder);
  platform::MakeDir(folder + "backup");
  cModel m;
  const std::string kind = argc > 3 ? argv[3] : "";
  if (kind == "board") {
    GenerateBoardModel(m, std::atoi(argv[2]), folder);
  } else {
    GenerateModel(m, std::atoi(argv[2]), folder);
    if (kind == "judge") {
      cPrjCtrl::LinkCon2UA(m.UA, m.CA);
      AddJudgeLoad(m);
    }
  }
  // The steps after the preparation write pages below the board; a script
  // cannot add this to a saved stage, whose seal would then not match.
  m.PrjParam->SetData(ResultPath, "result\\");
  if (!cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                              m.AllResultList, BackupFolder(m.PrjParam), "gen")) {
    std::cerr << "cannot write into " << folder << "backup/\n";
    return 1;
  }
  return 0;
}
