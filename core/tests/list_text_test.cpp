// What the list files can hold: the judgement of single texts, and random
// texts put into units, connections and paths through the helper, saved and
// loaded again with the public list-file readers and writers.
#include "core/list_text.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/keys.h"
#include "core/list_files.h"
#include "tests/support/testsupport.h"

namespace {

// CP932 characters whose second byte the readers might mistake: "表" and
// "ソ" end in a backslash, "ア" in "A", "ウ" in "E", "イ" in "C".
const std::string kHyo = "\x95\x5C", kSo = "\x83\x5C", kA = "\x83\x41", kU = "\x83\x45",
                  kI = "\x83\x43";

TEST(ListText, TellsWhatTheListFilesCannotHold) {
  struct Case {
    std::string text, fault;
  } cases[] = {
      {"+2V5", ""},
      {"+2V5,A", "a comma"},
      {"a\nb", "a line end"},
      {"a\r\nb", "a line end"},
      {"a\rb", "a line end"},
      {std::string("a\0b", 3), "a NUL byte"},
      {"+2V5:VAL:X", "the tag word VAL and \":\""},
      {"UnitNumber:J9", "the tag word UnitNumber and \":\""},
      {"x: C A\tT :y", "the tag word CAT and \":\""},  // the reader drops blanks and TABs from tags
      {"KEY_A:1", "the tag word KEY_A and \":\""},
      {"x:PLKEY:", "the tag word PLKEY and \":\""},
      // What the reader takes as it is.
      {"xCAT:1", ""},
      {"CATx:1", ""},
      {"cat:1", ""},  // tags are case-sensitive
      {"x:CAT", ""},  // no ":" after it
      {"KEY:1", ""},  // a key of units, not a tag of the files
      {"C:\\work\\a.net", ""},
      {"a;b", ""},
      {"\x83" "CAT:x", ""},          // a lead byte keeps the piece from being a tag
      {kI + "AT:x", ""},             // "イ" ends in "C": the piece is not "CAT"
      {kHyo + kSo + ":" + kA, ""},  // trail bytes "\" and "A"
  };
  for (const Case& c : cases) EXPECT_EQ(ListTextFault(c.text), c.fault) << c.text;
}

TEST(ListText, MakesTextsSafeWithBlanksAndKeepsSafeTextsAsTheyAre) {
  struct Case {
    std::string text, safe;
  } cases[] = {
      {"in, 5V;x:CAT:HACKED", "in  5V;x:CAT HACKED"},
      {"a\r\nb\nc\rd", "a b c d"},
      {std::string("DC\0" "2.1mm", 8), "DC 2.1mm"},  // a NUL from a database text
      {"CAT::x", "CAT  x"},   // the blanked ":" leaves "CAT " before the next one
      {"CA,T:x", "CA T x"},   // the comma's blank makes "CA T", a tag to the reader
      {"x:VAL:y:z", "x:VAL y:z"},
      {"10k", "10k"},
      {kHyo + ":CAT", kHyo + ":CAT"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ListSafeText(c.text), c.safe) << c.text;
}

TEST(ListText, KeyMustComeBackWithItsTabsWhereOtherTextLosesThem) {
  // The readers drop every TAB of a value: "SPARE<TAB>X" and "SPAREX" would
  // be one net after the next load.
  EXPECT_EQ(ListKeyFault("SPARE\tX"), "a TAB");
  EXPECT_EQ(ListTextFault("SPARE\tX"), "");
  EXPECT_EQ(ListSafeText("10k\t1%"), "10k\t1%");
  EXPECT_EQ(ListKeyFault("a,b\tc"), "a comma");  // the first in text order
  EXPECT_EQ(ListKeyFault("x:CA\tT:y"), "a TAB");
  EXPECT_EQ(ListKeyFault("B1.+2V5:1"), "");
}

TEST(ListText, KeyThatCannotBeHeldIsReportedWithFileAndLine) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(CheckListKey("B1.+2V5", "[File2Net]", "a.net", 3));
  EXPECT_FALSE(CheckListKey("B1.+2V5,A", "[File2Net]", "a.net", 64));
  EXPECT_FALSE(CheckListKey("a\nb", "[File2Net]", "a.net", 65));
  EXPECT_FALSE(CheckListKey("SPARE\tX", "[File2Net]", "a.net", 66));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "Error: [File2Net] *** error  a.net line 64: the name \"B1.+2V5,A\" holds a comma, "
            "which the list files cannot keep in a key\n"
            "Error: [File2Net] *** error  a.net line 65: the name \"a\\nb\" holds a line end, "
            "which the list files cannot keep in a key\n"
            "Error: [File2Net] *** error  a.net line 66: the name \"SPARE\\tX\" holds a TAB, "
            "which the list files cannot keep in a key\n");
}

// Random texts built from the pieces that trouble the readers.
class TextMaker {
 public:
  std::string Next() {
    static const std::vector<std::string> pieces = [] {
      std::vector<std::string> p = {",", "\n", "\r\n", "\r", ":", " ", ";", ".", "+2V5", "A",
                                    "x", "9", "NON", " C A T :", kHyo, kSo, kA, kU, kI, "\xB1"};
      for (const char* tag : {ULNumber, UnitNumber, UnitACT, InfoNumber, ACT, CAT, VAL, KEY_A, KEY_B,
                              CON_A, CON_B, AGAIN, PLKEY}) {
        p.push_back(tag);
        p.push_back(std::string(tag) + ":");
      }
      return p;
    }();
    std::string text;
    int n = 1 + static_cast<int>(rng_() % 8);
    for (int i = 0; i < n; ++i) {
      if (rng_() % 6 == 0) {
        // Any double-byte character, lead byte and trail byte from their ranges.
        unsigned lead = rng_() % 2 ? 0x81 + rng_() % 0x1F : 0xE0 + rng_() % 0x10;
        unsigned trail = rng_() % 2 ? 0x40 + rng_() % 0x3F : 0x80 + rng_() % 0x7D;
        text += static_cast<char>(lead);
        text += static_cast<char>(trail);
      } else {
        text += pieces[rng_() % pieces.size()];
      }
    }
    return text;
  }

