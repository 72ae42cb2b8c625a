// The floors of the speed benchmark: what the machine takes for the bytes
// alone, so the steps' load and save and the result pages can be set against
// them in the same run.
//   tarvex_floor lists <folder/> <prefix>  reads each of the seven list files
//       of a stage with one read, splits it into lines and items, and writes
//       the same bytes back from the items (to scratch files, removed after)
//   tarvex_floor pages <folder/>  replaces every page (.html, .css) under the
//       folder by a new file of the same name and size written from one buffer
//   tarvex_floor run <program> [args...]  runs a program and measures it
// Each prints one line: seconds=... peak_kb=... bytes=... files=...
// (peak_kb is the tool's own peak memory, or the program's under "run").
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

const char* const kListFiles[] = {"_PrjParam.txt", "_FileList.txt", "_UnitList.txt",     "_ConList.txt",
                                  "_PathList.txt", "_RuleList.txt", "_AllResultList.txt"};

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

long OwnPeakKb() {
  struct rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void Report(double seconds, long peak_kb, long long bytes, long files) {
  std::printf("seconds=%.3f peak_kb=%ld bytes=%lld files=%ld\n", seconds, peak_kb, bytes, files);
}

bool ReadWhole(const std::string& path, std::string& text) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0;
  if (ok) {
    text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (ok && got < text.size()) {
      const ssize_t n = read(fd, &text[got], text.size() - got);
      ok = n > 0;
      if (ok) got += static_cast<size_t>(n);
    }
  }
  close(fd);
  return ok;
}

bool WriteWhole(const std::string& path, const char* data, size_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t put = 0;
  bool ok = true;
  while (ok && put < size) {
    const ssize_t n = write(fd, data + put, size - put);
    ok = n > 0;
    if (ok) put += static_cast<size_t>(n);
  }
  return close(fd) == 0 && ok;
}

// The list file's bytes rebuilt from its lines and each line's items ("TAG:VALUE,"
// with its comma, as views into the text), in one pass: what a loader and a
// saver cannot do with less. `items` counts them.
std::string SplitAndJoin(std::string_view text, long long& items) {
  std::string out;
  out.reserve(text.size());
  std::vector<std::string_view> line_items;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = text.size();
    line_items.clear();
    for (size_t at = from; at < end;) {
      const size_t comma = text.find(',', at);
      const size_t next = comma == std::string_view::npos || comma >= end ? end : comma + 1;
      line_items.push_back(text.substr(at, next - at));
      at = next;
    }
    items += static_cast<long long>(line_items.size());
    for (std::string_view item : line_items) out.append(item);
    if (ended) out.push_back('\n');
    from = end + 1;
  }
  return out;
}

int Lists(const std::string& folder, const std::string& prefix) {
  const auto start = Clock::now();
  long long bytes = 0, items = 0;
  std::vector<std::pair<std::string, std::string>> written;  // scratch path, original text
  for (const char* name : kListFiles) {
    std::string text;
    if (!ReadWhole(folder + prefix + name, text)) {
      std::fprintf(stderr, "tarvex_floor: cannot read %s%s%s\n", folder.c_str(), prefix.c_str(), name);
      return 1;
    }
    const std::string out = SplitAndJoin(text, items);
    const std::string scratch = folder + "floor" + name;
    if (!WriteWhole(scratch, out.data(), out.size())) {
      std::fprintf(stderr, "tarvex_floor: cannot write %s\n", scratch.c_str());
      return 1;
    }
    bytes += static_cast<long long>(text.size());
    written.push_back({scratch, std::move(text)});
  }
  const double seconds = Since(start);
  const long peak = OwnPeakKb();
  // Checked after the clock stops: a floor that lost bytes would be no floor.
  bool same = true;
  for (const auto& [scratch, text] : written) {
    std::string back;
    same = same && ReadWhole(scratch, back) && back == text;
    std::remove(scratch.c_str());
  }
  if (!same) {
    std::fprintf(stderr, "tarvex_floor: the list files did not come back byte for byte\n");
    return 1;
  }
  Report(seconds, peak, bytes, static_cast<long>(std::size(kListFiles)));
  return 0;
}

int Pages(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, size_t>> pages;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".html" || ext == ".css"))
      pages.push_back({it->path().string(), static_cast<size_t>(it->file_size())});
  }
  if (ec || pages.empty()) {
    std::fprintf(stderr, "tarvex_floor: no pages under %s\n", folder.c_str());
    return 1;
  }
  // The buffer holds the largest page, so the bytes written are page text.
  const auto largest =
      std::max_element(pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::string buffer;
  if (!ReadWhole(largest->first, buffer)) return 1;
  // The pages are made anew, as the page step makes them: gone before the clock starts.
  for (const auto& page : pages) std::remove(page.first.c_str());
  const auto start = Clock::now();
  long long bytes = 0;
  for (const auto& [path, size] : pages) {
    if (!WriteWhole(path, buffer.data(), size)) {
      std::fprintf(stderr, "tarvex_floor: cannot write %s\n", path.c_str());
      return 1;
    }
    bytes += static_cast<long long>(size);
  }
  Report(Since(start), OwnPeakKb(), bytes, static_cast<long>(pages.size()));
  return 0;
}

int Run(char** argv) {
  const auto start = Clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "tarvex_floor: cannot start %s\n", argv[0]);
    return 1;
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return 1;
  const double seconds = Since(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "tarvex_floor: %s failed\n", argv[0]);
    return 1;
  }
  Report(seconds, usage.ru_maxrss, 0, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "lists" && argc == 4) return Lists(argv[2], argv[3]);
  if (mode == "pages" && argc == 3) return Pages(argv[2]);
  if (mode == "run" && argc >= 3) return Run(argv + 2);
  std::fprintf(stderr,
               "usage: tarvex_floor lists <folder/> <prefix>\n"
               "       tarvex_floor pages <folder/>\n"
               "       tarvex_floor run <program> [args...]\n");
  return 2;
}
