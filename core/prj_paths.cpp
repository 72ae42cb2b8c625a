// The path parts the first step records for the program and the project file.
#include "core/project.h"
#include "core/text.h"
#include "platform/platform.h"

void cPrjCtrl::Set_AppPath(const std::string& path) {
  path_ = DeleteDblColon(path);
  platform::SplitPath(path_, drive_, dir_, fname_, ext_);
}
