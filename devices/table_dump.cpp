// Writes every built-in device table as text, family by family. A package row
// names its lists by the names under which they are dumped, so the pairing of
// package, pin list, ball list and pin-definition table is visible too.
#include "devices/table_dump.h"

#include <vector>

#include "devices/cable_connector_tables.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"

namespace {

// Collects the dump of all device tables in one growing text. Each list or table adds a header
// with its row count and then its rows, and lists and pin-definition tables also leave their name
// and address behind. A package row holds only references, so its lists are turned back into names
// by looking up those addresses; this is why a family's package table has to come after everything
// its rows refer to. One object serves all families in a fixed order, and the finished text is
// compared line by line with a transcription, so a changed order of calls changes the result.
class Dumper {
 public:
  void List(const std::string& name, const TextList& list) {
    // The address of the first entry identifies the list. A package row made from the same array
    // yields the same address.
    lists_.push_back({name, list.begin()});
    Header(name, list.size());
    // The braces make a row of one cell, so no separator is written.
    for (const char* entry : list) Line({entry});
  }
  void Table(const std::string& name, const ModelTable& table) {
    Header(name, table.size());
    for (const ModelRow& r : table) Line({r.pattern, r.key, r.mode});
  }
  void Table(const std::string& name, const RuleTable& table) {
    Header(name, table.size());
    for (const RuleRow& r : table) Line({r.family, r.title, r.criterion});
  }
  void Table(const std::string& name, const PinDefTable& table) {
    // Recorded apart from the plain lists, because its rows have another type and only the last
    // cell of a package row refers to it.
    pindefs_.push_back({name, table.begin()});
    Header(name, table.size());
    for (const PinDefRow& r : table) Line({r.name, r.io, r.sig, r.logic, r.volt, r.setumei});
  }
  void Table(const std::string& name, const ConfigModeTable& table) {
    // Nothing is recorded here, since no package row refers to a table of configuration modes.
    Header(name, table.size());
    for (const ConfigModeRow& r : table) Line({r.levels, r.description, r.volt, r.mode});
  }
  // Call after the lists and tables that the rows point at.
  void Table(const std::string& name, const PackageTable& table) {
    Header(name, table.size());
    for (const PackageRow& r : table) {
      // With a null ball list, the EPCS_SO8 row reads "EPCS_SO8|EPCS_SO8|MEM PinOrder
      // EPCS_SO8||MEM PinDefTable basic"; the two bars in a row are the empty ball cell.
      Line({r.key, r.package, NameOf(lists_, r.pins.begin()), NameOf(lists_, r.balls.begin()),
            NameOf(pindefs_, r.pindefs.begin())});
    }
  }
  const std::string& Text() const { return text_; }

 private:
  // Pairs the dumped name with the address that stands for it. It does not own the rows; they must
  // outlive the dumper, as the constant tables do.
  template <class Row>
  struct Named {
    std::string name;
    const Row* rows;
  };
  template <class Row>
  static std::string NameOf(const std::vector<Named<Row>>& known, const Row* rows) {
    // A null address means that the package has no such list, which is different from a list that
    // was not found.
    if (rows == nullptr) return "";
    for (const Named<Row>& k : known) {
      // Compares addresses, not contents, so two equal lists in separate arrays keep their own
      // names. Where an address was recorded twice, the first name wins.
      if (k.rows == rows) return k.name;
    }
    // The row refers to a list that has not been dumped before it. The mark shows up as a
    // difference from the transcription.
    return "?";
  }
  void Header(const std::string& name, std::size_t size) {
    // Gives for example "[MEM Packages] 11". An empty table still gets its header, with 0.
    text_ += "[" + name + "] " + std::to_string(size) + "\n";
  }
  // The cells arrive as std::string objects, so a char pointer passed as a cell must not be null.
  void Line(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The bar goes before each cell but the first, so a row never ends with one added here.
      if (i > 0) text_ += "|";
      text_ += cells[i];
    }
    text_ += "\n";
  }

  std::string text_;
  // Pin lists and ball lists have the same entry type and share this register; the key and name
  // lists land in it too.
  std::vector<Named<const char*>> lists_;
  std::vector<Named<PinDefRow>> pindefs_;
};

// This family has no package table, so no row depends on the order here; the transcription still
// does.
void DumpCyclone3(Dumper& d) {
  d.List("ACycIII ConfigPinTexts", ACycIII::ConfigPinTexts);
  d.List("ACycIII SchemeKeys", ACycIII::SchemeKeys);
  d.Table("ACycIII ModelTable", ACycIII::ModelTable);
  d.Table("ACycIII RuleTable", ACycIII::RuleTable);
  d.List("ACycIII DbColumns", ACycIII::DbColumns);
  d.Table("ACycIII ConfigModeTable", ACycIII::ConfigModeTable);
}

