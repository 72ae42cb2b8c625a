// The frame of every step program but the first: arguments, load, the step's
// own work, the completion mark and the save.
#include "core/step_frame.h"

#include <exception>
#include <map>
#include <new>

#include "core/folder_utils.h"
#include "core/keys.h"
#include "core/list_text.h"
#include "core/project.h"
#include "platform/platform.h"
#include "platform/project_lock.h"

cProjectFolderGuard& cModel::Folders() {
  if (!HeldFolders) HeldFolders = new cProjectFolderGuard(PrjParam);
  return *HeldFolders;
}

std::string CompletionWord(const std::string& program) {
  static const std::map<std::string, std::string> words = {
      {"kibbel", "cKibbel"},   {"rindle", "cRindle"},       {"quarrow", "cQuarrow"},
      {"lorvane", "cLorvane"}, {"nostrel", "cNostrel"},     {"pellamy", "cPellamy"},
      {"mabrick", ""},         {"dastrel", "cHyokaACycIII"}, {"hestrin", "Hestrin"},
      {"fennick", "cFennick"}, {"grallow", "cGrallow"},     {"vintrel", "cVintrel"},
      {"trellick", ""},        {"velmora", ""},             {"ulbray", "cUlbray"},
      {"judge", "cJudge"},     {"corvish", ""},
  };
  auto it = words.find(program);
  return it == words.end() ? "" : it->second;
}

namespace {

// What in `os_path` the stored path would not keep, or "": each fault would
// have the run store, and every later step open, another path than this one.
std::string StoredPathFault(const std::string& os_path) {
  if (os_path.find('"') != std::string::npos) return "a double quote, which the stored path drops";
  if (os_path.find('\\') != std::string::npos) return "a backslash, which every step reads as a folder separator";
  if (const std::string changes = platform::Cp932Changes(os_path); !changes.empty())
    return "characters that do not come back the same through CP932 (" + changes + ")";
  return "";
}

void ReportArgument(const std::string& program, const std::string& what, const std::string& arg,
                    const std::string& fault, const std::string& advice) {
  // The text is shown as far as it comes back the same, with its line ends
  // and TABs written out; the characters named in the fault are exact.
  platform::MessageBox("Error", "[" + program + "] *** error  " + what + " \"" +
                                    ShownListText(platform::Cp932Shown(arg)) + "\" holds " + fault + "; " + advice);
}

}  // namespace

bool PathKeepsItsName(const std::string& program, const std::string& os_path, const std::string& what) {
  const std::string fault = StoredPathFault(os_path);
  if (fault.empty()) return true;
  ReportArgument(program, what, os_path, fault, "rename or move it");
  return false;
}

bool FolderOfArguments(const std::string& program, const std::string& part1, const std::string& part2,
                       std::string* folder) {
  // The list files are named folder + prefix + name: joined as written,
  // "backup" or "backup/." would glue the folder's last name to every file
  // name and read none of them. The arguments are UTF-8 here, where 0x5C is
  // always a backslash, never the second byte of a character.
  auto closed = [](std::string part, bool as_written) {
    if (part.empty()) return part;
    if (part.back() == '\\' && !as_written) part.back() = '/';
    if (part.back() != '/' && part.back() != '\\') part += '/';
    return part;
  };
  *folder = closed(part1, false) + closed(part2, false);
  // A second part that starts with "/" is still read below the first
  // ("proj" "/backup/" is proj//backup/). One that only stands alone, such
  // as the backup folder written whole, would name seven list files that
  // cannot be read: one line says why instead.
  const auto folder_at = [](const std::string& utf8) {
    std::string stored;
    return platform::ArgToCp932(utf8.c_str(), stored) && platform::FolderExists(stored);
  };
  if (!part1.empty() && !part2.empty() && part2.front() == '/' && !folder_at(*folder) &&
      folder_at(closed(part2, false))) {
    ReportArgument(program, "the folder", closed(part1, true) + closed(part2, true),
                   "a second part that starts with \"/\", and the two parts are joined as written",
                   "give the backup folder below the project folder, such as backup/ or backup\\");
    return false;
  }
  const std::string fault = StoredPathFault(*folder);
  if (fault.empty()) return true;
  // Named with the separators as they were written, which is what the
  // user will look for.
  ReportArgument(program, "the folder", closed(part1, true) + closed(part2, true), fault,
                 folder->find('\\') == std::string::npos
                     ? "rename or move it"
                     : "rename or move it; only a folder part's closing \"\\\" is taken as its separator");
  return false;
}

bool PrefixIsAName(const std::string& program, const std::string& prefix, const std::string& what) {
  // The list files are folder + prefix + name: a prefix that holds a folder
  // ("../../x", or "¥..¥x", which CP932 makes "\..\x") would save them, and
  // remove their older namesakes, in another folder, outside the project too.
  // Each file's seal line names it by its prefix: a line end there would cut
  // the seal in two, and the next step would refuse the stage as damaged.
  const std::string fault = prefix.find('/') != std::string::npos ? "a \"/\", a folder separator"
                            : prefix.find_first_of("\r\n") != std::string::npos
                                ? "a line end, which the seal line that names each list file cannot hold"
                                : StoredPathFault(prefix);
  if (fault.empty()) return true;
  ReportArgument(program, what, prefix, fault, "a prefix names the list files in their folder (such as velmora)");
  return false;
}

