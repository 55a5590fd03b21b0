#include "common/text_styles.h"

#include "base/TextStyleTable.h"
#include "common/drawing_scale.h"
#include "db/open.h"
#include "db/textstyle.h"

namespace {

// An SHX font is a font file; anything else a TrueType typeface, which then replaces any font file's say.
Acad::ErrorStatus setStyleFont(AcDbTextStyleTableRecord& style, const CString& font) {
  if (font.Find(L".SHX") < 0) return style.setFont(font, false, false, 0, 0);
  style.setFont(L"", false, false, 0, 0);
  return style.setFileName(font);
}

}  // namespace

int GetOrCreateTextStyle(CString name, AcDbObjectId& id) {
  return findOrAddTextStyle(name, id, [](AcDbTextStyleTableRecord& style) { return style.setFileName(L"宋体"); });
}

int GetOrCreateScaledTextStyle(CString name, AcDbObjectId& id) {
  int height = 5;
  GetScaleTextHeight(height);
  return findOrAddTextStyle(name, id, [height](AcDbTextStyleTableRecord& style) {
    style.setTextSize(height);
    style.setXScale(0.8);
    return style.setFileName(L"宋体");
  });
}

int SetupTextStyle(CString name, CString font, double height) {
  CloseGuard<AcDbTextStyleTable> styles;
  if (!openTextStyles(styles, AcDb::kForWrite)) return 0;
  font.MakeUpper();
  AcDbObjectId id;
  const Acad::ErrorStatus found = styles->getAt(name, id);
  if (found == Acad::eOk) {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForWrite);
    if (!style) return 0;
    const Acad::ErrorStatus set = setStyleFont(*style.object(), font);
    style->setTextSize(height);
    return set == Acad::eOk ? 1 : 0;
  }
  if (found != Acad::eKeyNotFound) return 0;
  AcDbObjectPointer<AcDbTextStyleTableRecord> style;
  style.create();
  if (style->setName(name) != Acad::eOk) return 0;
  setStyleFont(*style.object(), font);
  style->setTextSize(height);
  style->setXScale(0.8);
  return styles->add(id, style.object()) == Acad::eOk ? 1 : 0;
}
