/*
 * Fills the shared fill controls from the module's settings and reads them back as one choice.
 * Pattern index and colour are stored on reading and so return at the next start, while angle and
 * scale begin afresh each time.
 */
#include "schedules/fill_controls.h"

#include <cwchar>

#include "base/ArxUCS.h"
#include "common/install_path.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"
#include "schedules/fill_patterns.h"

void InitFillControls(const FillControls& controls, CString& patternFolder, CStringArray& patternNames) {
  const CDocData& settings = TarvoSoftData();
  CString installFolder;
  GetInstallPath(installFolder);
  patternFolder = installFolder + L"填充图案\\";
  patternNames = ListFillPatterns(patternFolder);
  for (INT_PTR k = 0; k < patternNames.GetSize(); ++k) controls.pattern.AddString(patternNames[k]);
  // The stored index may exceed a list that has since shrunk: index 12 with 9 patterns selects
  // entry 0.
  controls.pattern.SetCurSel(settings.fillPatternIndex < patternNames.GetSize() ? settings.fillPatternIndex : 0);
  if (!controls.colour.SetColor(settings.fillColor)) {
    controls.colour.AddColorToMRU(settings.fillColor);
    controls.colour.SetColor(settings.fillColor);
  }
  controls.angle.SetWindowText(L"0");
  controls.scale.SetWindowText(L"1.0");
}

FillChoice ReadFillControls(const FillControls& controls) {
  CDocData& settings = TarvoSoftData();
  FillChoice choice;
  const int pattern = controls.pattern.GetCurSel();
  // No selection gives -1, which is stored as 0, while the pattern name stays empty.
  settings.fillPatternIndex = std::max(0, pattern);
  if (pattern >= 0) controls.pattern.GetLBText(pattern, choice.patternName);
  controls.colour.GetColor(choice.color);
  settings.fillColor = choice.color;
  CString text;
  controls.angle.GetWindowText(text);
  double ucsAngle = 0;
  if (!ArxUCS::Arx_getcCoordinateXangle(ucsAngle)) ucsAngle = 0;
  // Typing "45" with a UCS angle of 0 gives about 0.7854. Text that does not start with a number
  // reads as 0.
  choice.angle = std::wcstod(text.GetString(), nullptr) * 3.1415926 / 180 + ucsAngle;
  controls.scale.GetWindowText(text);
  choice.scale = std::wcstod(text.GetString(), nullptr);
  return choice;
}
