#include "base/ArxJudgeClass.h"

#include "rx/array.h"
#include "rx/dynlinker.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxJudgeClass)

int ArxJudgeClass::Arx_JudgeIsDigitOfText(CString text) {
  if (text.IsEmpty()) return 0;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] < L'0' || text[i] > L'9') return 0;
  return 1;
}

int ArxJudgeClass::Arx_JudgeisModuleLoaded(CString moduleName) {
  auto* apps = static_cast<AcArray<void*>*>(acrxLoadedApps());
  if (!apps) return 0;
  int found = 0;
  for (int i = 0; i < apps->length() && !found; ++i)
    if (moduleName.CollateNoCase(static_cast<const ACHAR*>(apps->at(i))) == 0) found = 1;
  acrxFreeLoadedApps(apps);
  return found;
}
