// The file-list step program: project file to file list.
#include "core/step_frame.h"
#include "steps/convert/kibbel/kibbel.h"

int main(int argc, char** argv) {
  return RunFramedStep("kibbel", argc, argv,
                       [](cModel& m) { return cKibbel::Kibbel(m.FileList, m.PrjParam); });
}
