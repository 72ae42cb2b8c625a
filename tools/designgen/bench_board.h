// The benchmark board: a realistic board project of any size, built from
// Camera Link channels like the sample board's, so that every step of a run
// has real work on it (converters, pin assignment, path searches, device
// judging, whole-design checks and pages).
#pragma once

#include <string>

// What a written benchmark board holds.
struct BenchBoardSize {
  int parts = 0;
  int channels = 0;
  int pins = 0;  // pins on nets in the netlist
  int nets = 0;
};

// The parts of one channel; a board has at least one channel, so a smaller
// request gives a board of one channel.
int BenchChannelParts();

// Writes into `folder` (ending with "/") a project of `parts` parts: board.prj,
// board.net, board_bom.csv, cable.txt, lib/board_lib.txt and user_device.db.
// The board has the sample's 5 V input jack, declared as a supply in the
// board library and completed from the sample's user device database, and as
// many channels as fit, each with its own XC6220 regulators (3.3 V, 1.2 V,
// 2.5 V), a Spartan-6 transmitter FPGA and a Cyclone III receiver FPGA (the
// full-pin models of the device databases) with their SPI configuration
// flashes and JTAG headers, an LVDS serializer to a Camera Link connector, a
// cable back into a second connector and a deserializer, pull-ups and
// pull-downs on the configuration and flash select pins, series resistors on
// the received data, a decoupling capacitor on every supply pin and test
// points on the rails and status lines. Bulk capacitors make up the rest of
// the count. False when a file cannot be written (`error` says which).
bool WriteBenchmarkBoard(const std::string& folder, int parts, BenchBoardSize* size, std::string& error);
