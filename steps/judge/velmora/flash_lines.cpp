// Role checks of the configuration lines: each far end of a line is of the
// right role, of another, of unknown role, or off the bus.
#include "steps/judge/velmora/flash_lines.h"

#include "core/html_fragments.h"
#include "core/keys.h"
#include "devices/config_flash_bus.h"
#include "steps/judge/velmora/judge_messages.h"
#include "steps/judge/velmora/judge_walk.h"
#include "steps/judge/velmora/rule_results.h"

namespace {

enum class EndRole { Off, Right, Other, Unknown };

// A part not fitted has no pin names (the pin assignment skips it), and a
// pin no table names may be any pin: neither tells a role.
bool RoleCanBeKnown(const PinPathEnd& end) { return IsFitted(end.far_part) && IsGiven(end.far_pin->GetData(NAME)); }

bool OnAnotherPart(const PinPathEnd& end) { return end.far_part && end.far_pin && !end.own_part; }

EndRole FlashEndRole(const PinPathEnd& end, const FlashPin& want) {
  if (!OnAnotherPart(end)) return EndRole::Off;
  const MEM::FlashKind kind = MEM::KindOf(end.far_part->GetData(MODEL));
  if (kind == MEM::FlashKind::None) return EndRole::Off;
  if (!RoleCanBeKnown(end)) return EndRole::Unknown;
  if (kind != want.kind) return EndRole::Other;
  return MEM::RoleOf(kind, end.far_pin->GetData(NAME)) == want.role ? EndRole::Right : EndRole::Other;
}

EndRole FpgaEndRole(const PinPathEnd& end, MEM::PinRole role) {
  if (!OnAnotherPart(end)) return EndRole::Off;
  const CfgBus::Fpga fpga = CfgBus::FpgaOf(end.far_part->GetData(MODEL));
  if (fpga == CfgBus::Fpga::None) return EndRole::Off;
  if (!RoleCanBeKnown(end)) return EndRole::Unknown;
  for (const char* key : CfgBus::FunctionKeys(fpga)) {
    const MEM::PinRole partner = CfgBus::PartnerOf(fpga, end.far_pin->GetData(key));
    if (partner != MEM::PinRole::None) return partner == role ? EndRole::Right : EndRole::Other;
  }
  return EndRole::Other;
}

// Another role anywhere decides; a right end outweighs ends of unknown
// role, so a footprint left unfitted beside the fitted part turns nothing.
template <class RoleOfEnd>
LineCheck CheckLine(const std::vector<PinPathEnd>& ends, RoleOfEnd role_of) {
  LineCheck check;
  const cUnit* unknown_pin = nullptr;
  bool right = false;
  for (const PinPathEnd& end : ends) {
    switch (role_of(end)) {
      case EndRole::Other:
        check.roles = LineRoles::Other;
        check.shown_pin = end.far_pin;
        return check;
      case EndRole::Right:
        right = true;
        break;
      case EndRole::Unknown:
        if (!unknown_pin) unknown_pin = end.far_pin;
        break;
      case EndRole::Off:
        break;
    }
  }
  if (right) {
    check.roles = LineRoles::Right;
  } else if (unknown_pin) {
    check.roles = LineRoles::Unknown;
    check.shown_pin = unknown_pin;
  }
  return check;
}

}  // namespace

LineCheck FlashEndsOfLine(const std::vector<PinPathEnd>& ends, const FlashPin& want) {
  if (want.kind == MEM::FlashKind::None) return {};
  return CheckLine(ends, [&](const PinPathEnd& end) { return FlashEndRole(end, want); });
}

LineCheck FpgaEndsOfLine(const std::vector<PinPathEnd>& ends, MEM::PinRole role) {
  if (role == MEM::PinRole::None) return {};
  return CheckLine(ends, [&](const PinPathEnd& end) { return FpgaEndRole(end, role); });
}

void AppendLineCount(cUnitList* results, const RuleTable& table, const char* title, const cUnit* pin,
                     const PinTerms& t, const LineCheck& check, const std::string& expected,
                     const std::string& target) {
  const RuleRow* row = RuleRowOf(table, title);
  if (!row) return;
  if (check.roles == LineRoles::Other) {
    results->Add(MakeResultUnit(*row, NG, PathTermsIconsText(pin, t.shown),
                                expected + jmsg::OTHER_ROLE_HEAD + PinTarget(check.shown_pin) +
                                    jmsg::OTHER_ROLE_TAIL,
                                target));
    return;
  }
  cUnit* record = JudgePathCount(pin, *row, t.shown, t.counted, expected, target);
  // A record the count failed to make has no entries, and gets none.
  if (check.roles == LineRoles::Unknown && record->Find(R_JOTAI_SHOSAI))
    record->SetData(R_JOTAI_SHOSAI, record->GetData(R_JOTAI_SHOSAI) + jmsg::UNKNOWN_ROLE_HEAD +
                                        check.shown_pin->GetData(KEY) + jmsg::UNKNOWN_ROLE_TAIL);
  results->Add(record);
}
