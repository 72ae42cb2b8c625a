// The judge step's order: all five checks first, since the open-input check
// reads the R_TERMS that the NC check writes, then the five pages.
#include "steps/checks/judge/judge.h"

#include <iterator>
#include <string>

#include "core/folder_utils.h"
#include "core/keys.h"
#include "platform/platform.h"
#include "steps/checks/judge/check_pages.h"
#include "steps/checks/judge/design_checks.h"

int JudgeMain(cModel& m) {
  cUnit* pd = m.PrjParam;
  // The page paths come from the stage: the output preparation made them
  // inside the project, but a stage edited since may name any folder. Each
  // page's folder is held from its check to its page.
  cProjectFolderGuard& folders = m.Folders();
  const char* const kPages[] = {PG_GND_MULT_LIST, PG_NC_CHECK, PG_POW_SHORT, PG_IO_CHECK, PG_NON_CONNECT_INPUT};
  const platform::Folder* held[std::size(kPages)] = {};
  for (size_t i = 0; i < std::size(kPages); ++i) {
    if (pd->Is(kPages[i], NotHit)) {
      // Without the output preparation there is no result folder; the pages
      // would land in files named NotHit beside the working folder.
      platform::MessageBox("Error", std::string("page path missing from the project parameters: ") + kPages[i]);
      return 1;
    }
    held[i] = folders.FileFolder(pd->GetData(kPages[i]), nullptr, "page cannot be written");
    if (!held[i]) return 1;
  }
  cUnitList* ResultGNDMult = new cUnitList;
  cUnitList* ResultNCCheck = new cUnitList;
  cUnitList* ResultPowShort = new cUnitList;
  cULList* ResultIOCheck = new cULList;
  cUnitList* ResultNonConnectInput = new cUnitList;

  JudgeGNDMult(m.UA, m.CA, m.AllResultList, ResultGNDMult, pd->GetData(PG_GND_MULT_LIST));
  JudgeCheckNC(m.UA, m.CA, m.AllResultList, ResultNCCheck, pd->GetData(PG_NC_CHECK));
  JudgeCheckPowShort(m.UA, m.AllResultList, ResultPowShort, pd->GetData(PG_POW_SHORT));
  JudgeIOCheckResult(m.PathList, m.AllResultList, ResultIOCheck, pd->GetData(PG_IO_CHECK));
  JudgeInputNonConnect(m.UA, m.AllResultList, ResultNonConnectInput, pd->GetData(PG_NON_CONNECT_INPUT));

  platform::PauseForTests("check-pages");
  const bool written =
      OutTXT_MultGNDCheckPage(m.UA, m.AllResultList, ResultGNDMult, *held[0], pd->GetData(PG_GND_MULT_LIST)) &&
      OutTXT_NCCheckPage(m.UA, m.AllResultList, ResultNCCheck, *held[1], pd->GetData(PG_NC_CHECK)) &&
      OutTXT_PowShortCheckPage(m.UA, m.AllResultList, ResultPowShort, *held[2], pd->GetData(PG_POW_SHORT)) &&
      OutTXT_IOCheckPage(m.UA, m.AllResultList, ResultIOCheck, *held[3], pd->GetData(PG_IO_CHECK)) &&
      OutTXT_InputNCCheckPage(m.UA, m.AllResultList, ResultNonConnectInput, *held[4],
                              pd->GetData(PG_NON_CONNECT_INPUT));
  return written ? 0 : 1;
}
