// The seal of the list files: its checksum, its line and its check. A load
// and a save each pass over every byte once more for it, so the sum runs on
// the processor's CRC32 instruction and the line count sixteen bytes at a
// time.
#include "core/list_seal.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <nmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/platform.h"

namespace {

constexpr uint32_t kPolynomial = 0x82F63B78;  // CRC32C, bits reversed

// Eight tables: the table sum takes eight bytes a step.
struct SumTables {
  std::array<std::array<uint32_t, 256>, 8> t{};
  SumTables() {
    for (uint32_t b = 0; b < 256; ++b) {
      uint32_t c = b;
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ ((c & 1) ? kPolynomial : 0);
      t[0][b] = c;
    }
    for (uint32_t b = 0; b < 256; ++b)
      for (int k = 1; k < 8; ++k) t[k][b] = (t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF];
  }
};

const SumTables& Tables() {
  static const SumTables tables;
  return tables;
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) uint32_t SumByInstruction(uint32_t sum, const char* p, size_t n) {
  uint32_t c = ~sum;
  while (n > 0 && (reinterpret_cast<uintptr_t>(p) & 7) != 0) {
    c = _mm_crc32_u8(c, static_cast<unsigned char>(*p++));
    --n;
  }
  uint64_t c64 = c;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t word;
    memcpy(&word, p, 8);
    c64 = _mm_crc32_u64(c64, word);
  }
  c = static_cast<uint32_t>(c64);
  for (; n > 0; --n) c = _mm_crc32_u8(c, static_cast<unsigned char>(*p++));
  return ~c;
}

bool HasInstruction() {
  unsigned a, b, c, d;
  return __get_cpuid(1, &a, &b, &c, &d) && (c & bit_SSE4_2) != 0;
}
#endif

void PutDecimal(std::string& out, size_t n) {
  char digits[24];
  int k = 0;
  do {
    digits[k++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  while (k) out += digits[--k];
}

void PutHex(std::string& out, uint32_t v) {
  static const char kHex[] = "0123456789abcdef";
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xF];
}

bool ReadDecimal(const char*& p, const char* end, size_t& n) {
  const char* start = p;
  n = 0;
  for (; p < end && *p >= '0' && *p <= '9' && p - start < 18; ++p) n = n * 10 + static_cast<size_t>(*p - '0');
  return p > start && (p == end || *p < '0' || *p > '9');
}

bool ReadHex(const char*& p, const char* end, uint32_t& v) {
  v = 0;
  for (int k = 0; k < 8; ++k, ++p) {
    if (p == end) return false;
    const char c = *p;
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    v = (v << 4) | static_cast<uint32_t>(digit);
  }
  return true;
}

bool Take(const char*& p, const char* end, const char* word) {
  const size_t n = strlen(word);
  if (static_cast<size_t>(end - p) < n || memcmp(p, word, n) != 0) return false;
  p += n;
  return true;
}

constexpr char kSealTag[] = "SEAL:";
constexpr char kLinesTag[] = ",LINES:";

// Reads a seal line (without its line end). The name may hold any text: the
// fixed items are read from its last ",LINES:" on.
bool ParseSeal(const char* p, const char* end, cListSeal& seal) {
  if (!Take(p, end, kSealTag)) return false;
  const char* tail = nullptr;
  for (const char* at = p; at + sizeof kLinesTag - 1 <= end; ++at)
    if (memcmp(at, kLinesTag, sizeof kLinesTag - 1) == 0) tail = at;
  if (!tail) return false;
  seal.name.assign(p, tail);
  p = tail + sizeof kLinesTag - 1;
  return ReadDecimal(p, end, seal.lines) && Take(p, end, ",SUM:") && ReadHex(p, end, seal.sum) &&
         Take(p, end, ",SAVE:") && ReadHex(p, end, seal.save) && Take(p, end, ",;") && p == end;
}

bool HasLoneCr(const char* p, size_t n) {
  for (const char* cr = static_cast<const char*>(memchr(p, '\r', n)); cr;
       cr = static_cast<const char*>(memchr(cr + 1, '\r', static_cast<size_t>(p + n - cr - 1))))
    if (cr + 1 == p + n || cr[1] != '\n') return true;
  return false;
}

}  // namespace