 private:
  std::mt19937 rng_{20240613};
};

using Entries = std::vector<std::tuple<std::string, std::string, std::string>>;

Entries EntriesOf(const cUnit* u) {
  Entries out;
  for (const cInfo* i = u->first->next; i; i = i->next) out.emplace_back(i->CAT, i->VAL, i->ACT);
  return out;
}

std::vector<Entries> UnitsOf(cUnitList* ul) {
  std::vector<Entries> out;
  for (cULPart* p = ul->first->next; p; p = p->next) out.push_back(EntriesOf(p->unit));
  return out;
}

std::vector<std::vector<std::string>> PathKeys(cULList* paths) {
  std::vector<std::vector<std::string>> out;
  for (cUnitList* l = paths->first->next; l; l = l->next) {
    out.emplace_back();
    for (cULPart* p = l->first->next; p; p = p->next) out.back().push_back(p->unit->GetData(KEY));
  }
  return out;
}

TEST(ListText, RandomTextsThroughTheHelperComeBackFromTheListFiles) {
  TextMaker make;
  // Keys the helper accepts, each once: a path finds its units by KEY.
  std::vector<std::string> keys;
  std::set<std::string> seen = {NON, NotHit};
  int refused = 0, kept_colons = 0;
  while (keys.size() < 300) {
    std::string k = make.Next();
    if (!ListKeyFault(k).empty()) {
      ++refused;
      continue;
    }
    // A safe text is never changed, so safe inputs keep their bytes.
    ASSERT_EQ(ListSafeText(k), k);
    if (!seen.insert(k).second) continue;
    kept_colons += k.find(':') != std::string::npos;
    keys.push_back(k);
  }
  // The texts really do hold what the readers trip on.
  EXPECT_GT(refused, 100);
  EXPECT_GT(kept_colons, 30);

  cUnit* prm = new cUnit;
  cUnitList* ua = new cUnitList;
  cUnitList* results = new cUnitList;
  cULList* rules = new cULList;
  cConList* cons = new cConList;
  cULList* paths = new cULList;
  for (size_t i = 0; i < keys.size(); ++i) {
    cUnit* u = ts::unit({{KEY, keys[i]}, {DEVKEY, keys[i / 3 * 3]}});
    for (const char* cat : {VALUE, MODEL, MAKER}) {
      std::string text = ListSafeText(make.Next());
      ASSERT_EQ(ListTextFault(text), "") << text;
      u->SetData(cat, text);
      u->SetActData(cat, ListSafeText(make.Next()));
    }
    ua->Add(u);
    cons->Add(nullptr, nullptr, keys[i], keys[(i * 7 + 1) % keys.size()]);
    prm->SetData("P" + std::to_string(i), ListSafeText(make.Next()));
    results->Add(ts::unit({{R_TARGET, keys[i]}, {R_JOTAI, ListSafeText(make.Next())}}));
    if (i % 10 == 0) {
      rules->AddEmpty();
      paths->AddEmpty();
    }
    rules->last->Add(ts::unit({{MODEL, ListSafeText(make.Next())}}));
    paths->last->Add(u);
  }

  ts::TempDir dir;
  ASSERT_TRUE(cUnit2File::Save(prm, dir / "p.txt", ""));
  ASSERT_TRUE(cUL2File::Save(ua, dir / "u.txt", ""));
  ASSERT_TRUE(cUL2File::Save(results, dir / "r.txt", ""));
  ASSERT_TRUE(cULL2File::Save(rules, dir / "rl.txt", ""));
  ASSERT_TRUE(cCon2File::Save(cons, dir / "c.txt", ""));
  ASSERT_TRUE(cPath2File::Save(paths, dir / "pl.txt", ""));

  EXPECT_EQ(EntriesOf(cUnit2File::Load(dir / "p.txt")), EntriesOf(prm));
  cUnitList* ua_back = cUL2File::Load(dir / "u.txt");
  EXPECT_EQ(UnitsOf(ua_back), UnitsOf(ua));
  EXPECT_EQ(UnitsOf(cUL2File::Load(dir / "r.txt")), UnitsOf(results));
  cULList* rules_back = cULL2File::Load(dir / "rl.txt");
  ASSERT_EQ(rules_back->count, rules->count);
  for (cUnitList *a = rules_back->first->next, *b = rules->first->next; a && b; a = a->next, b = b->next)
    EXPECT_EQ(UnitsOf(a), UnitsOf(b));
  cConList* cons_back = cCon2File::Load(dir / "c.txt");
  ASSERT_EQ(cons_back->count, cons->count);
  for (cCon *a = cons_back->first->next, *b = cons->first->next; a && b; a = a->next, b = b->next) {
    EXPECT_EQ(a->keyA, b->keyA);
    EXPECT_EQ(a->keyB, b->keyB);
  }
  EXPECT_EQ(PathKeys(cPath2File::Load(dir / "pl.txt", ua_back)), PathKeys(paths));
}

}  // namespace
