// Writes a synthetic board's input files and starting list files:
// tarvex_gendesign <folder/> <parts>. Then, for example:
// quarrow <folder/> backup/ in q && lorvane <folder/> backup/ q b
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/platform.h"
#include "tools/designgen/design_gen.h"

int main(int argc, char** argv) {
  std::string folder;
  if (argc < 3 || !platform::ArgToCp932(argv[1], folder)) {
    std::cerr << "usage: tarvex_gendesign <folder/> <parts>\n";
    return 2;
  }
  if (folder.back() != '/') folder += '/';
  if (!WriteSyntheticDesign(folder, std::atoi(argv[2]))) {
    std::cerr << "cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