uint32_t ListLinesSum(const char* p, size_t n) {
  // The sum runs on over the pieces between the CRs it leaves out, so a
  // stage with CR LF line ends is summed where it lies, never copied.
  uint32_t sum = 0;
  const char* const end = p + n;
  const char* from = p;
  for (const char* cr = static_cast<const char*>(memchr(p, '\r', n)); cr;
       cr = static_cast<const char*>(memchr(cr + 1, '\r', static_cast<size_t>(end - cr - 1)))) {
    if (cr + 1 == end || cr[1] != '\n') continue;
    sum = ListSum(sum, from, static_cast<size_t>(cr - from));
    from = cr + 1;
  }
  return ListSum(sum, from, static_cast<size_t>(end - from));
}

uint32_t ListSumTable(uint32_t sum, const char* p, size_t n) {
  const auto& t = Tables().t;
  uint32_t c = ~sum;
  for (; n >= 8; n -= 8, p += 8) {
    // The sum is defined byte by byte: the words are put together in that
    // order, whatever the machine's own.
    const auto byte = [&](int k) { return static_cast<uint32_t>(static_cast<unsigned char>(p[k])); };
    const uint32_t lo = (byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24) ^ c;
    const uint32_t hi = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
    c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
        t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
  }
  for (; n > 0; --n) c = (c >> 8) ^ t[0][(c ^ static_cast<unsigned char>(*p++)) & 0xFF];
  return ~c;
}

uint32_t ListSum(uint32_t sum, const char* p, size_t n) {
#if defined(__x86_64__)
  static const bool instruction = HasInstruction();
  if (instruction) return SumByInstruction(sum, p, n);
#endif
  return ListSumTable(sum, p, n);
}

size_t CountLineEnds(const char* p, size_t n) {
  size_t count = 0, i = 0;
#if defined(__SSE2__)
  // Each byte of `hits` counts the line ends of its lane; they are added up
  // before any can pass 255.
  const __m128i lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
  while (n - i >= 16) {
    __m128i hits = zero;
    for (int k = 0; k < 255 && n - i >= 16; ++k, i += 16) {
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      hits = _mm_sub_epi8(hits, _mm_cmpeq_epi8(b, lf));
    }
    const __m128i sums = _mm_sad_epu8(hits, zero);
    count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; i < n; ++i) count += p[i] == '\n';
  return count;
}

uint32_t ListSaveSum(const cListSeal* seals, size_t n) {
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    PutDecimal(text, seals[i].lines);
    text += ':';
    PutHex(text, seals[i].sum);
    text += ',';
  }
  return ListSum(0, text.data(), text.size());
}

std::string ListSealLine(const cListSeal& seal) {
  std::string line = kSealTag + seal.name + kLinesTag;
  PutDecimal(line, seal.lines);
  line += ",SUM:";
  PutHex(line, seal.sum);
  line += ",SAVE:";
  PutHex(line, seal.save);
  line += ",;\n";
  return line;
}

std::string ListFileName(const std::string& path) {
  // Split as every stored path is: the second byte of a double-byte
  // character can be 0x5C and is no separator.
  std::string drive, dir, fname, ext;
  platform::SplitPath(path, drive, dir, fname, ext);
  return fname + ext;
}

std::string CheckListSeal(const char* p, size_t n, const std::string& name, cListSeal& seal, size_t& body) {
  // The seal is the last line; only line ends may follow it.
  size_t end = n;
  while (end > 0 && (p[end - 1] == '\n' || p[end - 1] == '\r')) --end;
  size_t start = end;
  while (start > 0 && p[start - 1] != '\n') --start;
  // A lone CR is refused whatever the seal says: the line readers end lines
  // at line feeds only, so a file sealed anew over one would join two lines
  // into one unit or connection.
  if (HasLoneCr(p, n)) return "has lines that end in a lone CR, not in a line feed";
  if (!ParseSeal(p + start, p + end, seal)) return "has no seal line at its end: cut short, or not saved by a step";
  if (seal.name != name) return "was saved as " + seal.name + ": a file of another step or another kind";
  body = start;
  const size_t lines = CountLineEnds(p, body);
  if (lines != seal.lines) {
    std::string fault = "holds ";
    PutDecimal(fault, lines);
    fault += " lines before its seal, which counts ";
    PutDecimal(fault, seal.lines);
    return fault + (lines < seal.lines ? ": lines were cut off or dropped" : ": lines were added");
  }
  if (ListLinesSum(p, body) != seal.sum) return "does not match the checksum of its seal: edited or damaged";
  return "";
}
