// The lines between an FPGA and its configuration flash, judged from either
// end by the roles of the pins they join as well as by their path words: the
// device tables give a single-I/O flash's SI and SO both as "IO", and its
// clock and select both as inputs, so the words alone take a swapped pair,
// or a line on both pins, for the right wiring.
#pragma once

#include <string>
#include <vector>

#include "core/unit.h"
#include "core/unit_list.h"
#include "devices/device_table.h"
#include "devices/spi_flash_tables.h"
#include "steps/judge/velmora/path_ends.h"

// The flash pin that the far end of an FPGA's configuration line must be:
// a kind of flash and a role on it. No kind: the line has no flash.
struct FlashPin {
  MEM::FlashKind kind = MEM::FlashKind::None;
  MEM::PinRole role = MEM::PinRole::None;
};

// How the far ends of a line stand to the role its rule asks for, the ends
// off the bus (on parts that are no flash, or no FPGA) aside.
enum class LineRoles {
  None,     // no end on the bus: the words alone decide
  Right,    // ends of the right role, none of another
  Unknown,  // ends whose role is not known (a part not fitted, a pin that
            // no table names), none of either known role
  Other,    // an end on a pin of another role
};

struct LineCheck {
  LineRoles roles = LineRoles::None;
  // The far pin of the first end of another role, or else of unknown role.
  const cUnit* shown_pin = nullptr;
};

// From the FPGA: each end on a configuration flash must be `want`; a flash
// of the other kind has no pin of the right role.
LineCheck FlashEndsOfLine(const std::vector<PinPathEnd>& ends, const FlashPin& want);

// From the flash pin of role `role`: each end on an FPGA of the two
// families must be the pin whose configuration function pairs with it.
LineCheck FpgaEndsOfLine(const std::vector<PinPathEnd>& ends, MEM::PinRole role);

// The record of a line's rule: an end of another role makes it NG, naming
// that pin, whatever the words say; otherwise the words decide, and a line
// whose only ends on the bus are of unknown role says so after the verdict.
void AppendLineCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                     const PinTerms& t, const LineCheck& check, const std::string& expected,
                     const std::string& target);
