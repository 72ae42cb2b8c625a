// The synthetic model generator: deterministic, so runs compare.
#include "tools/modelgen/model_gen.h"

#include <vector>

#include "core/keys.h"

namespace {

cUnit* NewUnit(std::initializer_list<std::pair<const char*, std::string>> entries) {
  cUnit* u = new cUnit;
  for (const auto& e : entries) u->SetData(e.first, e.second);
  return u;
}

const char* const kTypes[] = {"R", "C", "IC", "L", "CN"};

}  // namespace

void GenerateModel(cModel& m, int parts, const std::string& folder) {
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, "backup\\");
  m.FileList->Add(NewUnit({{FTYPE, NET}, {FILEPATH, "board.net"}, {SYMBOL, "B"}}));
  const int nets = parts * 2;
  std::vector<cUnit*> net_units(static_cast<size_t>(nets));
  for (int n = 0; n < nets; ++n) {
    std::string key = "B.N" + std::to_string(n);
    net_units[static_cast<size_t>(n)] = NewUnit({{TYPE, Net}, {KEY, key}, {DEVKEY, key}, {ALIAS, "N" + std::to_string(n)}});
    m.UA->Add(net_units[static_cast<size_t>(n)]);
  }
  unsigned seed = 12345;
  auto next = [&seed](int mod) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(mod));
  };
  std::vector<cUnit*> pins;
  for (int p = 0; p < parts; ++p) {
    const std::string rtype = kTypes[p % 5];
    const std::string ref = rtype + std::to_string(p + 1);
    const std::string key = "B." + ref;
    cUnit* part = NewUnit({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}, {REF, ref}, {RTYPE, rtype},
                           {REFNUM, std::to_string(p + 1)}, {MODEL, "MODEL" + std::to_string(p % 50)},
                           {VALUE, "4.7K"}, {IMP, "1"}});
    m.UA->Add(part);
    pins.clear();
    for (int k = 1; k <= 10; ++k) {
      const std::string pkey = key + "." + std::to_string(k);
      cUnit* pin = NewUnit({{TYPE, Pin}, {KEY, pkey}, {DEVKEY, key}, {REF, ref}, {RTYPE, rtype},
                            {PIN, std::to_string(k)}, {MODEL, "MODEL" + std::to_string(p % 50)}});
      m.UA->Add(pin);
      pins.push_back(pin);
      cUnit* n = net_units[static_cast<size_t>(k <= 2 ? 2 * p + k - 1 : next(nets))];
      m.CA->Add(nullptr, nullptr, n->GetData(KEY), pkey);
      m.CA->Add(nullptr, nullptr, key, pkey);
    }
    for (int k = 0; k < 4; ++k) {
      cUnitList path;
      path.Add(part);
      path.Add(pins[static_cast<size_t>(k)]);
      path.Add(net_units[static_cast<size_t>(next(nets))]);
      m.PathList->Add(&path);
    }
  }
}
