// A synthetic board of any size as its input files: a netlist, a bill of
// materials and a project file, plus the list files that the netlist and
// bill-of-materials steps start from. For timing the converters.
#pragma once

#include <string>

// Writes into `folder` (ending with "/"): board.net, board.csv, board.prj
// and backup/in_*.txt. `parts` parts of ten pins each, five pins per net.
// False when a file cannot be written.
bool WriteSyntheticDesign(const std::string& folder, int parts);
