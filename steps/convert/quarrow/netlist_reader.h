// The netlist reader: one netlist file becomes Net, Pin and Ref units and the
// net-pin and part-pin connections between them. The netlist step runs one
// reader per netlist of the file list and hands on what it made.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/connection.h"
#include "core/unit_list.h"

// Unit builders: each appends a new unit with these entries, in this order,
// and returns it.
cUnit* AddNet(cUnitList* ul, const std::string& key, const std::string& devkey,
              const std::string& type, const std::string& alias);
cUnit* AddPin(cUnitList* ul, const std::string& key, const std::string& devkey,
              const std::string& type, const std::string& rtype, const std::string& refnum,
              const std::string& ref, const std::string& pin);
cUnit* AddRefUnit(cUnitList* ul, const std::string& key, const std::string& devkey,
                  const std::string& type, const std::string& rtype, const std::string& refnum,
                  const std::string& ref);
// The first unit of TYPE "Ref" whose REF is `ref`, else a new placeholder.
// It walks the list; the reader keeps an index that gives the same answer.
cUnit* SearchRefUnit(cUnitList* ul, const std::string& ref);

class cNetFile {
 public:
  cUnitList* ul = new cUnitList;
  cConList* cl = new cConList;
  std::string path;
  std::string symbol;

  // Reads the nets section, then the packages section. False, after the
  // report, when the file cannot be opened or is no regular file, when a
  // net name or pin token cannot be a key in the list files (naming the
  // line), or when nothing is read from it (not a netlist). MODEL is made
  // fit for the list files.
  bool LoadNetFile(const std::string& fname, const std::string& sym);
  bool File2Net(const std::string& fname);
  bool File2Package(const std::string& fname);
  // One line of the nets section; returns the net that is current after it.
  cUnit* _MakePinConNetRef(const std::string& buf, cUnit* net_prev);
  // One line of the packages section.
  void _MakePart(const std::string& buf);
  // The line of the nets section that made the Net unit, or the Pin unit of
  // a token without a designator, `unit`; 0 for any other unit.
  int LineOf(const cUnit* unit) const;
  // Every Net unit whose KEY `nets` maps, and every Pin unit of a token
  // without a designator whose KEY `pins` maps, takes the key it maps to, as
  // KEY and DEVKEY and in its net's connections; the connections of a part,
  // which carry the same key, keep it.
  void Rekey(const std::unordered_map<std::string, std::string>& nets,
             const std::unordered_map<std::string, std::string>& pins);

 private:
  std::string Prefix() const { return symbol.empty() ? path : symbol; }
  // False, after the report, when the token's names cannot be keys.
  bool AddToken(const std::string& token, cUnit* net, const std::string& net_key);
  // CheckListKey for a name of the current line; a failure stops the read.
  bool KeyFits(const std::string& text);

  int line_no_ = 0;
  bool bad_key_ = false;

  // The Ref unit of each designator, as SearchRefUnit would find it.
  std::unordered_map<std::string, cUnit*> ref_units_;
  // The Pin and Ref units of each REF in list order, for the packages section.
  std::unordered_map<std::string, std::vector<cUnit*>> by_ref_;
  // The line of each Net unit and of each Pin unit without a designator,
  // for the messages of the netlist step.
  std::unordered_map<const cUnit*, int> unit_lines_;
  // The connections from a net to a pin, in list order, each with its pin:
  // they hold keys only, and a part's key may be the same text.
  std::vector<std::pair<cCon*, const cUnit*>> net_cons_;
};
