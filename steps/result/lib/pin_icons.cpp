// Rebuilding the icon rows of all pins with the judging step's own builder.
#include "steps/result/lib/pin_icons.h"

#include "core/html_fragments.h"

void MakePathTermsIcons(cUnitList* ul) {
  for (cULPart* p = ul->first->next; p; p = p->next) MakePinPathIcons(p->unit);
}
