// The sample board through the whole run, as a user meets it: every device
// family and every whole-design check has something on the result pages,
// the deliberate faults of the sample are found where its README says, and
// the pages open in a real browser with every picture and their encoding.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/list_files.h"
#include "devices/cable_connector_tables.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
#include "steps/checks/judge/design_checks.h"
#include "steps/result/lib/page_texts.h"
#include "tests/support/testsupport.h"

namespace {

class SamplePages : public testing::Test {
 protected:
  // One run of the whole sample serves every test of the suite.
  static void SetUpTestSuite() {
    setenv("CI", "1", 1);  // the last step prints the top page's path instead of opening it
    dir_ = new ts::TempDir;
    ts::CopySample(*dir_ / "sample");
    run_ = new ts::RunResult(ts::Run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"sample/board.prj"}, dir_->path()));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete dir_;
  }
  void SetUp() override { ASSERT_EQ(run_->code, 0) << run_->out << run_->err; }

  static std::string Backup(const std::string& file) { return *dir_ / ("sample/backup/corvish" + file); }
  static std::string Html(const std::string& page) { return *dir_ / ("sample/result/HTML/" + page); }
  static std::string Data(const std::string& page) { return Html("DATA/" + page); }

  static ts::TempDir* dir_;
  static ts::RunResult* run_;
};

ts::TempDir* SamplePages::dir_ = nullptr;
ts::RunResult* SamplePages::run_ = nullptr;

std::string Verdict(const cUnit* r) {
  return r->GetData(R_CATEGORY) + "|" + r->GetData(R_TITLE) + "|" + r->GetData(R_JUDGE) + "|" +
         r->GetData(R_TARGET);
}

TEST_F(SamplePages, EveryDeviceFamilyIsJudgedWithOkAndNgVerdicts) {
  cUnitList* all = cUL2File::Load(Backup(FN_ALLRESULTLIST));
  std::vector<std::string> verdicts;
  for (cULPart* p = all->first->next; p; p = p->next) verdicts.push_back(Verdict(p->unit));
  auto has = [&](const std::string& family, const std::string& judge, const std::string& target) {
    for (const std::string& v : verdicts)
      if (v.rfind(family + "|", 0) == 0 && v.find("|" + judge + "|" + target) != std::string::npos) return true;
    return false;
  };
  // The serializer and the deserializer share their family: the targets tell them apart.
  const struct {
    const char *family, *target;
  } judged[] = {
      {TOREX::FamilyKey, "B1.IC1."},   {ACycIII::FamilyKey, "B1.IC4."}, {XSprtnVI::FamilyKey, "B1.IC6."},
      {MEM::FamilyKey, "B1.IC5."},     {MEM::FamilyKey, "B1.IC7."},     {CL::FamilyKey, "B1.IC8."},
      {CL::FamilyKey, "B1.IC9."},      {CLCN::FamilyKey, "B1.CN3."},
  };
  for (const auto& j : judged) EXPECT_TRUE(has(j.family, OK, j.target)) << j.family << " " << j.target;
  // The deliberate fault that the device judging sees: SUSPEND left open.
  EXPECT_NE(std::find(verdicts.begin(), verdicts.end(),
                      std::string(XSprtnVI::FamilyKey) + "|" + XSprtnVI::TITLE_SUSPEND_DIRECTL + "|" + NG +
                          "|B1.IC6.73[" + XSprtnVI::PIN_SUSPEND + "]"),
            verdicts.end());
}

