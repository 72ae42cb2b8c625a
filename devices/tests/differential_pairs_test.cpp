// The halves of a differential pair: by the polarity markers of their names,
// and on a cable connector of the generic list by its table's pairing.
#include "devices/differential_pairs.h"

#include <gtest/gtest.h>

#include <string>

#include "core/keys.h"
#include "devices/cable_connector_tables.h"
#include "tests/support/testsupport.h"

namespace {

TEST(NamesPairUp, OnlyNamesApartByOnePolarityMarker) {
  struct Case {
    const char* a;
    const char* b;
    bool pair;
  } cases[] = {
      {"X0+", "X0-", true},          {"SerTC-", "SerTC+", true},       {"IO_L47P_1", "IO_L47N_1", true},
      {"DIFFIO_L4p", "DIFFIO_L4n", true}, {"1Y", "1Z", true},           {"1A", "1B", true},
      {"IO_L4A", "IO_L4B", true},    {"DIFFIO_L4P", "DIFFIO_L4n", false}, {"TxOUT0-", "TxOUT1+", false},
      {"1y", "1z", false},           {"1a", "1b", false},              {"1Y", "2Z", false},
      {"Y0+", "Z0-", false},         {"1A", "1Z", false},              {"X0+", "X0+", false},
      {"X0+", "X0-A", false},        {"PN", "NP", false},              {"", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NamesPairUp(c.a, c.b), c.pair) << c.a << " " << c.b;
}

cUnit* Half(const std::string& part, const std::string& number, const std::string& name, const char* sig,
            const std::string& model) {
  cUnit* u = ts::pin(part, number);
  u->SetData(NAME, name);
  u->SetData(SIG, sig);
  u->SetData(MODEL, model);
  return u;
}

TEST(ArePairHalves, NamesOrTheGenericConnectorsTablePairThePinsOfOnePart) {
  struct Case {
    const char* what;
    const char* a_pin;
    const char* a_name;
    const char* a_sig;
    const char* b_part;
    const char* b_pin;
    const char* b_name;
    const char* b_sig;
    const char* model;
    bool pair;
  } cases[] = {
      {"named halves", "1", "1Y", LVDS_P, "U1", "2", "1Z", LVDS_N, "PAIRTEST", true},
      {"named halves of two parts", "1", "1Y", LVDS_P, "U2", "2", "1Z", LVDS_N, "PAIRTEST", false},
      {"named halves signed alike", "1", "1Y", LVDS_P, "U1", "2", "1Z", LVDS_P, "PAIRTEST", false},
      {"named halves unsigned", "1", "1Y", SIG, "U1", "2", "1Z", SIG, "PAIRTEST", false},
      {"generic connector, pins the table pairs", "7", "LVDS+", LVDS_P, "U1", "20", "LVDS-", LVDS_N, "10226-1210VE",
       true},
      {"generic connector, pins 15 and 2", "15", "LVDS+", LVDS_P, "U1", "2", "LVDS-", LVDS_N, "HDR-EA26", true},
      {"generic connector, two different pairs", "7", "LVDS+", LVDS_P, "U1", "2", "LVDS-", LVDS_N, "10226-1210VE",
       false},
      {"generic connector, a pin past the list", "27", "LVDS+", LVDS_P, "U1", "14", "LVDS-", LVDS_N, "10226-1210VE",
       false},
      {"generic names on a part no table knows", "7", "LVDS+", LVDS_P, "U1", "2", "LVDS-", LVDS_N, "PAIRTEST", true},
      {"a named configuration pairs by names", "2", "X0-", LVDS_N, "U1", "15", "X0+", LVDS_P, "10226-1210VE", true},
  };
  for (const Case& c : cases) {
    const cUnit* a = Half("U1", c.a_pin, c.a_name, c.a_sig, c.model);
    const cUnit* b = Half(c.b_part, c.b_pin, c.b_name, c.b_sig, c.model);
    EXPECT_EQ(ArePairHalves(a, b), c.pair) << c.what;
    EXPECT_EQ(ArePairHalves(b, a), c.pair) << c.what;
  }
}

// The generic list's pairing is the one every named configuration has: its
// pins pair where a configuration's names pair, or where both are unused.
TEST(CableConnectorTables, GenericPairingIsTheConfigurationsPairing) {
  ASSERT_EQ(CLCN::PinPartners.size(), CLCN::PinOrder_generic.size());
  for (size_t i = 0; i < CLCN::PinPartners.size(); ++i) {
    const int partner = CLCN::PinPartners[i];
    if (partner == 0) {
      EXPECT_EQ(std::string(CLCN::PinOrder_TX_BASE[i]), CLCN::PIN_SHIELD) << i + 1;
      continue;
    }
    const size_t j = static_cast<size_t>(partner - 1);
    EXPECT_EQ(CLCN::PinPartners[j], static_cast<int>(i + 1)) << i + 1;
    EXPECT_TRUE(NamesPairUp(CLCN::PinOrder_TX_BASE[i], CLCN::PinOrder_TX_BASE[j])) << i + 1;
    for (const PinOrder* list : {&CLCN::PinOrder_TX_MEDIUM, &CLCN::PinOrder_TX_FULL}) {
      const std::string a = (*list)[i], b = (*list)[j];
      EXPECT_TRUE(NamesPairUp(a, b) || (a == CLCN::PIN_NC && b == CLCN::PIN_NC) ||
                  (a + b == std::string(CLCN::PIN_100OHM1) + CLCN::PIN_100OHM2) ||
                  (b + a == std::string(CLCN::PIN_100OHM1) + CLCN::PIN_100OHM2))
          << i + 1 << " " << a << " " << b;
    }
  }
}

}  // namespace
