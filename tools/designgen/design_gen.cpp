// The synthetic board: designators U, R and C in turn, each part's ten pins
// spread over the nets so every net joins pins of different parts, net
// lines continued over several lines as the design tools write them.
#include "tools/designgen/design_gen.h"

#include <vector>

#include "core/keys.h"
#include "core/project.h"
#include "core/step_frame.h"
#include "platform/platform.h"
#include "platform/whole_files.h"

namespace {

const int kPinsPerPart = 10;
const int kPinsPerNet = 5;

std::string Designator(int part) {
  static const char* const kinds[] = {"U", "R", "C"};
  return kinds[part % 3] + std::to_string(part + 1);
}

bool WriteFile(const std::string& path, const std::string& text) {
  platform::OutFile out;
  return out.Open(path, false) && out.Write(text.data(), text.size()) && out.Close();
}

}  // namespace

bool WriteSyntheticDesign(const std::string& folder, int parts) {
  const int pins = parts * kPinsPerPart;
  const int nets = pins / kPinsPerNet > 0 ? pins / kPinsPerNet : 1;
  std::vector<std::vector<int>> net_pins(nets);
  // A stride prime to the net count spreads consecutive pins of one part
  // over distant nets.
  long stride = 7919;
  while (nets % stride == 0) stride += 2;
  for (int t = 0; t < pins; ++t) net_pins[(t * stride) % nets].push_back(t);

  std::string net = "synthetic board\n$PACKAGES\n";
  for (int k = 0; k < parts; ++k)
    net += "PKG" + std::to_string(k % 7) + "!DEV" + std::to_string(k % 50) + "; " + Designator(k) +
           "\n";
  net += "$NETS\n";
  for (int n = 0; n < nets; ++n) {
    net += "N" + std::to_string(n) + ";";
    for (size_t i = 0; i < net_pins[n].size(); ++i) {
      const int t = net_pins[n][i];
      net += " " + Designator(t / kPinsPerPart) + "." + std::to_string(t % kPinsPerPart + 1);
      if (i + 1 < net_pins[n].size()) net += i % 3 == 2 ? ",\n" : ",";
    }
    net += "\n";
  }
  net += "$END\n";

  std::string bom = "Ref,Value,Model,Maker,Fit\n";
  for (int k = 0; k < parts; ++k)
    bom += Designator(k) + "," + std::to_string(k % 100) + "k,MODEL" + std::to_string(k % 50) +
           ",Maker" + std::to_string(k % 5) + "," + (k % 10 ? "1" : "0") + "\n";

  // The bill of materials' columns, in the project file and in the lists.
  const std::pair<const char*, const char*> columns[] = {
      {SetBOMRowStart, "1"}, {SetBOMColRef, "0"},   {SetBOMColVal, "1"},
      {SetBOMColModel, "2"}, {SetBOMColMaker, "3"}, {SetBOMColImp, "4"}};
  std::string prj =
      "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:S,;\n"
      "[+]FTYPE:BOM,FILEPATH:board.csv,SYMBOL:S,;\n[$]";
  for (const auto& [k, v] : columns) prj += std::string(k) + ":" + v + ",";
  prj += ";\n";

  platform::MakeDir(folder);
  platform::MakeDir(folder + "backup");
  if (!WriteFile(folder + "board.net", net) || !WriteFile(folder + "board.csv", bom) ||
      !WriteFile(folder + "board.prj", prj))
    return false;

  // The lists as the file-list and parameter steps leave them.
  cModel m;
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, BACKUP_DIR);
  for (const auto& [k, v] : columns) m.PrjParam->SetData(k, v);
  for (auto [ftype, file] : {std::pair{NET, "board.net"}, {BOM, "board.csv"}}) {
    cUnit* e = new cUnit;
    e->SetData(FTYPE, ftype);
    e->SetData(FILEPATH, file);
    e->SetData(SYMBOL, "S");
    m.FileList->Add(e);
  }
  return cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                                m.RuleList, m.AllResultList, BackupFolder(m.PrjParam), "in");
}
