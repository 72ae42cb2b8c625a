// Merging neighbouring rows of the symbol strips: repeated beginnings left
// blank, branch nets joined by net lines, parts spanning rows.
#include <cstring>

#include "core/keys.h"
#include "platform/platform.h"
#include "steps/result/lib/symbol_strips.h"

namespace {

// Only the cell's state and picture change; its width stays, so a merged row keeps its columns in
// line with its neighbours.
void SetState(cStripCell& c, const char* state, const char* bitmap) {
  c.status = state;
  c.bitmap = StripBitmap(bitmap);
}

// A status that is still null matches no state.
bool Is(const cStripCell& c, const char* state) { return c.status && std::strcmp(c.status, state) == 0; }

bool IsBlank(const cStripCell& c) { return c.bitmap->find(BMP_NON_40) != std::string::npos; }

bool SameKey(const cStripCell& a, const cStripCell& b) { return a.unit->key_id == b.unit->key_id; }

// The spanning pictures of a part: IC-like parts and connectors only.
struct SpanBitmaps {
  const char* start;
  const char* straight;
  const char* end;
};

const SpanBitmaps* SpanKind(const cStripUnit* u) {
  static const SpanBitmaps ic = {BMP_IC_ST, BMP_IC_KP, BMP_IC_ED};
  static const SpanBitmaps cn = {BMP_CN_ST, BMP_CN_KP, BMP_CN_ED};
  if (u->span == cStripUnit::Span::kIc) return &ic;
  if (u->span == cStripUnit::Span::kConnector) return &cn;
  return nullptr;
}

}  // namespace

void InitSymbolStatus(std::vector<cStripRow>& rows) {
  for (cStripRow& r : rows)
    for (cStripCell& c : r) c.status = IPS_NOTCHANGE;
}

// Compares position by position and stops at the first difference. With pins and nets A N B above
// A N C, A and N are blanked in the lower row; at the third position the keys differ, so the net N
// turns from blank into the branch picture. Rows that differ in their first cell, or where one
// ends before any difference, get no branch.
void MergeRepeatedCells(cStripRow& upper, cStripRow& lower) {
  for (size_t i = 0; i < upper.size() && i < lower.size(); ++i) {
    if (!SameKey(upper[i], lower[i])) {
      if (i > 0 && lower[i - 1].unit->is_net) SetState(lower[i - 1], IPS_NET_SAME_BRANCH, BMP_NET_UE_MIGI);
      return;
    }
    const cStripUnit* l = lower[i].unit;
    if (l->is_net || l->is_ref)
      SetState(lower[i], IPS_WHITE, BMP_NON_40);
    else if (l->is_pin)
      SetState(lower[i], IPS_WHITE, BMP_NON_20);
  }
}

// Must run from the top row down, since each call leaves a state in `next` that the following call
// reads. Take a spanning part in the same column of three rows with different beginnings: row 0
// becomes start and row 1 straight, then row 2 straight, and the last call, with no next row,
// turns row 2 into the end.
void MergeSameRefCells(cStripRow& row, cStripRow* next) {
  bool same_beginning = true;
  for (size_t i = 0; i < row.size(); ++i) {
    cStripCell& r = row[i];
    const SpanBitmaps* kind = r.unit->is_ref ? SpanKind(r.unit) : nullptr;
    if (!kind) {
      // Cells of other kinds still end the shared beginning.
      if (next && i < next->size() && !SameKey(r, (*next)[i])) same_beginning = false;
      continue;
    }
    const bool straight = Is(r, IPS_REF_SAME_STRAIGHT);
    if (!next || i >= next->size()) {
      if (straight) SetState(r, IPS_REF_SAME_END, kind->end);
      continue;
    }
    cStripCell& n = (*next)[i];
    const bool same_key = SameKey(r, n);
    if (!same_key) same_beginning = false;
    if (same_beginning) {
      if (straight && IsBlank(n)) SetState(r, IPS_REF_SAME_END, kind->end);
    } else if (same_key) {
      // A cell blanked as a repeat is in neither state, so it opens no span and the part below
      // keeps its own picture.
      if (Is(r, IPS_NOTCHANGE)) {
        SetState(r, IPS_REF_SAME_START, kind->start);
        SetState(n, IPS_REF_SAME_STRAIGHT, kind->straight);
      } else if (straight) {
        if (IsBlank(n)) {
          SetState(r, IPS_REF_SAME_END, kind->end);
        } else {
          SetState(r, IPS_REF_SAME_STRAIGHT, kind->straight);
          SetState(n, IPS_REF_SAME_STRAIGHT, kind->straight);
        }
      }
    } else if (straight) {
      SetState(r, IPS_REF_SAME_END, kind->end);
    }
  }
}

// The upper cell needs no net test: a lower cell in one of these states matched the key above it
// in MergeRepeatedCells.
void MergeNetBranchCells(cStripRow& upper, cStripRow& lower) {
  for (size_t i = 0; i < upper.size() && i < lower.size(); ++i) {
    const cStripCell& l = lower[i];
    if (!l.unit->is_net) continue;
    if (!Is(l, IPS_NET_SAME_BRANCH) && !Is(l, IPS_NET_SAME_CROSS) && !Is(l, IPS_NET_SAME_STRAIGHT)) continue;
    cStripCell& u = upper[i];
    if (Is(u, IPS_WHITE))
      SetState(u, IPS_NET_SAME_STRAIGHT, BMP_NET_UE_SITA);
    else if (Is(u, IPS_NET_SAME_BRANCH))
      SetState(u, IPS_NET_SAME_CROSS, BMP_NET_UE_MIGI_SITA);
    else if (Is(u, IPS_NOTCHANGE))
      SetState(u, IPS_NET_SAME_START, BMP_NET_HIDARI_MIGI_SITA);
  }
}

void MergeSimplePathRows(std::vector<cStripRow>& rows) {
  try {
    InitSymbolStatus(rows);
    // This also keeps an empty list away from rows.size() - 1 below, which would wrap round.
    if (rows.size() < 2) return;
    // Blanking comes first because both later passes read the states it leaves.
    for (size_t i = 1; i < rows.size(); ++i) MergeRepeatedCells(rows[i - 1], rows[i]);
    for (size_t i = 0; i < rows.size(); ++i) MergeSameRefCells(rows[i], i + 1 < rows.size() ? &rows[i + 1] : nullptr);
    // Bottom up, so a branch line climbs through several blank rows to the
    // net it leaves.
    for (size_t i = rows.size() - 1; i >= 1; --i) MergeNetBranchCells(rows[i - 1], rows[i]);
  } catch (...) {
    platform::ReportFailure("MergeSimplePathRows(cULList* ull)");
  }
}
