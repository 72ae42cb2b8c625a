// The parallel flashes of the shipped configuration flash database, read as
// the pin assignment reads it: the flash families know every model it
// lists, and every role of the parallel bus names a pin of each.
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "devices/spi_flash_tables.h"

namespace {

TEST(CfgFlashDatabase, EveryShippedModelHasAPinOfEachRoleOfTheParallelBus) {
  sqlite3* db = nullptr;
  const std::string path = std::string(TARVEX_BIN_DIR) + "/ACycIIIConfig.db";
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT u.UMODEL, p.NAME FROM lib_u2c AS u JOIN lib_ic_pin AS p "
                               "ON p.PMODEL = u.CMODEL",
                               -1, &st, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  std::map<std::string, std::set<MEM::PinRole>> roles;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const std::string model = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    EXPECT_EQ(MEM::KindOf(model), MEM::FlashKind::Parallel) << model;
    roles[model].insert(MEM::RoleOf(MEM::FlashKind::Parallel, name));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  ASSERT_FALSE(roles.empty());
  using MEM::PinRole;
  for (const auto& [model, found] : roles)
    for (PinRole role : {PinRole::Clock, PinRole::Select, PinRole::OutputEnable, PinRole::AddressValid,
                         PinRole::Reset, PinRole::Address, PinRole::Data})
      EXPECT_EQ(found.count(role), 1u) << model << " has no pin of role " << static_cast<int>(role);
}

}  // namespace
