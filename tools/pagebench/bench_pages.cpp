// Times the page writing of the result-page step on a prepared board and, in
// the same run, the floor: the same number of files with the same sizes
// written from one reused buffer. The list files' load and save around the
// pages are left out; they are the frame's.
//   bench_pages <project folder/> <stage prefix> [runs]
// The stage is the one the result pages start from (the whole-design checks'
// output, "judge" in a runner's backup folder).
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/project.h"
#include "platform/platform.h"
#include "steps/result/corvish/corvish.h"

namespace fs = std::filesystem;

namespace {

// Wall, user and system seconds of one measure.
struct Times {
  double wall = 0, user = 0, sys = 0;
};

struct Clock {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  rusage usage = Usage();
  static rusage Usage() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u;
  }
  static double Sec(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }
  Times Since() const {
    const rusage now = Usage();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
            Sec(now.ru_utime) - Sec(usage.ru_utime), Sec(now.ru_stime) - Sec(usage.ru_stime)};
  }
};

// The files a run writes, in the order it writes them: the style sheet, the
// top page, the page of every unit and the all-units page.
std::vector<std::string> WrittenFiles(cModel& m) {
  const std::string result = ResultFolder(m.PrjParam);
  std::vector<std::string> pages = {m.PrjParam->GetData(PG_STYLE_CSS), m.PrjParam->GetData(PG_RESULT)};
  for (cULPart* p = m.UA->first->next; p; p = p->next) {
    const std::string page = UnitPagePath(result, p->unit);
    if (!page.empty()) pages.push_back(page);
  }
  pages.push_back(result + DIR_HTML + DIR_DATA + PG_ALL_DEVICE_TOP);
  std::vector<std::string> files;
  for (const std::string& page : pages) {
    std::string os;
    if (platform::OsPath(page, os)) files.push_back(os);
  }
  return files;
}

// Both measures start with nothing left to write back from the one before,
// so neither pays for the other's bytes.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  syncfs(fd);
  close(fd);
}

// One file per size, each opened once and written from the same buffer.
bool WriteFloor(const fs::path& folder, const std::vector<size_t>& sizes, const std::string& buffer) {
  for (size_t i = 0; i < sizes.size(); ++i) {
    const std::string name = (folder / ("f" + std::to_string(i) + ".html")).string();
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = write(fd, buffer.data(), sizes[i]) == static_cast<ssize_t>(sizes[i]);
    if (close(fd) != 0 || !ok) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_pages <project folder/> <stage prefix> [runs]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  // Opening the browser is not part of the measure.
  setenv("CI", "1", 1);
  cModel m;
  if (!cPrjCtrl::Load_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList, m.RuleList,
                              m.AllResultList, folder + "backup/", argv[2])) {
    std::fprintf(stderr, "cannot load the stage %s in %sbackup/\n", argv[2], folder.c_str());
    return 1;
  }
  std::string html;
  if (!platform::OsPath(ResultFolder(m.PrjParam) + DIR_HTML, html)) return 1;
  const fs::path floor = fs::path(html) / "floor";
  fs::create_directories(floor);

  // Every measure writes fresh files, as the first check of a board does:
  // an overwritten file costs the file system more (its old blocks are freed
  // and discarded), which would swamp both measures. Each starts with the
  // files of its last run removed and nothing left to write back, and the
  // two take turns at going first, so neither pays for the other's bytes.
  const std::vector<std::string> pages = WrittenFiles(m);
  std::vector<size_t> sizes;
  size_t bytes = 0;
  std::string buffer;
  Times best_pages{1e30}, best_floor{1e30};
  auto measure_pages = [&] {
    for (const std::string& page : pages) fs::remove(page);
    std::fflush(stdout);
    SyncFolder(floor);
    Clock clock;
    cTopPage top;
    if (CorvishWork(m, top) != 0 || WriteTopPage(top) != 0) return false;
    const Times t = clock.Since();
    if (t.wall < best_pages.wall) best_pages = t;
    if (sizes.empty()) {
      for (const std::string& page : pages) sizes.push_back(fs::file_size(page));
      for (size_t size : sizes) bytes += size;
      buffer.assign(*std::max_element(sizes.begin(), sizes.end()), 'x');
    }
    std::fprintf(stderr, "pages %.2f s\n", t.wall);
    return true;
  };
  auto measure_floor = [&] {
    fs::remove_all(floor);
    fs::create_directories(floor);
    SyncFolder(floor);
    Clock clock;
    if (!WriteFloor(floor, sizes, buffer)) return false;
    const Times t = clock.Since();
    if (t.wall < best_floor.wall) best_floor = t;
    std::fprintf(stderr, "floor %.2f s\n", t.wall);
    return true;
  };
  for (int r = 0; r < runs; ++r) {
    // The pages go first on the first run: they give the sizes.
    const bool pages_first = r % 2 == 0;
    if (!(pages_first ? measure_pages() : measure_floor()) || !(pages_first ? measure_floor() : measure_pages())) {
      std::fprintf(stderr, "the pages or the floor files could not be written in %s\n", html.c_str());
      return 1;
    }
  }
  fs::remove_all(floor);
  std::printf(
      "%zu pages, %.1f MB; best of %d runs: pages %.2f s (user %.2f, system %.2f), floor %.2f s (user %.2f, "
      "system %.2f), ratio %.2f\n",
      sizes.size(), bytes / 1e6, runs, best_pages.wall, best_pages.user, best_pages.sys, best_floor.wall,
      best_floor.user, best_floor.sys, best_pages.wall / best_floor.wall);
  return 0;
}
