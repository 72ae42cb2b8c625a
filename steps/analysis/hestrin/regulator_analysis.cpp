// The regulator power analysis: output pins, voltages and module connections.
#include "steps/analysis/hestrin/regulator_analysis.h"

#include <cstring>
#include <stdexcept>

#include "core/keys.h"
#include "devices/regulator_tables.h"
#include "platform/platform.h"

namespace {

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// Modules are the regulators that need a connection added between two of their own pins. The exact
// key also decides which pins are joined and which one is the output.
bool IsModuleKey(const std::string& k) {
  using namespace TOREX;
  return OneOf(k, {PKG_XCL101, PKG_XCL201_2_5_7, PKG_XCL205_7_CR, PKG_XCL208_9, PKG_XCL213_4});
}

bool IsLinearKey(const std::string& k) {
  using namespace TOREX;
  return OneOf(k, {PKG_XCL62xx_M,  PKG_XCL6202_M,  PKG_XCL6203_M,   PKG_XCL6214_M, PKG_XCL6220_2_P,
                   PKG_XCL6223_P,  PKG_XCL6220_E,  PKG_XCL6222_E,   PKG_XCL6220_Q, PKG_XCL6223_9,
                   PKG_XCL62xx_G,  PKG_XCL62xx_N,  PKG_XCL62xx_7,   PKG_XCL6201_2_P, PKG_XCL6203_P,
                   PKG_XCL6201_T,  PKG_XCL6203_T,  PKG_XCL6201_L,   PKG_XCL62xx_D, PKG_XCL6202_F,
                   PKG_XCL6203_F});
}

// These parts drive a signal, not a supply, so their output gets no voltage.
bool IsActiveOutputKey(const std::string& k) {
  return OneOf(k, {TOREX::PKG_XCL6120_HR, TOREX::PKG_XCL6120_NR});
}

// The two code characters that follow `skip` characters after `marker`; the
// second is empty when the model ends right after the first.
void CodeChars(const std::string& model, const char* marker, size_t skip, std::string* c0,
               std::string* c1) {
  // The skip is counted from the end of the marker. In "XCL101A331BR" the rest is "101A331BR", and
  // skipping 4 gives "3" and "3"; in "XC6220B331MR" the rest is "20B331MR", and skipping 3 gives
  // the same pair.
  const size_t at = model.find(marker);
  if (at == std::string::npos) throw std::runtime_error("no code");
  const std::string r = model.substr(at + std::strlen(marker));
  // At least one character must remain after the skipped ones. This also keeps the second substr
  // within range: with exactly one left, it starts at the end of the text and yields an empty
  // string.
  if (r.size() <= skip) throw std::runtime_error("code too short");
  *c0 = r.substr(skip, 1);
  *c1 = r.substr(skip + 1, 1);
}

// A search without a hit is recognised by the placeholder unit it returns, so the result must not
// be compared with null.
bool Exists(cUnitList* units, const std::string& key) {
  return !IsPlaceholder(units->SearchUnit(KEY, key));
}

// Only the two keys are filled in. The unit pointers stay null until the next load links the
// connection, so this step cannot walk through it.
void AddModuleConnection(cConList* ca, const std::string& a, const std::string& b) {
  cCon c;
  c.SetKeyA(a);
  c.SetKeyB(b);
  ca->AppendCopy(&c);
}

}  // namespace

// The first code character is the whole volts and the second the tenths. A letter in second place
// stands for a tenth plus five hundredths: "1B" has B at index 1, which selects "15" and gives
// "1.15V".
std::string RegVoltFromXclCode(const std::string& model) {
  try {
    std::string c0, c1;
    CodeChars(model, "XCL", 4, &c0, &c1);
    static const char kLetters[] = "ABCDEFHKLM";
    static const char* const kDigits[] = {"05", "15", "25", "35", "45", "55", "65", "75", "85", "95"};
    // The empty case must be caught before strchr, which would match the terminating zero and give
    // an index past the end of kDigits. Without a second character the result is "3.V", for
    // example.
    const char* hit = c1.empty() ? nullptr : std::strchr(kLetters, c1[0]);
    const std::string m = hit ? kDigits[hit - kLetters] : c1;
    return c0 + "." + m + "V";
  } catch (...) {
    platform::ReportFailure("RegVoltFromXclCode(string model)");
    return "";
  }
}

