// Writes a board project of any size: tarvex_gendesign <folder/> <parts>
// [bench]. The synthetic board comes with the list files the converters
// start from, for example:
//   quarrow <folder/> backup/ in q && lorvane <folder/> backup/ q b
// The benchmark board ("bench") is a whole project for the runner:
//   tarvex <folder/>board.prj
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/platform.h"
#include "tools/designgen/bench_board.h"
#include "tools/designgen/design_gen.h"

int main(int argc, char** argv) {
  std::string folder;
  const std::string kind = argc > 3 ? argv[3] : "";
  if (argc < 3 || !platform::ArgToCp932(argv[1], folder) || (!kind.empty() && kind != "bench")) {
    std::cerr << "usage: tarvex_gendesign <folder/> <parts> [bench]\n";
    return 2;
  }
  if (folder.back() != '/') folder += '/';
  const int parts = std::atoi(argv[2]);
  if (kind == "bench") {
    BenchBoardSize size;
    std::string error;
    if (!WriteBenchmarkBoard(folder, parts, &size, error)) {
      platform::ConsoleErr("tarvex_gendesign: " + error + "\n");
      return 1;
    }
    std::cout << size.parts << " parts, " << size.channels << " channels, " << size.pins << " pins, " << size.nets
              << " nets\n";
    return 0;
  }
  if (!WriteSyntheticDesign(folder, parts)) {
    std::cerr << "cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
