// Merging neighbouring rows of the symbol strips: repeated beginnings left
// blank, branch nets joined by net lines, parts spanning rows.
#include <vector>

#include "core/keys.h"
#include "platform/platform.h"
#include "steps/result/lib/symbol_strips.h"

namespace {

std::string Bitmap(const char* name) { return std::string(PH_DATA_DIR) + PH_IMAGE_DIR + name; }

std::vector<cUnit*> Cells(cUnitList* row) {
  std::vector<cUnit*> cells;
  if (!row) return cells;
  for (cULPart* p = row->first->next; p; p = p->next) cells.push_back(p->unit);
  return cells;
}

std::vector<cUnitList*> Rows(cULList* rows) {
  std::vector<cUnitList*> out;
  for (cUnitList* r = rows->first->next; r; r = r->next) out.push_back(r);
  return out;
}

void SetState(cUnit* c, const char* state, const char* bitmap) {
  c->SetData(IP_Status, state);
  c->SetData(IP_BmpFile, Bitmap(bitmap));
}

bool IsBlank(const cUnit* c) { return c->GetData(IP_BmpFile).find(BMP_NON_40) != std::string::npos; }

// The spanning pictures of a part: IC-like parts and connectors only.
struct SpanBitmaps {
  const char* start;
  const char* straight;
  const char* end;
};

const SpanBitmaps* SpanKind(const cUnit* c) {
  static const SpanBitmaps ic = {BMP_IC_ST, BMP_IC_KP, BMP_IC_ED};
  static const SpanBitmaps cn = {BMP_CN_ST, BMP_CN_KP, BMP_CN_ED};
  if (c->Is(RTYPE, RT_IC) || c->Is(RTYPE, RT_U) || c->Is(RTYPE, RT_X)) return &ic;
  if (c->Is(RTYPE, RT_CN)) return &cn;
  return nullptr;
}

}  // namespace

void InitSymbolStatus(cULList* rows) {
  for (cUnitList* r : Rows(rows))
    for (cUnit* c : Cells(r)) c->SetData(IP_Status, IPS_NOTCHANGE);
}

void MergeRepeatedCells(cUnitList* upper, cUnitList* lower) {
  const std::vector<cUnit*> U = Cells(upper), L = Cells(lower);
  for (size_t i = 0; i < U.size() && i < L.size(); ++i) {
    if (U[i]->GetData(KEY) != L[i]->GetData(KEY)) {
      if (i > 0 && L[i - 1]->Is(TYPE, Net)) SetState(L[i - 1], IPS_NET_SAME_BRANCH, BMP_NET_UE_MIGI);
      return;
    }
    if (L[i]->Is(TYPE, Net) || L[i]->Is(TYPE, Ref))
      SetState(L[i], IPS_WHITE, BMP_NON_40);
    else if (L[i]->Is(TYPE, Pin))
      SetState(L[i], IPS_WHITE, BMP_NON_20);
  }
}

void MergeSameRefCells(cUnitList* row, cUnitList* next) {
  const std::vector<cUnit*> R = Cells(row), N = Cells(next);
  bool same_beginning = true;
  for (size_t i = 0; i < R.size(); ++i) {
    cUnit* r = R[i];
    const SpanBitmaps* kind = r->Is(TYPE, Ref) ? SpanKind(r) : nullptr;
    if (!kind) {
      // Cells of other kinds still end the shared beginning.
      if (next && i < N.size() && r->GetData(KEY) != N[i]->GetData(KEY)) same_beginning = false;
      continue;
    }
    const bool straight = r->Is(IP_Status, IPS_REF_SAME_STRAIGHT);
    if (!next || i >= N.size()) {
      if (straight) SetState(r, IPS_REF_SAME_END, kind->end);
      continue;
    }
    cUnit* n = N[i];
    const bool same_key = r->GetData(KEY) == n->GetData(KEY);
    if (!same_key) same_beginning = false;
    if (same_beginning) {
      if (straight && IsBlank(n)) SetState(r, IPS_REF_SAME_END, kind->end);
    } else if (same_key) {
      if (r->Is(IP_Status, IPS_NOTCHANGE)) {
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

void MergeNetBranchCells(cUnitList* upper, cUnitList* lower) {
  const std::vector<cUnit*> U = Cells(upper), L = Cells(lower);
  for (size_t i = 0; i < U.size() && i < L.size(); ++i) {
    const cUnit* l = L[i];
    if (!l->Is(TYPE, Net)) continue;
    if (!l->Is(IP_Status, IPS_NET_SAME_BRANCH) && !l->Is(IP_Status, IPS_NET_SAME_CROSS) &&
        !l->Is(IP_Status, IPS_NET_SAME_STRAIGHT))
      continue;
    cUnit* u = U[i];
    if (u->Is(IP_Status, IPS_WHITE))
      SetState(u, IPS_NET_SAME_STRAIGHT, BMP_NET_UE_SITA);
    else if (u->Is(IP_Status, IPS_NET_SAME_BRANCH))
      SetState(u, IPS_NET_SAME_CROSS, BMP_NET_UE_MIGI_SITA);
    else if (u->Is(IP_Status, IPS_NOTCHANGE))
      SetState(u, IPS_NET_SAME_START, BMP_NET_HIDARI_MIGI_SITA);
  }
}

void MergeSimplePathRows(cULList* rows) {
  try {
    InitSymbolStatus(rows);
    const std::vector<cUnitList*> R = Rows(rows);
    if (R.size() < 2) return;
    for (size_t i = 1; i < R.size(); ++i) MergeRepeatedCells(R[i - 1], R[i]);
    for (size_t i = 0; i < R.size(); ++i) MergeSameRefCells(R[i], i + 1 < R.size() ? R[i + 1] : nullptr);
    // Bottom up, so a branch line climbs through several blank rows to the
    // net it leaves.
    for (size_t i = R.size() - 1; i >= 1; --i) MergeNetBranchCells(R[i - 1], R[i]);
  } catch (...) {
    platform::ReportFailure("MergeSimplePathRows(cULList* ull)");
  }
}