std::string RegVoltFromXc62Code(const std::string& model) {
  try {
    std::string c0, c1;
    CodeChars(model, "XC62", 3, &c0, &c1);
    static const char kLetters[] = "ABCDEFGHJ";
    const char* hit = std::strchr(kLetters, c0[0]);
    const std::string w = hit ? std::to_string(10 + (hit - kLetters)) : c0;
    return w + "." + c1 + "V";
  } catch (...) {
    platform::ReportFailure("RegVoltFromXc62Code(string model)");
    return "";
  }
}

// Both the plain and the judged (j) entries are written with equal values, so the later object
// analysis finds LOGIC and jLOGIC in agreement and sets the pin's stLOGIC and stPOW to OK.
void SetPowOutPin(cUnit* pin, const std::string& volt) {
  pin->SetData(IO, Out);
  pin->SetData(jIO, Out);
  pin->SetData(LOGIC, LV_H);
  pin->SetData(jLOGIC, LV_H);
  pin->SetData(SIG, POW);
  pin->SetData(jSIG, POW);
  pin->SetData(VOLT, volt);
  pin->SetData(jVOLT, volt);
}

// SIG serves here both as the entry's name and as its value. VOLT and jVOLT are left as they are.
void SetActOutPin(cUnit* pin) {
  pin->SetData(IO, Out);
  pin->SetData(jIO, Out);
  pin->SetData(LOGIC, LV_H);
  pin->SetData(jLOGIC, LV_H);
  pin->SetData(SIG, SIG);
  pin->SetData(jSIG, SIG);
}

void _Analysis_Regulator(cObject* part, cConList* ca) {
  try {
    const std::string model = part->attributes->GetData(MODEL);
    std::string key;
    // The key found in the model table steers everything below. A model that matches no entry
    // leaves the part and the connections unchanged.
    if (!ModelMatch(key, TOREX::ModelTable, model)) return;
    cUnitList* units = part->units;
    if (IsLinearKey(key)) {
      // The output is found by its pin name, not its number, and the first pin named VOUT is the
      // one marked.
      SetPowOutPin(units->SearchUnit(NAME, TOREX::PIN_VOUT), RegVoltFromXc62Code(model));
      return;
    }
    if (IsActiveOutputKey(key)) {
      SetActOutPin(units->SearchUnit(NAME, TOREX::PIN_VOUT));
      return;
    }
    if (!IsModuleKey(key)) return;
    const std::string volt = RegVoltFromXclCode(model);
    // Pin keys are the part's DEVKEY, a dot and the pin, as in "B1.U1.7".
    const std::string dev = part->attributes->GetData(DEVKEY) + ".";
    std::string out_pin;
    if (key == TOREX::PKG_XCL208_9) {
      AddModuleConnection(ca, dev + "9", dev + "10");
      out_pin = "2";
    } else if (key == TOREX::PKG_XCL213_4) {
      // This package may carry its inductor pins as L1 and L2 or as 8 and 9. Both pins of a pair
      // must exist before they are joined, and L1 with L2 takes precedence. Only the numbered pair
      // names pin 3 as the output.
      const bool l1 = Exists(units, dev + TOREX::PIN_L1), l2 = Exists(units, dev + TOREX::PIN_L2);
      const bool p8 = Exists(units, dev + "8"), p9 = Exists(units, dev + "9");
      if (l1 && l2) {
        AddModuleConnection(ca, dev + TOREX::PIN_L1, dev + TOREX::PIN_L2);
      } else if (p8 && p9) {
        AddModuleConnection(ca, dev + "8", dev + "9");
        out_pin = "3";
      }
    } else {
      AddModuleConnection(ca, dev + "7", dev + "8");
      out_pin = "1";
    }
    // An empty out_pin means that no output is marked, though a connection may have been added.
    if (!out_pin.empty()) SetPowOutPin(units->SearchUnit(PIN, out_pin), volt);
  } catch (...) {
    platform::ReportFailure("_Analysis_Regulator(cObject* part, cConList* ca)");
  }
}

// Each part's analysis catches its own exceptions, so a failure in one regulator does not keep the
// following ones from being analysed.
void _Analysis_RegulatorList(cObjectList* ol, cConList* ca) {
  try {
    for (cObject* o = ol->first->next; o; o = o->next)
      if (o->GetType() == Part) _Analysis_Regulator(o, ca);
  } catch (...) {
    platform::ReportFailure("_Analysis_RegulatorList(cObjectList* ol, cConList* ca)");
  }
}

int HestrinWork(cModel& m) {
  _Analysis_RegulatorList(m.ObjectList, m.CA);
  return 0;
}
