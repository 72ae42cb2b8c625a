// tarvex_devicelist <README.md> <database folder>: writes the list of the
// devices the built-in families know and the list of their rules into the
// README, each between its markers.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/devicelist/device_list.h"
#include "tools/devicelist/rule_list.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tarvex_devicelist <README.md> <database folder>\n";
    return 2;
  }
  std::string folder = argv[2];
  if (folder.back() != '/') folder += "/";
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream readme;
  readme << in.rdbuf();
  std::string devices, rules, error, with_devices, out;
  if (!in || !DeviceList(folder, devices, error) || !RuleList(rules, error)) {
    std::cerr << "tarvex_devicelist: " << (error.empty() ? std::string(argv[1]) + ": cannot be read" : error) << "\n";
    return 1;
  }
  if (!ReplaceDeviceList(readme.str(), devices, with_devices) ||
      !ReplaceMarkedText(with_devices, kRuleListBegin, kRuleListEnd, rules, out)) {
    std::cerr << "tarvex_devicelist: " << argv[1] << ": the markers of the device list or the rule list are missing\n";
    return 1;
  }
  std::ofstream(argv[1], std::ios::binary) << out;
  return 0;
}
