// The benchmark board writer. A channel is the sample board's Camera Link
// loop grown to a full board's detail: 28 data bits each way, every supply
// pin tied and decoupled, JTAG headers, series resistors and test points. The
// pin numbers follow the device databases and built-in pin lists the checks
// read, so the pin assignment names every connected pin.
#include "tools/designgen/bench_board.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/whole_files.h"
#include "tools/sqldb/sql_build.h"

namespace {

// The project's symbol: every key starts with it.
constexpr char kSymbol[] = "BB";
constexpr char kGnd[] = "GND";
constexpr char kSupply[] = "+5V";

struct PartKind {
  const char* prefix;  // designator letters
  const char* package;
  const char* model;
  const char* value;
  const char* maker;
};

const PartKind kJack = {"J", "DCJACK", "PJ-102A", "5V IN", "HOSIDEN"};
const PartKind kReg33 = {"IC", "SOT-25", "XC6220B331MR", "3.3V", "TOREX"};
const PartKind kReg12 = {"IC", "SOT-25", "XC6220B121MR", "1.2V", "TOREX"};
const PartKind kReg25 = {"IC", "SOT-25", "XC6220B251MR", "2.5V", "TOREX"};
const PartKind kSpartan = {"IC", "TQFP144", "XC6SLX4-2TQG144C", "", "XILINX"};
const PartKind kCyclone = {"IC", "EQFP144", "EP3C16E144C8N", "", "ALTERA"};
const PartKind kSpartanFlash = {"IC", "SO8", "N25Q032A13ESE40F", "32Mbit", "MICRON"};
const PartKind kCycloneFlash = {"IC", "SO8", "M25P16-VMN6TP", "16Mbit", "MICRON"};
const PartKind kSerializer = {"IC", "TSSOP56", "DS90CR285MTD", "", "TI"};
const PartKind kDeserializer = {"IC", "TSSOP56", "THC63LVDF84B", "", "THINE"};
const PartKind kTxConnector = {"J", "MDR26", "10226-1210VE", "", "3M"};
const PartKind kRxConnector = {"J", "MDR26", "HDR-EC26LFDT-SL", "", "HIROSE"};
const PartKind kJtagHeader = {"CN", "PH6", "B6B-PH-K-S", "JTAG", "JST"};
const PartKind kCap100n = {"C", "C1005", "GRM155R71C104KA88", "0.1uF", "MURATA"};
const PartKind kCap1u = {"C", "C1005", "GRM155R61A105KE15", "1uF", "MURATA"};
const PartKind kCap10u = {"C", "C2012", "GRM21BR61A106KE19", "10uF", "MURATA"};
const PartKind kR10k = {"R", "R1005", "RK73H1ETTP1002F", "10k", "KOA"};
const PartKind kR4k7 = {"R", "R1005", "RK73H1ETTP4701F", "4.7k", "KOA"};
const PartKind kR1k = {"R", "R1005", "RK73H1ETTP1001F", "1k", "KOA"};
const PartKind kR330 = {"R", "R1005", "RK73H1ETTP3300F", "330", "KOA"};
const PartKind kR100 = {"R", "R1005", "RK73H1ETTP1000F", "100", "KOA"};
const PartKind kR33 = {"R", "R1005", "RK73H1ETTP33R0F", "33", "KOA"};
const PartKind kR25 = {"R", "R1005", "RK73H1ETTP25R0F", "25", "KOA"};
const PartKind kTestPoint = {"TP", "TP10", "ST-2-1", "", "MAC8"};

// The FPGAs' pins by kind, from their packages' pinouts (data/pinouts/): the
// board ties every ground and supply pin, as a real board does, and takes
// its data bits from user I/O pins only. Each I/O supply pin has its own
// decoupling capacitor; the core, auxiliary and PLL supply pins of one rail
// share one.
const int kSpartanGnd[] = {3, 13, 25, 49, 54, 68, 77, 91, 96, 108, 113, 130, 136};
const int kSpartanVcco[] = {4, 18, 31, 42, 63, 76, 86, 103, 122, 125, 135};
const int kSpartanVccaux[] = {20, 36, 53, 90, 129};
const int kSpartanVccint[] = {19, 28, 52, 89, 128};
const int kSpartanData[] = {1,  2,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17,
                            21, 22, 23, 24, 26, 27, 29, 30, 32, 33, 34, 35, 40, 41};
const int kCycloneGnd[] = {19, 27, 41, 48, 57, 63, 82, 95, 118, 123, 131, 140, 2, 36, 74, 108};  // GND, GNDA
const int kCycloneVccio[] = {17, 26, 40, 47, 56, 62, 81, 93, 117, 122, 130, 139};
const int kCyclone12[] = {5, 29, 34, 38, 45, 70, 78, 84, 102, 116, 124, 138, 1, 37, 73, 109};  // VCCINT, VCCD_PLL
const int kCycloneVcca[] = {3, 35, 75, 107};
const int kCycloneUnusedClocks[] = {22, 88, 89, 90, 91};  // CLK0, CLK7-CLK4
const int kCycloneData[] = {24, 25, 28, 30, 31, 32, 33, 39, 42, 43, 44, 46, 49, 50,
                            51, 52, 53, 54, 55, 58, 59, 60, 61, 64, 65, 66, 67, 68};

// The serializer's 28 TTL inputs and the deserializer's 28 TTL outputs.
const int kTxIn[] = {2,  3,  4,  6,  7,  8,  10, 11, 12, 14, 15, 16, 18, 19,
                     20, 22, 23, 24, 25, 27, 28, 30, 50, 51, 52, 54, 55, 56};
const int kRxOut[] = {1,  2,  3,  5,  6,  7,  27, 29, 30, 32, 33, 34, 35, 37,
                      38, 39, 41, 42, 43, 45, 46, 47, 49, 50, 51, 53, 54, 55};
constexpr int kBits = 28;
static_assert(std::size(kSpartanData) == kBits && std::size(kCycloneData) == kBits);

// The connector pins of the base configuration's four data pairs and clock
// pair, N then P, and the serializer outputs and deserializer inputs on them.
const int kCablePins[] = {2, 15, 3, 16, 4, 17, 5, 18, 6, 19};
const int kSerializerOut[] = {48, 47, 46, 45, 42, 41, 40, 39, 38, 37};
const int kDeserializerIn[] = {9, 10, 11, 12, 15, 16, 17, 18, 19, 20};

class Board {
 public:
  // A new part of the kind, with the next number of its designator letters.
  std::string Add(const PartKind& kind) {
    std::string ref = kind.prefix + std::to_string(++numbers_[kind.prefix]);
    parts_.push_back({ref, &kind});
    return ref;
  }