void DumpSpartan6(Dumper& d) {
  d.List("XSprtnVI ConfigModeKeys", XSprtnVI::ConfigModeKeys);
  d.List("XSprtnVI ConfigPinNames", XSprtnVI::ConfigPinNames);
  d.List("XSprtnVI SkippedBanks", XSprtnVI::SkippedBanks);
  d.Table("XSprtnVI ModelTable", XSprtnVI::ModelTable);
  d.Table("XSprtnVI RuleTable", XSprtnVI::RuleTable);
  d.List("XSprtnVI DbColumns", XSprtnVI::DbColumns);
  d.Table("XSprtnVI ConfigModeTable", XSprtnVI::ConfigModeTable);
}

// The package table comes last, after both pin-definition tables and the pin lists, so that its
// cells resolve to names.
void DumpSpiFlash(Dumper& d) {
  d.List("MEM PackageKeys", MEM::PackageKeys);
  d.List("MEM PinNames", MEM::PinNames);
  d.Table("MEM RuleTable", MEM::RuleTable);
  d.Table("MEM ModelTable", MEM::ModelTable);
  d.Table("MEM PinDefTable quad", MEM::PinDefTable_quad);
  d.Table("MEM PinDefTable basic", MEM::PinDefTable_basic);
  d.List("MEM PinOrder SO8", MEM::PinOrder_SO8);
  d.List("MEM PinOrder N25Q_F4", MEM::PinOrder_N25Q_F4);
  d.List("MEM PinOrder N25Q_F6_8", MEM::PinOrder_N25Q_F6_8);
  // No package row refers to this list, so this entry is the only place where it shows in the
  // dump.
  d.List("MEM PinOrder 24-pin", MEM::PinOrder_24pin);
  d.List("MEM PinOrder N25Q_12", MEM::PinOrder_N25Q_12);
  d.List("MEM PinOrder MT25Q_12", MEM::PinOrder_MT25Q_12);
  d.List("MEM PinOrder N25Q_14_4x6", MEM::PinOrder_N25Q_14_4x6);
  d.List("MEM PinOrder 16-pin", MEM::PinOrder_16pin);
  d.List("MEM PinOrder MT25Q_SO16", MEM::PinOrder_MT25Q_SO16);
  d.List("MEM PinOrder N25Q_SO16", MEM::PinOrder_N25Q_SO16);
  d.List("MEM PinOrder EPCS_SO8", MEM::PinOrder_EPCS_SO8);
  d.List("MEM ACycIIIConfig DbColumns", MEM::ACycIIIConfig_DbColumns);
  d.Table("MEM Packages", MEM::Packages);
}

// There are 28 packages but 27 pin lists: XCL201_2_5_7 uses the list of XCL205_7_CR, and its
// package row therefore shows that name.
void DumpRegulator(Dumper& d) {
  d.Table("TOREX RuleTable", TOREX::RuleTable);
  d.List("TOREX PackageKeys", TOREX::PackageKeys);
  d.Table("TOREX ModelTable", TOREX::ModelTable);
  d.List("TOREX PinNames", TOREX::PinNames);
  d.Table("TOREX PinDefTable", TOREX::PinDefTable);
  d.List("TOREX PinOrder XCL205_7_CR", TOREX::PinOrder_XCL205_7_CR);
  d.List("TOREX PinOrder XCL208_9", TOREX::PinOrder_XCL208_9);
  d.List("TOREX PinOrder XCL213_4", TOREX::PinOrder_XCL213_4);
  d.List("TOREX PinOrder XCL101", TOREX::PinOrder_XCL101);
  d.List("TOREX PinOrder XCL62xx_M", TOREX::PinOrder_XCL62xx_M);
  d.List("TOREX PinOrder XCL6220_2_P", TOREX::PinOrder_XCL6220_2_P);
  d.List("TOREX PinOrder XCL6223_P", TOREX::PinOrder_XCL6223_P);
  d.List("TOREX PinOrder XCL6220_E", TOREX::PinOrder_XCL6220_E);
  d.List("TOREX PinOrder XCL6222_E", TOREX::PinOrder_XCL6222_E);
  d.List("TOREX PinOrder XCL6220_Q", TOREX::PinOrder_XCL6220_Q);
  d.List("TOREX PinOrder XCL6223_9", TOREX::PinOrder_XCL6223_9);
  d.List("TOREX PinOrder XCL62xx_G", TOREX::PinOrder_XCL62xx_G);
  d.List("TOREX PinOrder XCL62xx_N", TOREX::PinOrder_XCL62xx_N);
  d.List("TOREX PinOrder XCL62xx_7", TOREX::PinOrder_XCL62xx_7);
  d.List("TOREX PinOrder XCL6201_2_P", TOREX::PinOrder_XCL6201_2_P);
  d.List("TOREX PinOrder XCL6203_P", TOREX::PinOrder_XCL6203_P);
  d.List("TOREX PinOrder XCL6201_T", TOREX::PinOrder_XCL6201_T);
  d.List("TOREX PinOrder XCL6203_T", TOREX::PinOrder_XCL6203_T);
  d.List("TOREX PinOrder XCL6201_L", TOREX::PinOrder_XCL6201_L);
  d.List("TOREX PinOrder XCL62xx_D", TOREX::PinOrder_XCL62xx_D);
  d.List("TOREX PinOrder XCL6202_F", TOREX::PinOrder_XCL6202_F);
  d.List("TOREX PinOrder XCL6203_F", TOREX::PinOrder_XCL6203_F);
  d.List("TOREX PinOrder XCL6202_M", TOREX::PinOrder_XCL6202_M);
  d.List("TOREX PinOrder XCL6203_M", TOREX::PinOrder_XCL6203_M);
  d.List("TOREX PinOrder XCL6214_M", TOREX::PinOrder_XCL6214_M);
  d.List("TOREX PinOrder XCL6120_HR", TOREX::PinOrder_XCL6120_HR);
  d.List("TOREX PinOrder XCL6120_NR", TOREX::PinOrder_XCL6120_NR);
  d.Table("TOREX Packages", TOREX::Packages);
}