TEST_F(SamplePages, EveryWholeDesignCheckHasSomethingToReport) {
  cUnitList* all = cUL2File::Load(Backup(FN_ALLRESULTLIST));
  std::map<std::string, std::string> judged;
  for (cULPart* p = all->first->next; p; p = p->next)
    if (p->unit->Is(R_CATEGORY, ALL)) judged[p->unit->GetData(R_TITLE)] = p->unit->GetData(R_JUDGE);
  // Each check page names the deliberate fault of the sample that it finds.
  const struct {
    const cCheckText* check;
    const char* judge;
    const char* page;
    const char* shows;
  } checks[] = {
      {&kGNDMultText, NG, PG_GND_MULT_LIST, "B1.PLL_GND"},     // IC8's PLL ground never tied to GND
      {&kNCCheckText, Warning, PG_NC_CHECK, "B1.IC1.4"},       // the regulators' NC pins
      {&kPowShortText, NG, PG_POW_SHORT, "B1.IC9.23"},         // IC9's PLL supply pin on GND
      {&kIOCheckText, NG, PG_IO_CHECK, nullptr},               // IC4's TDO joined to IC6's TDO
      {&kInputNCText, NG, PG_NON_CONNECT_INPUT, "B1.IC6.73"},  // IC6's SUSPEND left open
  };
  for (const auto& c : checks) {
    EXPECT_EQ(judged[c.check->title], c.judge) << c.page;
    const std::string page = ts::ReadText(Data(c.page));
    if (c.shows) {
      EXPECT_NE(page.find(std::string(">") + c.shows + "<"), std::string::npos) << c.page;
    }
  }
  cUnitList* ua = cUL2File::Load(Backup(FN_UNITLIST));
  for (const char* pin : {"B1.IC4.20", "B1.IC6.106"})
    EXPECT_EQ(ua->SearchUnit(KEY, pin)->GetData(IOStatus), NG_OUTPUT_DUPLICATE) << pin;
}

TEST_F(SamplePages, TheRunEndsNamingTheTopPage) {
  char real[PATH_MAX];
  ASSERT_TRUE(realpath(Html(PG_RESULT).c_str(), real));
  const std::string out = run_->out;
  EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), "Result page: " + std::string(real) + "\n");
}

