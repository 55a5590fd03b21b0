/*
 * Fills a font list and selects the font of a text style, making no choice of its own when the
 * list lacks it.
 */
#include "common/style_font.h"

#include "base/ArxText.h"
#include "ed/display.h"

void FillFontListWithStyleFont(CFontCombo& combo, const wchar_t* style) {
  acedSetStatusBarProgressMeter(L"请稍候...", 0, 100);
  combo.InitFontList();
  CString font;
  ArxText::Arx_GetTextStyleFontName(style, font);
  font.MakeUpper();
  const int found = combo.FindString(-1, font);
  if (found >= 0) combo.SetCurSel(found);
  acedRestoreStatusBar();
}
