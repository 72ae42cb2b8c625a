// The README's device list is the one the tables and databases give now.
#include <gtest/gtest.h>

#include "tests/support/testsupport.h"
#include "tools/devicelist/device_list.h"

namespace {

TEST(ReadmeDeviceList, ReadmeListsTheDevicesTheTablesAndDatabasesKnow) {
  std::string want, error, have;
  ASSERT_TRUE(DeviceList(std::string(TARVEX_BIN_DIR) + "/", want, error)) << error;
  ASSERT_TRUE(CurrentDeviceList(ts::ReadText(std::string(TARVEX_SOURCE_DIR) + "/README.md"), have))
      << "README.md has no device list between its markers";
  EXPECT_EQ(have, want) << "run: build/tools/tarvex_devicelist README.md build/bin/";
}

TEST(ReadmeDeviceList, ListNamesEveryFamilyAndTheDatabaseModels) {
  std::string list, error;
  ASSERT_TRUE(DeviceList(std::string(TARVEX_BIN_DIR) + "/", list, error)) << error;
  for (const char* word : {"XC6220****M", "`EP3C`", "`XC6SLX`", "M25P*MN", "`PC28F`", "DS90CR285*MT",
                           "HDR-EC26", "XC6SLX9-2TQG144C", "ACycIII.db", "ACycIIIConfig.db"})
    EXPECT_NE(list.find(word), std::string::npos) << word << "\n" << list;
  std::string out;
  EXPECT_FALSE(ReplaceDeviceList("no markers", list, out));
}

}  // namespace