  void Connect(const std::string& net, const std::string& ref, int pin) {
    const std::string token = ref + "." + std::to_string(pin);
    // A pin on two nets would make two units of one key; the generator's
    // tables must never ask for it.
    if (!pins_.insert(token).second) {
      platform::ConsoleErr("tarvex_gendesign: pin " + token + " placed twice\n");
      std::abort();
    }
    auto [it, added] = net_index_.try_emplace(net, nets_.size());
    if (added) nets_.push_back({net, {}});
    nets_[it->second].second.push_back(token);
  }

  // Nets between two parts: each net joins a pin of `a` and a pin of `z`.
  struct Link {
    std::string net;
    int a_pin, z_pin;
  };
  void Wire(const std::string& a, const std::string& z, std::initializer_list<Link> links) {
    for (const Link& l : links) {
      Connect(l.net, a, l.a_pin);
      Connect(l.net, z, l.z_pin);
    }
  }

  // A decoupling capacitor beside a supply pin.
  void Decoupled(const std::string& rail, const std::string& ref, int pin) {
    Connect(rail, ref, pin);
    Across(kCap100n, rail, kGnd);
  }

  // Supply pins on one rail that share a decoupling capacitor.
  template <size_t N>
  void SharedDecoupling(const std::string& rail, const std::string& ref, const int (&pins)[N]) {
    for (int p : pins) Connect(rail, ref, p);
    Across(kCap100n, rail, kGnd);
  }

  // A two-pin part from net `a` (pin 1) to net `b` (pin 2).
  std::string Across(const PartKind& kind, const std::string& a, const std::string& b) {
    std::string ref = Add(kind);
    Connect(a, ref, 1);
    Connect(b, ref, 2);
    return ref;
  }

