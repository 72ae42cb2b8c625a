// The generated style sheet style1.css that every result and check page
// links; the result-page step writes it first on every run.
#pragma once

#include <string>

// The whole sheet: 21 blocks, the first three on one line. Its class names
// are the words the tables and strips write into the pages.
std::string StyleSheetText();

// Writes the file with one open: empty, or (fHTML true) the sheet and
// "<br>". False when the file could not be written; the caller reports it.
bool WriteStyleSheet(bool fHTML, const std::string& path);
