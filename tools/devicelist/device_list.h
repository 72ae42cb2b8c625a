// The README's list of the devices the built-in families know: the model
// patterns of the built-in tables and the packages whose pins the device
// databases beside the programs name. Made from the tables and databases
// themselves, so that the README cannot drift from them.
#pragma once

#include <string>

// The markers around the generated text in the README.
inline constexpr char kDeviceListBegin[] =
    "<!-- The device list below is made by `build/tools/tarvex_devicelist README.md build/bin/` "
    "from the built-in tables and the databases built from data/devicedb/; a test checks that "
    "they agree. -->\n";
inline constexpr char kDeviceListEnd[] = "<!-- End of the device list. -->\n";

// The list in Markdown (UTF-8), from the databases in `db_folder` (with its
// final separator). False with `error` set when a database cannot be read.
bool DeviceList(const std::string& db_folder, std::string& list, std::string& error);

// `readme` with the text between two markers replaced by `text`; false when
// the markers are not both there, in order.
bool ReplaceMarkedText(const std::string& readme, const char* begin_marker, const char* end_marker,
                       const std::string& text, std::string& out);
// The text between two markers, or false.
bool MarkedText(const std::string& readme, const char* begin_marker, const char* end_marker, std::string& text);

// The same for the device list's markers.
bool ReplaceDeviceList(const std::string& readme, const std::string& list, std::string& out);
// The text between the markers, or false.
bool CurrentDeviceList(const std::string& readme, std::string& list);
