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
      {"1y", "1z", true},            {"in1a", "in1b", true},           {"1Y", "2Z", false},
      {"Y0+", "Z0-", false},         {"1A", "1Z", false},              {"X0+", "X0+", false},
      {"X0+", "X0-A", false},        {"PN", "NP", false},              {"", "", false},
      {"Q0", "nQ0", true},           {"CLK0", "CLK0#", true},          {"CLK0_T", "CLK0_C", true},
      // Each new marker only as written: upper case n, a leading "#" or a
      // closing "n", lower case t/c, mixed cases, or two markers at once.
      {"Q0", "NQ0", false},          {"CLK0", "#CLK0", false},         {"Q0", "Q0n", false},
      {"CLK0_t", "CLK0_c", false},   {"in1a", "in1B", false},          {"1y", "1Z", false},
      {"Q0", "nQ1", false},          {"CLK0#", "CLK1", false},         {"n", "", false},
      {"#", "", false},              {"Q0", "nnQ0", false},            {"Q0#", "nQ0", false},
      // CP932: names are compared by characters. "ア" and "ィ" differ only
      // in a second byte, "A" against "B"; "信号ア" and "信号ア#" do pair.
      {"信号ア", "信号ィ", false},   {"信号+", "信号-", true},         {"信号ア", "信号ア#", true},
      {"信号ア", "n信号ア", true},   {"\x83", "\x83#", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesPairUp(c.a, c.b), c.pair) << c.a << " " << c.b;
    EXPECT_EQ(NamesPairUp(c.b, c.a), c.pair) << c.b << " " << c.a;
  }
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
    const char* b_model = nullptr;  // the second pin's, where the two differ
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
      // A pin number is read whole.
      {"generic connector, a pin 20x", "7", "LVDS+", LVDS_P, "U1", "20x", "LVDS-", LVDS_N, "10226-1210VE", false},
      {"generic connector, a pin written 020", "7", "LVDS+", LVDS_P, "U1", "020", "LVDS-", LVDS_N, "10226-1210VE",
       true},
      {"generic connector, a pin written +20", "7", "LVDS+", LVDS_P, "U1", "+20", "LVDS-", LVDS_N, "10226-1210VE",
       false},
      // Either pin's model makes the part a connector of the family.
      {"generic connector, two pairs, one pin's model known", "7", "LVDS+", LVDS_P, "U1", "2", "LVDS-", LVDS_N,
       "10226-1210VE", false, "CONN26"},
      {"generic connector, two pairs, one pin without a model", "7", "LVDS+", LVDS_P, "U1", "2", "LVDS-", LVDS_N,
       NotHit, false, "10226-1210VE"},
      {"generic connector, one pair, one pin's model known", "7", "LVDS+", LVDS_P, "U1", "20", "LVDS-", LVDS_N,
       "CONN26", true, "10226-1210VE"},
  };
  for (const Case& c : cases) {
    const cUnit* a = Half("U1", c.a_pin, c.a_name, c.a_sig, c.model);
    const cUnit* b = Half(c.b_part, c.b_pin, c.b_name, c.b_sig, c.b_model ? c.b_model : c.model);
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