  void TestPoint(const std::string& net) { Connect(net, Add(kTestPoint), 1); }

  int PartCount() const { return static_cast<int>(parts_.size()); }
  int PinCount() const { return static_cast<int>(pins_.size()); }
  int NetCount() const { return static_cast<int>(nets_.size()); }

  std::string Netlist(const std::string& title) const {
    std::string out = title + "\n$PACKAGES\n";
    for (const auto& [ref, kind] : parts_) out += std::string(kind->package) + "!" + kind->model + "; " + ref + "\n";
    out += "$NETS\n";
    // Long nets go on over several lines, as the design tools write them.
    for (const auto& [name, pins] : nets_) {
      out += name + ";";
      for (size_t i = 0; i < pins.size(); ++i) {
        out += " " + pins[i];
        if (i + 1 < pins.size() && i % 12 == 11) out += ",\n";
      }
      out += "\n";
    }
    return out + "$END\n";
  }

  std::string Bom() const {
    std::string out = "Ref,Value,Model,Maker,Imp\n";
    for (const auto& [ref, kind] : parts_)
      out += ref + "," + kind->value + "," + kind->model + "," + kind->maker + ",1\n";
    return out;
  }

 private:
  std::vector<std::pair<std::string, const PartKind*>> parts_;
  std::vector<std::pair<std::string, std::vector<std::string>>> nets_;
  std::unordered_map<std::string, size_t> net_index_;
  std::unordered_map<std::string, int> numbers_;
  std::unordered_set<std::string> pins_;
};

// An SPI flash's own pins (1 S#, 3 W#, 4 VSS, 7 HOLD#, 8 VCC): protection and
// hold off, the supply decoupled and the select pulled up.
void FlashPins(Board& b, const std::string& flash, const std::string& rail, const std::string& select) {
  b.Across(kR10k, rail, select);
  b.Connect(rail, flash, 3);
  b.Connect(rail, flash, 7);
  b.Decoupled(rail, flash, 8);
  b.Connect(kGnd, flash, 4);
}

// A JTAG header (1 VCC, 2 GND, 3 TCK, 4 TDO, 5 TDI, 6 TMS) on the FPGA's
// pins, with TDI and TMS pulled up. `net` names the nets of the FPGA.
template <class NetName>
void JtagHeader(Board& b, const std::string& fpga, const std::string& rail, const NetName& net, int tck, int tdo,
                int tdi, int tms) {
  const std::string header = b.Add(kJtagHeader);
  b.Connect(rail, header, 1);
  b.Connect(kGnd, header, 2);
  b.Wire(fpga, header, {{net("TCK"), tck, 3}, {net("TDO"), tdo, 4}, {net("TDI"), tdi, 5}, {net("TMS"), tms, 6}});
  b.Across(kR10k, rail, net("TDI"));
  b.Across(kR10k, rail, net("TMS"));
}

// One Camera Link channel: its regulators, the transmitting Spartan-6 side,
// the cable's two connectors and the receiving Cyclone III side. Returns the
// cable's wires as pairs of pin keys.
std::vector<std::pair<std::string, std::string>> AddChannel(Board& b, int k) {
  const std::string ch = "CH" + std::to_string(k);
  const std::string v33 = "+3V3_" + ch, v12 = "+1V2_" + ch, v25 = "+2V5_" + ch;
  auto net = [&](const std::string& name) { return ch + "_" + name; };

  // Regulators: 3.3 V from the input, 1.2 V and 2.5 V from 3.3 V. Pin 1 VIN,
  // 2 VSS, 3 CE, 5 VOUT; pin 4 is not connected.
  auto regulator = [&](const PartKind& kind, const std::string& in, const std::string& out) {
    std::string ic = b.Add(kind);
    b.Connect(in, ic, 1);
    b.Connect(kGnd, ic, 2);
    b.Connect(in, ic, 3);
    b.Connect(out, ic, 5);
    b.Across(kCap1u, in, kGnd);
    b.Across(kCap1u, out, kGnd);
  };
  regulator(kReg33, kSupply, v33);
  regulator(kReg12, v33, v12);
  regulator(kReg25, v33, v25);

  // The transmitting side: a Spartan-6 in master serial mode from its SPI
  // flash, driving a serializer onto the transmitting connector.
  const std::string fpga_s = b.Add(kSpartan);
  const std::string flash_s = b.Add(kSpartanFlash);
  const std::string ser = b.Add(kSerializer);
  const std::string tx = b.Add(kTxConnector);
  for (int p : kSpartanGnd) b.Connect(kGnd, fpga_s, p);
  b.Connect(kGnd, fpga_s, 73);   // SUSPEND held low
  b.Connect(kGnd, fpga_s, 144);  // HSWAPEN low: pull-ups during configuration
  for (int p : kSpartanVcco) b.Decoupled(v33, fpga_s, p);
  b.SharedDecoupling(v33, fpga_s, kSpartanVccaux);
  b.SharedDecoupling(v12, fpga_s, kSpartanVccint);
  const std::pair<const char*, int> pulled_up_s[] = {{"PROGRAM_B", 37}, {"INIT_B", 39}};
  for (const auto& [name, pin] : pulled_up_s) {
    b.Connect(net(name), fpga_s, pin);
    b.Across(kR4k7, v33, net(name));
  }
  b.Connect(net("DONE"), fpga_s, 71);
  b.Across(kR330, v33, net("DONE"));
  b.TestPoint(net("DONE"));
  b.Connect(net("M1"), fpga_s, 60);
  b.Across(kR10k, net("M1"), kGnd);
  b.Connect(net("M0"), fpga_s, 69);
  b.Across(kR10k, v33, net("M0"));
  // The flash: 1 S#, 2 DQ1, 5 DQ0, 6 C.
  b.Wire(fpga_s, flash_s, {{net("CSO_B"), 38, 1}, {net("DIN"), 65, 2}, {net("MOSI"), 64, 5}, {net("CCLK"), 70, 6}});
  FlashPins(b, flash_s, v33, net("CSO_B"));
  JtagHeader(
      b, fpga_s, v33, [&](const char* pin) { return net(std::string(pin) + "_S"); }, 109, 106, 110, 107);
  // 28 data bits and the clock into the serializer.
  for (int i = 0; i < kBits; ++i) {
    const std::string n = net("TX_D" + std::to_string(i));
    b.Connect(n, fpga_s, kSpartanData[i]);
    b.Connect(n, ser, kTxIn[i]);
  }
  b.Wire(fpga_s, ser, {{net("TX_CLK"), 55, 31}});
  for (int p : {1, 9, 17, 26, 34, 44}) b.Decoupled(v33, ser, p);
  b.Connect(v33, ser, 32);  // power-down held high
  for (int p : {5, 13, 21, 29, 53, 33, 35, 36, 43, 49}) b.Connect(kGnd, ser, p);
  for (int i = 0; i < 10; ++i) {
    const std::string n = net("TXL" + std::to_string(i));
    b.Connect(n, ser, kSerializerOut[i]);
    b.Connect(n, tx, kCablePins[i]);
  }
  // Camera control from the cable and the serial line with its terminator.
  b.Wire(fpga_s, tx, {{net("CC1N"), 97, 9}, {net("CC1P"), 98, 22}, {net("SERTCP"), 100, 7}, {net("SERTCN"), 99, 20}});
  b.Across(kR100, net("SERTCP"), net("SERTCN"));
  for (int p : {1, 13, 14, 26}) b.Connect(kGnd, tx, p);

  // The receiving side: the cable's far connector, a deserializer and a
  // Cyclone III in active serial mode from its SPI flash.
  const std::string rx = b.Add(kRxConnector);
  const std::string des = b.Add(kDeserializer);
  const std::string fpga_c = b.Add(kCyclone);
  const std::string flash_c = b.Add(kCycloneFlash);
  for (int p : {1, 13, 14, 26}) b.Connect(kGnd, rx, p);
  for (int i = 0; i < 10; ++i) {
    const std::string n = net("RXL" + std::to_string(i));
    b.Connect(n, rx, kCablePins[i]);
    b.Connect(n, des, kDeserializerIn[i]);
  }
  for (int p : {13, 23, 31, 40, 48, 56}) b.Decoupled(v33, des, p);
  b.Connect(v33, des, 25);  // power-down held high
  for (int p : {4, 28, 36, 44, 52, 8, 14, 21, 22, 24}) b.Connect(kGnd, des, p);
  // 28 data bits and the clock through series resistors into the FPGA.
  for (int i = 0; i <= kBits; ++i) {
    const std::string bit = i < kBits ? "D" + std::to_string(i) : std::string("CLK");
    const std::string near = net("RXS_" + bit), far = net("RX_" + bit);
    b.Connect(near, des, i < kBits ? kRxOut[i] : 26);
    b.Across(kR33, near, far);
    b.Connect(far, fpga_c, i < kBits ? kCycloneData[i] : 23);
  }
  for (int p : kCycloneGnd) b.Connect(kGnd, fpga_c, p);
  for (int p : {94, 97}) b.Connect(kGnd, fpga_c, p);  // MSEL0; MSEL2 and MSEL3 share 97
  // The dedicated clock inputs the board leaves unused go to ground, as the
  // vendor advises: 23 takes the received clock, 24 and 25 data bits.
  for (int p : kCycloneUnusedClocks) b.Connect(kGnd, fpga_c, p);
  b.Connect(kGnd, fpga_c, 21);                        // nCE
  b.Connect(v25, fpga_c, 96);                         // MSEL1
  for (int p : kCycloneVccio) b.Decoupled(v33, fpga_c, p);
  b.SharedDecoupling(v12, fpga_c, kCyclone12);
  b.SharedDecoupling(v25, fpga_c, kCycloneVcca);
  const std::pair<const char*, int> pulled_up_c[] = {{"nSTATUS", 9}, {"CONF_DONE", 92}, {"nCONFIG", 14}};
  for (const auto& [name, pin] : pulled_up_c) {
    b.Connect(net(name), fpga_c, pin);
    b.Across(kR10k, v33, net(name));
  }
  b.TestPoint(net("CONF_DONE"));
  // The flash: 1 S#, 2 Q, 5 D, 6 C; its data output reaches DATA0 through a
  // damping resistor.
  b.Wire(fpga_c, flash_c, {{net("nCSO"), 8, 1}, {net("ASDO"), 6, 5}, {net("DCLK"), 12, 6}});
  b.Connect(net("DATA0"), fpga_c, 13);
  b.Connect(net("FLASH_SO"), flash_c, 2);
  b.Across(kR25, net("DATA0"), net("FLASH_SO"));
  FlashPins(b, flash_c, v33, net("nCSO"));
  JtagHeader(
      b, fpga_c, v33, [&](const char* pin) { return net(std::string(pin) + "_C"); }, 16, 20, 15, 18);
  b.Across(kR1k, net("TCK_C"), kGnd);

  for (const std::string& rail : {v33, v12, v25}) b.TestPoint(rail);

  std::vector<std::pair<std::string, std::string>> cable;
  const std::string sym = std::string(kSymbol) + ".";
  for (int p : kCablePins) cable.push_back({sym + tx + "." + std::to_string(p), sym + rx + "." + std::to_string(p)});
  return cable;
}

// The board-level parts: the input jack (5 V on pin 1, ground on pin 2; pin 3,
// the switch terminal, left open) and its bulk capacitor.
void AddInput(Board& b) {
  const std::string jack = b.Add(kJack);
  b.Connect(kSupply, jack, 1);
  b.Connect(kGnd, jack, 2);
  b.Across(kCap10u, kSupply, kGnd);
}

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
  platform::OutFile out;
  if (out.Open(path, false) && out.Write(text.data(), text.size()) && out.Close()) return true;
  error = "cannot write " + platform::ForDisplay(path);
  return false;
}

