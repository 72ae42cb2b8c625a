// The pairs of the configuration bus, as constant rows of each FPGA family.
#include "devices/config_flash_bus.h"

#include "core/keys.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"

namespace CfgBus {
namespace {

struct PartnerRow {
  const char* function;
  MEM::PinRole role;
};

// The active serial scheme: DCLK clocks the flash, nCSO selects it, ASDO
// sends it commands and DATA0 reads what it sends back.
constexpr PartnerRow kCycloneIII[] = {
    {ACycIII::CFG_DCLK, MEM::PinRole::Clock},
    {ACycIII::CFG_FLASH_nCE_nCSO, MEM::PinRole::Select},
    {ACycIII::CFG_DATA1_ASDO, MEM::PinRole::DataIn},
    {ACycIII::CFG_DATA0, MEM::PinRole::DataOut},
};

// The master serial (SPI) mode, by the pins' full database names.
constexpr PartnerRow kSpartan6[] = {
    {XSprtnVI::PIN_CCLK, MEM::PinRole::Clock},
    {XSprtnVI::PIN_CSO_B, MEM::PinRole::Select},
    {XSprtnVI::PIN_MOSI, MEM::PinRole::DataIn},
    {XSprtnVI::PIN_DIN, MEM::PinRole::DataOut},
};

template <std::size_t N>
MEM::PinRole Find(const PartnerRow (&rows)[N], const std::string& function) {
  for (const PartnerRow& r : rows)
    if (function == r.function) return r.role;
  return MEM::PinRole::None;
}

}  // namespace

Fpga FpgaOf(const std::string& model) {
  std::string key;
  if (ModelMatch(key, ACycIII::ModelTable, model)) return Fpga::CycloneIII;
  if (ModelMatch(key, XSprtnVI::ModelTable, model)) return Fpga::Spartan6;
  return Fpga::None;
}

const TextList& FunctionKeys(Fpga fpga) {
  static constexpr const char* kCycloneIIIKeys[] = {CFG_FUNC, NAME};
  static constexpr const char* kSpartan6Keys[] = {NAME};
  static constexpr TextList kCycloneIII{kCycloneIIIKeys};
  static constexpr TextList kSpartan6{kSpartan6Keys};
  return fpga == Fpga::CycloneIII ? kCycloneIII : kSpartan6;
}

MEM::PinRole PartnerOf(Fpga fpga, const std::string& function) {
  switch (fpga) {
    case Fpga::CycloneIII:
      return Find(kCycloneIII, function);
    case Fpga::Spartan6:
      return Find(kSpartan6, function);
    case Fpga::None:
      break;
  }
  return MEM::PinRole::None;
}

}  // namespace CfgBus
