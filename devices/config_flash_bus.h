// The bus between an FPGA and its SPI configuration flash: which function of
// an FPGA pin pairs with which role of a flash pin, for both FPGA families.
// The device judging reads it from either end of a line.
#pragma once

#include <string>

#include "devices/device_table.h"
#include "devices/spi_flash_tables.h"

namespace CfgBus {

enum class Fpga { None, CycloneIII, Spartan6 };

// The FPGA family whose model table takes the model, if either.
Fpga FpgaOf(const std::string& model);

// The pin unit keys that may hold a pin's configuration function, in the
// order they are asked: the Cyclone III database has a column of its own for
// it and names the dual-purpose pins by it too (its judge finds nCSO, DCLK
// and ASDO by their names), the Spartan-6 database writes it into the name.
const TextList& FunctionKeys(Fpga fpga);

// The role of the flash pin that an FPGA pin of this configuration function
// drives or reads; None for every other function, and for no FPGA.
MEM::PinRole PartnerOf(Fpga fpga, const std::string& function);

}  // namespace CfgBus