std::string ProjectFile(int parts, int channels) {
  return "[#] Benchmark board of " + std::to_string(parts) + " parts in " + std::to_string(channels) +
         " Camera Link channels; written by tarvex_gendesign.\n"
         "[+]FTYPE:NET,FILEPATH:board.net,SYMBOL:" +
         kSymbol +
         ",;\n"
         "[+]FTYPE:BOM,FILEPATH:board_bom.csv,SYMBOL:" +
         kSymbol +
         ",;\n"
         "[+]FTYPE:ETC,FILEPATH:cable.txt,;\n"
         "[+]FTYPE:ETC,FILEPATH:lib\\board_lib.txt,;\n"
         "[+]FTYPE:DB,FILEPATH:user_device.db,;\n"
         "[$]SetBOMRowStart:1,SetBOMColRef:0,SetBOMColVal:1,SetBOMColModel:2,SetBOMColMaker:3,"
         "SetBOMColImp:4,;\n"
         "[$]ResultPath:result\\,ResultType:HTML,ResultName:Benchmark board,;\n"
         "[$]TermRType:R,TermSig:GND,TermValue:0,;\n";
}

// The board library: the FPGAs' configuration modes and the connectors'
// configuration by model, and the input jack's pins as the supply.
std::string LibraryFile() {
  const std::string jack = std::string(kSymbol) + ".J1.";
  return std::string("[#] Benchmark board library.\n") + "[>][sFilter]TYPE:Ref,MODEL:" + kCyclone.model +
         ",;[sAddTo]ACycIII_ConfigMode:AS,;\n" + "[>][sFilter]TYPE:Ref,MODEL:" + kSpartan.model +
         ",;[sAddTo]XSprtnVI_ConfigMode:MasterSerial,XSprtnVI_ConfigMode_description:Master serial SPI,;\n" +
         "[>][sFilter]TYPE:Ref,MODEL:HDR-EC26*,;[sAddTo]CLTYPE:TX_BASE,;\n" +
         "[>][sFilter]TYPE:Ref,MODEL:10226*,;[sAddTo]CLTYPE:TX_BASE,;\n" + "[>][sFilter]KEY:" + jack +
         "1,;[sAddTo]jIO:Out,jSIG:POW,jLOGIC:H,jVOLT:5.0V,;\n" + "[>][sFilter]KEY:" + jack +
         "2,;[sAddTo]jIO:Out,jSIG:POW,jLOGIC:L,jVOLT:GND,;\n" + "[>][sFilter]KEY:" + jack +
         "3,;[sAddTo]jIO:Out,jSIG:POW,jLOGIC:L,jVOLT:GND,;\n";
}

}  // namespace

