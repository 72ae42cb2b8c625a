// The seal line that ends every list file. It names the file as it was
// saved (the step's prefix and the file's own name), counts the lines before
// it, holds a checksum of those lines and one checksum of the whole save,
// the same in all the files saved together. A file cut at a line end, edited
// by hand, or copied in from another save, another step or another of the
// seven files then no longer matches, and the step refuses it by name
// instead of reading it as whole. The seal depends on nothing but the
// content, so a re-run writes the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct cListSeal {
  std::string name;   // the file's name as saved, such as "judge_UnitList.txt"
  size_t lines = 0;   // the lines before the seal
  uint32_t sum = 0;   // the checksum of those lines
  uint32_t save = 0;  // the checksum of the save the file belongs to
};

// CRC32C of `n` bytes, continued from `sum` (0 to start): the same as one
// sum over the bytes of both calls one after the other. Uses the processor's
// CRC32 instruction where it has one.
uint32_t ListSum(uint32_t sum, const char* p, size_t n);
// The same from tables alone, as a processor without the instruction sums:
// a stage written on one machine must read on another.
uint32_t ListSumTable(uint32_t sum, const char* p, size_t n);

// The checksum of a file's lines as a reader takes them: a reader takes
// CR LF for a line end too, so a stage whose line ends were turned into
// CR LF on the way still matches the sum its writer took. Nothing the
// writers put in a line ends in CR.
uint32_t ListLinesSum(const char* p, size_t n);

// The number of "\n" in the bytes.
size_t CountLineEnds(const char* p, size_t n);

// The save checksum of files saved together, from their line counts and
// sums in the order of the save.
uint32_t ListSaveSum(const cListSeal* seals, size_t n);

// The seal's line, its line end included.
std::string ListSealLine(const cListSeal& seal);

// The name of a file saved on its own, as its seal holds it: the text of the
// stored (CP932) path after its last "/" or "\" separator; the second byte
// of a double-byte character is none. A stage's files are named by their
// prefix and kind instead, as they were written.
std::string ListFileName(const std::string& path);

// Checks the whole bytes of a list file against the seal on its last line
// and against `name`, the name it is read under. A line that ends in a lone
// CR is refused whatever the seal says. Returns "" when the file is
// whole, with its seal in `seal` and the size of the text before the seal in
// `body`; otherwise what is wrong, as words to follow the file's path in a
// message.
std::string CheckListSeal(const char* p, size_t n, const std::string& name, cListSeal& seal, size_t& body);