void DumpLvdsSerializer(Dumper& d) {
  d.List("CL PackageKeys", CL::PackageKeys);
  d.Table("CL ModelTable", CL::ModelTable);
  d.Table("CL RuleTable", CL::RuleTable);
  d.List("CL PinNames", CL::PinNames);
  d.Table("CL PinDefTable", CL::PinDefTable);
  // Ball lists have to precede the packages as well, since a package row names both its pins and
  // its balls.
  d.List("CL BallOrder VFBGA49", CL::BallOrder_VFBGA49);
  d.List("CL BallOrder FBGA64", CL::BallOrder_FBGA64);
  d.List("CL PinOrder DS90CR285_7_FBGA64_TX", CL::PinOrder_DS90CR285_7_FBGA64_TX);
  d.List("CL PinOrder DS90CR286_8_FBGA64_RX", CL::PinOrder_DS90CR286_8_FBGA64_RX);
  d.List("CL PinOrder THC63LVD_VFBGA49_TX", CL::PinOrder_THC63LVD_VFBGA49_TX);
  d.List("CL PinOrder THC63LVD_TSSOP56_TX", CL::PinOrder_THC63LVD_TSSOP56_TX);
  d.List("CL PinOrder THC63LVD_TSSOP56_RX", CL::PinOrder_THC63LVD_TSSOP56_RX);
  d.List("CL PinOrder DS90CR216_TSSOP48_TX", CL::PinOrder_DS90CR216_TSSOP48_TX);
  d.Table("CL Packages", CL::Packages);
}

// The four pin lists stand alone here; no package table of this family is dumped.
void DumpCableConnector(Dumper& d) {
  d.List("CLCN PackageKeys", CLCN::PackageKeys);
  d.Table("CLCN ModelTable", CLCN::ModelTable);
  d.Table("CLCN RuleTable", CLCN::RuleTable);
  d.List("CLCN PinNames", CLCN::PinNames);
  d.Table("CLCN PinDefTable", CLCN::PinDefTable);
  d.List("CLCN PinOrder generic", CLCN::PinOrder_generic);
  d.List("CLCN PinOrder TX_BASE", CLCN::PinOrder_TX_BASE);
  d.List("CLCN PinOrder TX_MEDIUM", CLCN::PinOrder_TX_MEDIUM);
  d.List("CLCN PinOrder TX_FULL", CLCN::PinOrder_TX_FULL);
}

}  // namespace

std::string DumpDeviceTables() {
  // A fresh object for each call, so repeated calls start from an empty text and empty registers.
  Dumper d;
  DumpCyclone3(d);
  DumpSpartan6(d);
  DumpSpiFlash(d);
  DumpRegulator(d);
  DumpLvdsSerializer(d);
  DumpCableConnector(d);
  // Text() refers to a member of the local object, but the return type is a value, so the text is
  // copied before the object goes.
  return d.Text();
}
