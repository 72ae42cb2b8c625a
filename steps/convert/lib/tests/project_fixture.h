// A scratch project for running a converter program: its parameters, its
// file list and input files, saved as the seven input list files.
#pragma once

#include <string>

#include "core/step_frame.h"
#include "tests/support/testsupport.h"

class ProjectFixture {
 public:
  ts::TempDir dir;
  cModel m;

  ProjectFixture();
  // A file-list entry; an empty symbol or format leaves the key out.
  cUnit* AddFile(const std::string& ftype, const std::string& filepath, const std::string& symbol,
                 const std::string& format = "");
  // The six bill-of-materials settings, in the order of a FORMAT text.
  void SetBomColumns(const std::string& format);
  void Write(const std::string& name, const std::string& text) { ts::WriteText(dir / name, text); }
  // Saves the model as the list files of `prefix` in backup/.
  bool Save(const std::string& prefix = "in");
  // Runs the program from build/bin on backup/ with the two prefixes.
  ts::RunResult Run(const std::string& program, const std::string& in = "in",
                    const std::string& out = "out") const;
  // The lines of a list file written under a prefix ("out", FN_UNITLIST),
  // without the seal, which names the file.
  std::string Saved(const std::string& prefix, const std::string& fn) const;
  bool SavedAnything(const std::string& prefix) const;
  // Expects the end of a step whose input file `path` (below the project
  // folder) cannot be opened: exit code 1, the console line and message box
  // led by `head` and naming the file, and no list file saved under `out`.
  void ExpectUnopenedInput(const ts::RunResult& r, const std::string& head, const std::string& path,
                           const std::string& out = "out") const;
};