// A snapshot of the project made with "cp -al" (or rsync --link-dest)
// shares every file of the last run with it; the next run writes each page,
// picture and list file anew beside the snapshot and leaves it as it was. A
// FIFO in a page's place is replaced, not opened: the run does not hang; a
// link to a folder in a list file's place is replaced as well.
TEST_F(SamplePages, ARunLeavesHardLinkedSnapshotsAsTheyWereAndReplacesAFifo) {
  namespace fs = std::filesystem;
  const fs::path project = *dir_ / "sample";
  ts::TempDir snapshot;
  std::map<std::string, std::string> kept;  // relative path: bytes
  for (const char* folder : {"result", "backup"})
    for (const auto& e : fs::recursive_directory_iterator(project / folder)) {
      if (!e.is_regular_file()) continue;
      const std::string rel = fs::relative(e.path(), project).string();
      fs::create_directories(fs::path(snapshot / rel).parent_path());
      ASSERT_EQ(link(e.path().c_str(), (snapshot / rel).c_str()), 0) << rel;
      kept[rel] = ts::ReadText(e.path());
    }
  ASSERT_GT(kept.size(), 20u);
  const std::string fifo = "result/HTML/DATA/" + std::string(PG_IO_CHECK);
  ASSERT_EQ(kept.count(fifo), 1u);
  fs::remove(project / fifo);
  ASSERT_EQ(mkfifo((project / fifo).c_str(), 0600), 0);
  // A link to a folder is a link too: replaced, not taken for a folder.
  const std::string linked = "backup/corvish_ConList.txt";
  ASSERT_EQ(kept.count(linked), 1u);
  fs::remove(project / linked);
  fs::create_directory(snapshot / "elsewhere");
  fs::create_directory_symlink(snapshot / "elsewhere", project / linked);

  ts::Background run(std::string(TARVEX_BIN_DIR) + "/tarvex", {"sample/board.prj"}, dir_->path());
  bool ended = false;
  for (int i = 0; i < 1200 && !ended; ++i) {
    const std::string stat = ts::ReadText("/proc/" + std::to_string(run.pid()) + "/stat");
    ended = stat.compare(stat.rfind(')'), 3, ") Z") == 0;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!ended) kill(run.pid(), SIGKILL);
  ts::RunResult r = run.Wait();
  ASSERT_TRUE(ended) << "the run hangs";
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  for (const auto& [rel, bytes] : kept) {
    SCOPED_TRACE(rel);
    EXPECT_EQ(ts::ReadText(snapshot / rel), bytes);
    struct stat st {};
    ASSERT_EQ(lstat((project / rel).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(ts::ReadText(project / rel), bytes);
  }
  EXPECT_TRUE(fs::is_empty(snapshot / "elsewhere"));
}

TEST_F(SamplePages, TopPageListsTheConnectors) {
  const std::string top = ts::ReadText(Html(PG_RESULT));
  const size_t table = top.find(pagetext::ALL_CONNECTORS);
  ASSERT_NE(table, std::string::npos);
  const std::string rows = top.substr(table, top.find("</table>", table) - table);
  for (const char* cn : {"B1.CN1", "B1.CN2", "B1.CN3"})
    EXPECT_NE(rows.find(std::string("<td>") + cn + "</td>"), std::string::npos) << cn;
}

// The pins that the pin assignment adds (those the netlist lacks) are the
// ones the not-connected check links to; their pages show their rows as every
// other pin page does. SUSPEND, left open on purpose, is one of them.
TEST_F(SamplePages, EveryPinTheNcCheckLinksToShowsItsRows) {
  cUnitList* ua = cUL2File::Load(Backup(FN_UNITLIST));
  const std::string nc = ts::ReadText(Data(PG_NC_CHECK));
  const std::string table = nc.substr(nc.find("<table"), nc.find("</table>") - nc.find("<table"));
  // The value cell of the row of `key`, or "" when the page has no such row.
  auto cell = [](const std::string& page, const char* key) {
    const std::string row = std::string("<tr><th>") + key + "</th><td";
    const size_t at = page.find(row);
    if (at == std::string::npos) return std::string();
    const size_t start = page.find('>', at + row.size()) + 1;
    return page.substr(start, page.find("</td>", start) - start);
  };
  std::vector<std::string> pins;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (!u->Is(TYPE, Pin)) continue;
    const std::string name = u->GetData(Linked).substr(std::string(PH_DATA_DIR).size());
    if (table.find("Href=" + name + " ") == std::string::npos) continue;
    pins.push_back(u->GetData(KEY));
    const std::string page = ts::ReadText(Data(name));
    EXPECT_EQ(cell(page, KEY), u->GetData(KEY)) << name;
    for (const char* key : {NAME, IO, Status, PowStatus, stPOWLOGIC}) {
      if (!u->Find(key)) continue;
      EXPECT_EQ(cell(page, key), HtmlEscape(u->GetData(key))) << name << " " << key;
    }
  }
  EXPECT_NE(std::find(pins.begin(), pins.end(), "B1.IC6.73"), pins.end());
  const std::string suspend = ts::ReadText(Data("EachDevice_B1.IC6.73.html"));
  EXPECT_EQ(cell(suspend, NAME), XSprtnVI::PIN_SUSPEND);
  EXPECT_EQ(cell(suspend, IO), In);
}

// A far pin's NAME that holds a blank stays inside its icon: no piece of it
// stands beside the icons of the top page.
TEST_F(SamplePages, FarPinNamesWithABlankLeaveNoStrayWordOnTheTopPage) {
  const std::string top = ts::ReadText(Html(PG_RESULT));
  for (const char* tail : {"</A>nCSO]", "</A>ASDO]"}) EXPECT_EQ(top.find(tail), std::string::npos) << tail;
}

// Headless Chromium as Debian installs it; tools/deps.sh puts it there.
std::string FindChromium() {
  const char* path = getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    for (const char* name : {"chromium", "chromium-browser"}) {
      const std::string candidate = dir + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
  return "";
}

// Run inside the page once everything has loaded; the answer is written into
// the page itself, so the dumped document carries it out.
const char kProbe[] = R"(<script>
window.addEventListener('load', function () {
  var images = document.images, broken = [], headings = [];
  for (var i = 0; i < images.length; ++i)
    if (!images[i].complete || images[i].naturalWidth === 0) broken.push(images[i].getAttribute('src'));
  var h = document.getElementsByTagName('h3');
  for (var i = 0; i < h.length; ++i) headings.push(h[i].textContent);
  var out = document.createElement('pre');
  out.id = 'probe';
  out.textContent = 'charset=' + document.characterSet + '\nimages=' + images.length +
      '\nbroken=' + broken.join(' ') + '\nheadings=' + encodeURIComponent(headings.join('|')) + '\n';
  document.body.appendChild(out);
});
</script>
)";

std::string PercentDecoded(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

struct Probe {
  std::string charset, images, broken, headings, failure;
};

// Opens a copy of the page, with the probe at its end, beside the page, so
// that its pictures and style sheet resolve as the page's own do.
Probe OpenInChromium(const std::string& chromium, const std::string& page, const std::string& scratch) {
  Probe p;
  const std::string folder = page.substr(0, page.rfind('/') + 1);
  const std::string copy = folder + "probe_" + page.substr(folder.size());
  ts::WriteText(copy, ts::ReadText(page) + kProbe);
  ts::RunResult r = ts::Run("/usr/bin/timeout",
                            {"120", chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                             "--no-first-run", "--disable-background-networking", "--disable-component-update",
                             "--disable-sync", "--user-data-dir=" + scratch, "--dump-dom", "file://" + copy});
  unlink(copy.c_str());
  const std::string start = "<pre id=\"probe\">";
  const size_t at = r.out.find(start);
  if (r.code != 0 || at == std::string::npos) {
    p.failure = "Chromium could not show " + page + " (exit code " + std::to_string(r.code) +
                (r.code == 124 ? ", stopped after 120 s" : "") + "): " +
                r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
    return p;
  }
  std::stringstream lines(r.out.substr(at + start.size(), r.out.find("</pre>", at) - at - start.size()));
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
    if (key == "charset") p.charset = value;
    if (key == "images") p.images = value;
    if (key == "broken") p.broken = value;
    if (key == "headings") p.headings = PercentDecoded(value);
  }
  return p;
}

TEST_F(SamplePages, PagesOpenInChromiumWithEveryPictureAndTheirEncoding) {
  const std::string chromium = FindChromium();
  ASSERT_FALSE(chromium.empty()) << "Chromium is not on the PATH: bash tools/deps.sh installs the package chromium";
  const struct {
    std::string page;
    bool pictures;
  } pages[] = {
      {Html(PG_RESULT), true},                         // the top page with its result icons
      {Data("EachDevice_B1.IC1.5.html"), true},        // a pin page with its symbol strips
      {Data(PG_ALL_DEVICE_TOP), false},                // the all-units page
      {Data(PG_NON_CONNECT_INPUT), true},              // a check page with icons in its table
  };
  int n = 0;
  for (const auto& pg : pages) {
    const Probe p = OpenInChromium(chromium, pg.page, *dir_ / ("chromium" + std::to_string(n++)));
    ASSERT_EQ(p.failure, "");
    EXPECT_EQ(p.charset, "Shift_JIS") << pg.page;
    EXPECT_EQ(p.broken, "") << pg.page;
    if (pg.pictures) {
      EXPECT_NE(p.images, "0") << pg.page;
    }
    // The side menu's heading reads as Japanese only when the bytes were
    // decoded as the page says.
    EXPECT_NE(p.headings.find(u8"各オブジェクト"), std::string::npos) << pg.page << ": " << p.headings;
  }
}

}  // namespace
