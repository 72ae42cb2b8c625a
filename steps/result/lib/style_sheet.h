// The generated style sheet style1.css that every result and check page
// links; the result-page step writes it first on every run.
#pragma once

#include <string>

#include "platform/whole_files.h"

// The whole sheet: 21 blocks, the first three on one line. Its class names
// are the words the tables and strips write into the pages.
std::string StyleSheetText();

// Empties the file, then (fHTML true) writes the sheet and "<br>". False,
// reported with the path and the system's reason, when the file could not
// be written.
bool WriteStyleSheet(bool fHTML, const std::string& path);
// The same into the held folder that holds `path`.
bool WriteStyleSheet(bool fHTML, const platform::Folder& folder, const std::string& path);