int BenchChannelParts() {
  static const int parts = [] {
    Board b;
    AddChannel(b, 1);
    return b.PartCount();
  }();
  return parts;
}

bool WriteBenchmarkBoard(const std::string& folder, int parts, BenchBoardSize* size, std::string& error) {
  Board b;
  AddInput(b);
  const int board_level = b.PartCount();
  const int channels = std::max(1, (parts - board_level) / BenchChannelParts());
  std::string cable = "[#] The Camera Link cables: each channel's transmitting connector to its receiving one.\n";
  for (int k = 1; k <= channels; ++k)
    for (const auto& [a, z] : AddChannel(b, k)) cable += "[&]KeyA:" + a + ",KeyB:" + z + ",;\n";
  // Bulk capacitors on the channels' 3.3 V rails make up the count.
  for (int k = 0; b.PartCount() < parts; ++k) b.Across(kCap10u, "+3V3_CH" + std::to_string(k % channels + 1), kGnd);

  const std::string title = "Benchmark board: " + std::to_string(channels) + " Camera Link channels.";
  std::string os_db;
  if (!platform::MakeDir(folder) || !platform::MakeDir(folder + "lib")) {
    error = "cannot create " + platform::ForDisplay(folder);
    return false;
  }
  if (!WriteText(folder + "board.prj", ProjectFile(b.PartCount(), channels), error) ||
      !WriteText(folder + "board.net", b.Netlist(title), error) ||
      !WriteText(folder + "board_bom.csv", b.Bom(), error) || !WriteText(folder + "cable.txt", cable, error) ||
      !WriteText(folder + "lib/board_lib.txt", LibraryFile(), error))
    return false;
  // The input jack is the sample board's, and so is its user device database.
  const std::string sql_path = std::string(TARVEX_SOURCE_DIR) + "/examples/user_device.sql";
  std::string sql;
  if (!platform::ReadFile(sql_path, sql)) {
    error = "cannot read " + sql_path;
    return false;
  }
  if (!platform::OsPath(folder + "user_device.db", os_db) || !BuildSqliteDb(os_db, sql, error)) {
    error = "cannot write " + platform::ForDisplay(folder) + "user_device.db: " + error;
    return false;
  }
  if (size) *size = {b.PartCount(), channels, b.PinCount(), b.NetCount()};
  return true;
}