namespace {

// The folder that holds the list folder: the project folder, when the list
// folder is its backup folder. Taken from the text, so a backup folder that
// is a link still belongs to the project it stands in.
std::string HoldingFolder(const std::string& list_folder) {
  std::string folder = list_folder;
  while (platform::EndsWithSeparator(folder)) folder.pop_back();
  std::string drive, dir, fname, ext;
  platform::SplitPath(folder, drive, dir, fname, ext);
  const std::string name = fname + ext;
  if (name.empty() || name == "." || name == "..") return list_folder + "/..";
  return dir.empty() ? "./" : drive + dir;
}

}  // namespace

bool StageIsOfItsProject(const std::string& program, const cUnit* prm, const std::string& list_folder,
                         platform::Folder& project) {
  const std::string holding = HoldingFolder(list_folder);
  const std::string stage = ProjectFolder(prm);
  const bool named = !prm->Is(PrjDrive, NotHit) && !prm->Is(PrjDir, NotHit) && !stage.empty();
  // Compared as files, not as texts: a relative folder, or one reached
  // through a link or a bind mount, is the same folder. The folder compared
  // is the one the step then writes into.
  const std::string id = named ? platform::FileIdentity(stage) : "";
  if (!id.empty() && project.Open(holding) && id == project.Identity()) return true;
  // Read further, the stage would take its inputs from that folder and
  // write its pages there, without that project's lock.
  platform::MessageBox("Error", program + ": the list files in " + platform::ShownPath(list_folder) +
                                    " are of the project folder " +
                                    (named ? platform::ShownPath(stage) : std::string("(none named)")) +
                                    ", not of " + platform::ShownPath(holding) +
                                    " that holds them; a stage copied from another project, or edited by hand, "
                                    "is not read: check the project again from its first step");
  return false;
}

namespace {

// The one line naming the step and what stopped it. Building the line takes
// memory too; when there is none left, the shorter report says so.
void ReportStopped(const std::string& program, const char* what) {
  try {
    std::string line = program + ": " + what;
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    platform::MessageBox("Error", line);
  } catch (...) {
    platform::ReportOutOfMemory(program.c_str());
  }
}

int LoadWorkSave(const std::string& program, const std::string (&args)[5], const StepWork& work) {
  cModel m;
  const std::string folder = args[1] + args[2];
  // Going on with a part of the model would save a broken project under the
  // next prefix as if this step had passed. The load and the save name the
  // files that failed them, and why.
  if (!cPrjCtrl::Load_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                              m.RuleList, m.AllResultList, folder, args[3]))
    return 1;
  platform::Folder project;
  if (!StageIsOfItsProject(program, m.PrjParam, folder, project)) return 1;
  m.HeldFolders = new cProjectFolderGuard(m.PrjParam, std::move(project));
  // A backup folder that is a link out of the project would take the save,
  // and the removal of its older files, outside it. Held from here on, it
  // takes the save whatever its name leads to by then.
  const platform::Folder* backup = m.Folders().Folder(folder);
  if (!backup) return 1;
  int code = work(m);
  if (code != 0) return code;
  const std::string word = CompletionWord(program);
  if (!word.empty()) m.PrjParam->SetData(std::string(PSD_) + word, PASSED);
  // Saved where it was loaded from, the folder the lock is held on: the
  // stage's own PrjDrive, PrjDir and BUPath could send it anywhere.
  if (!cPrjCtrl::Save_AllList(m.UA, m.CA, m.PrjParam, m.FileList, m.ObjectList, m.PathList,
                              m.RuleList, m.AllResultList, *backup, folder, args[4]))
    return 1;
  return 0;
}

}  // namespace

int RunFramedStep(const std::string& program, int argc, char** argv, const StepWork& work,
                  const AfterSave& after_save) {
  if (argc < 5) {
    platform::ConsoleErr("usage: " + program + " <folder part 1> <folder part 2> <input prefix> <output prefix>\n");
    return 2;
  }
  // The folder is stored and opened in its CP932 form: a name that does not
  // come back the same ("a¥b" is "a\b", so "a/b") would be another folder.
  std::string folder;
  if (!FolderOfArguments(program, argv[1], argv[2], &folder) ||
      !PrefixIsAName(program, argv[3], "the input prefix") || !PrefixIsAName(program, argv[4], "the output prefix"))
    return 1;
  // The folder stands whole in the first folder argument from here on.
  const char* given[5] = {argv[0], folder.c_str(), "", argv[3], argv[4]};
  std::string args[5];
  for (int i = 0; i < 5; ++i) {
    if (!platform::ArgToCp932(given[i], args[i])) {
      platform::MessageBox("Error", std::string("argument cannot be converted: ") + given[i]);
      return 2;
    }
  }
  if (!platform::HoldProjectLock(program, args[1] + args[2])) return 1;
  try {
    const int code = LoadWorkSave(program, args, work);
    return code == 0 && after_save ? after_save() : code;
  } catch (const std::bad_alloc&) {
    // The model of the step may still fill the memory: the report takes none.
    platform::ReportOutOfMemory(program.c_str());
  } catch (const std::exception& e) {
    ReportStopped(program, e.what());
  } catch (...) {
    ReportStopped(program, "stopped by an unexpected failure");
  }
  // Whatever the work had done is dropped: saving it would pass a half-done
  // step on to the next one as if it had passed.
  return 1;
}
