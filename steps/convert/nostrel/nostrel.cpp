// The other-file step. It runs after the netlist and bill-of-materials steps
// because the library rows are merged into the units those steps made, and
// the connections' keys can be told from the netlists' keys only here.
#include "steps/convert/nostrel/nostrel.h"

#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/designator.h"
#include "core/keys.h"
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/convert/lib/lib_merge.h"
#include "steps/convert/lib/other_file.h"

namespace {

std::string Shown(const TaggedLine& at) { return platform::ShownPath(at.file) + " line " + std::to_string(at.line); }

void Warn(const std::string& text) { platform::MessageBox(Warning, "[nostrel] " + text); }

// The keys of the netlists' units, and of their parts alone.
struct NetlistKeys {
  std::unordered_set<std::string> units, parts;
};

// A connection is stored by its two keys and linked to units at the next
// load; a key that names no unit links to nothing, and the wire with it,
// without a word from any later step. A pin the netlists leave open, which
// the pin assignment may add from the part's data, is no better: that pin
// has no connection to its part, so no search goes on past it. A key that
// names a part (its pin number left out) joins the other end to the part
// itself, as one more pin of it, which no design draws.
void WarnOfKeysNamingNothing(const cOtherFile& reader, const NetlistKeys& keys) {
  size_t i = 0;
  for (const cCon* c = reader.cons->first->next; c; c = c->next, ++i) {
    for (const auto& [name, key] : {std::pair{KeyA, c->keyA}, std::pair{KeyB, c->keyB}}) {
      if (keys.parts.count(key)) {
        Warn(Shown(reader.con_lines[i]) + ": the " + name + " \"" + key + "\" names the part " + key +
             ", not a pin of it, so this connection joins the other end to the part itself, as one more pin of it; "
             "a key is SYMBOL.designator.pin, as the netlist gives the pin (B1.CN1.2)");
        continue;
      }
      if (keys.units.count(key)) continue;
      const size_t dot = key.rfind('.');
      const std::string part = dot == std::string::npos ? std::string() : key.substr(0, dot);
      // A character that shows as nothing would leave the key looking right.
      std::string invisible;
      const std::string which = FindInvisible(key, &invisible) != std::string::npos
                                    ? "it holds " + invisible + ", which shows as nothing"
                                : part.empty()           ? "no unit has this key"
                                : keys.parts.count(part) ? "the part " + part + " has no pin " + key.substr(dot + 1) +
                                                               " there"
                                                         : "no part " + part + " is in them";
      Warn(Shown(reader.con_lines[i]) + ": the " + name + " \"" + key + "\" names no pin of the netlists (" + which +
           "), so this connection reaches no net; a key is SYMBOL.designator.pin, as the netlist gives the pin "
           "(B1.CN1.2)");
    }
  }
}

// The configuration mode a library line gave a part, and the line.
struct ModeGiven {
  TaggedLine at;
  std::string value;
};
using ModesGiven = std::map<std::pair<const cUnit*, std::string>, ModeGiven>;

// A later line that gives a part another mode wins, as the merge has it;
// the part is then judged in a mode the user may not have meant.
void NoteModes(const cOtherFile& reader, cUnit* part, const cUnit* data, size_t row, ModesGiven& modes) {
  if (!part->Is(TYPE, Ref)) return;
  for (const char* key : kConfigModeAttributes) {
    const cInfo* set = data->Find(key);
    if (!set) continue;
    ModeGiven& given = modes[{part, key}];
    const TaggedLine& at = reader.lib_lines[row];
    if (given.at.line > 0 && given.value != set->VAL)
      Warn(part->GetData(KEY) + " (MODEL " + part->GetData(MODEL) + "): two lines give it a configuration mode (" +
           key + "): \"" + given.value + "\" at " + Shown(given.at) + " and \"" + set->VAL + "\" at " + Shown(at) +
           "; the later, \"" + set->VAL + "\", is used");
    given = {at, set->VAL};
  }
}

// A "[>]" line that matches no unit sets nothing, and no later step says
// so. A library may hold lines for models this board lacks, so only a line
// meant for a unit here is named: its filter's KEY names no unit of the
// netlists, nor a pin of a part in them (a pin they leave open may be added
// later, from the part's data), or it names KEY, TYPE or MODEL in other
// letters.
void WarnOfLinesSettingNothing(const cOtherFile& reader, const std::vector<bool>& matched, const NetlistKeys& keys) {
  size_t row = 0;
  for (const cUnitList* l = reader.libs->first->next; l; l = l->next, ++row) {
    if (matched[row] || l->count < 2) continue;
    for (const cInfo* i = l->first->next->unit->first->next; i; i = i->next) {
      const std::string& key = i->VAL;
      const std::string part = key.substr(0, key.rfind('.'));
      if (i->CAT == KEY && key.find('*') == std::string::npos && !keys.units.count(key) && !keys.parts.count(part)) {
        Warn(Shown(reader.lib_lines[row]) + ": the filter's KEY \"" + key + "\" names no part, pin or net of the "
             "netlists, so this line sets nothing; a key is SYMBOL.designator.pin, as the netlist gives the pin "
             "(B1.CN2.1)");
        break;
      }
      const char* meant = nullptr;
      for (const char* known : {KEY, TYPE, MODEL})
        if (i->CAT != known && SameLetters(i->CAT, known)) meant = known;
      if (!meant) continue;
      Warn(Shown(reader.lib_lines[row]) + ": the filter's entry \"" + i->CAT + "\" is written " + meant +
           ", in these letters, so this line matches no unit and sets nothing");
      break;
    }
  }
}

}  // namespace

bool cNostrel::_link(cUnit* PrjParam, cUnitList* FileList, cUnitList* UA, cConList* CA,
                     cULList* RuleList) {
  const std::string folder = ProjectFolder(PrjParam);
  const std::string heads = std::string(TAG_AMP) + TAG_GT + TAG_AT + TAG_INCLUDE;
  NetlistKeys keys;
  for (cULPart* p = UA->first->next; p; p = p->next) {
    keys.units.insert(p->unit->GetData(KEY));
    if (p->unit->Is(TYPE, Ref)) keys.parts.insert(p->unit->GetData(KEY));
  }
  // Across the files too: a mode in one library and another in a later one.
  ModesGiven modes;
  for (cULPart* p = FileList->first->next; p; p = p->next) {
    if (!p->unit->Is(FTYPE, ETC)) continue;
    cOtherFile* reader = new cOtherFile;
    reader->name_unread_as = "[nostrel]";
    reader->name_overrides_as = "[nostrel]";
    // An entry without FILEPATH names "NotHit" in the project folder and
    // fails like any file that cannot be opened.
    if (!reader->LoadOtherFile(MakeAbsolutePath(p->unit->GetData(FILEPATH), folder), heads))
      return false;
    WarnOfKeysNamingNothing(*reader, keys);
    CA->AddRange(reader->cons);
    std::vector<bool> matched(reader->lib_lines.size());
    Add_Lib2Unit(UA, reader->libs, [&](cUnit* u, const cUnit* data, size_t row) {
      matched[row] = true;
      NoteModes(*reader, u, data, row, modes);
    });
    WarnOfLinesSettingNothing(*reader, matched, keys);
    RuleList->AddRange(reader->rules);
  }
  return true;
}
