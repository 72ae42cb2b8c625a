// A text dump of every built-in device table, for review and for the check
// that the tables hold what the device data sheets and rule lists say.
#pragma once

#include <string>

// Every table and list of the six families, each under a header line
// "[<family> <table>] <number of rows>", one row per line with its cells
// joined by "|". CP932 text like the tables themselves.
std::string DumpDeviceTables();
