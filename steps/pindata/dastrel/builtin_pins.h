// The built-in pin lists of the pin assignment: regulators, SPI serial
// flashes, LVDS serializers and LVDS cable connectors get their pin names,
// package, missing pins and catalogue values from the device library.
#pragma once

#include <string>

#include "core/object.h"
#include "devices/device_table.h"

// The part workers of the four built-in families (called by the drivers). A
// part whose MODEL matches no row of the family's model table is left alone.
// The package pins a part lacks are added with the same data as the pins it
// has: name, catalogue values and stDBHIT.
void Assign_TOREX_Part(cObject* part, cUnitList* UA);
void Assign_MEM_Part(cObject* part, cUnitList* UA);
void Assign_CL_Part(cObject* part, cUnitList* UA);
void Assign_CLCN_Part(cObject* part, cUnitList* UA);

// Names on standard error, once per value written, the fitted cable
// connectors whose CLTYPE is missing or none of the configurations: the
// generic list names their pins LVDS+ and LVDS- only, so no connector rule
// judges them, and without a word the user would read that as all OK.
void WarnOfConnectorsWithoutType(cObjectList* OL);

// The part gets stDBHIT "OK" and PACKAGE; each Pin unit whose PIN is a number
// from 1 to the list's length is named from the list and marked stDBHIT.
void _PinOrder2Name(cObject* part, const PinOrder& names, const std::string& package);
// The same for a ball-grid package: a Pin unit whose PIN equals ball i
// exactly gets name i.
void _BallOrder2Name(cObject* part, const BallOrder& balls, const PinOrder& names,
                     const std::string& package);
// Appends to UA a new Pin unit, named from the list and marked "NonConnect",
// for every pin number (or ball) of the package that the part lacks. A pin
// number counts as there when a pin reads as it the way _PinOrder2Name
// reads it ("08" is pin 8).
void _PinOrderAddMissing(cObject* part, cUnitList* UA, const PinOrder& names);
void _BallOrderAddMissing(cObject* part, cUnitList* UA, const BallOrder& balls,
                          const PinOrder& names);
// Every Pin unit of the list gets IO, SIG, LOGIC, VOLT and SETUMEI from each
// table row of its NAME, in table order (so the last such row wins).
void _PinDef2Pins(cUnitList* units, const PinDefTable& table);
