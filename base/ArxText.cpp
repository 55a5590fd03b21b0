#include "base/ArxText.h"

#include "base/close_guard.h"
#include "db/database.h"
#include "db/open.h"
#include "db/textstyle.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxText)

namespace {

bool openStyles(CloseGuard<AcDbTextStyleTable>& table, AcDb::OpenMode mode) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db && db->getTextStyleTable(table.put(), mode) == Acad::eOk;
}

}  // namespace

int ArxText::Arx_GetTextStyle(CString styleName, AcDbObjectId& styleId) {
  styleId.setNull();
  CloseGuard<AcDbTextStyleTable> table;
  if (!openStyles(table, AcDb::kForWrite)) return 0;
  if (table->getAt(styleName, styleId) == Acad::eOk) return 1;
  auto* style = new AcDbTextStyleTableRecord;
  if (style->setName(styleName) != Acad::eOk || style->setFont(L"宋体", false, false, 0, 0) != Acad::eOk ||
      style->setTextSize(4) != Acad::eOk || table->add(styleId, style) != Acad::eOk) {
    delete style;
    styleId.setNull();
    return 0;
  }
  style->close();
  return 1;
}

int ArxText::Arx_GetTextStyleFontName(CString styleName, CString& fontName) {
  fontName = L"txt.shx";
  CloseGuard<AcDbTextStyleTable> table;
  if (!openStyles(table, AcDb::kForRead)) return 0;
  CloseGuard<AcDbTextStyleTableRecord> style;
  if (table->getAt(styleName, style.put(), AcDb::kForRead) == Acad::eOk) {
    fontName = CString(style->typeface());
    if (fontName.IsEmpty()) fontName = CString(style->fontFile());
    if (fontName.IsEmpty()) fontName = CString(style->bigFontFile());
  }
  return fontName.IsEmpty() ? 0 : 1;
}

void ArxText::Arx_GetCTextStyleNameArr(CStringArray& names) {
  names.RemoveAll();
  CloseGuard<AcDbTextStyleTable> table;
  if (!openStyles(table, AcDb::kForRead)) return;
  for (AcDbObjectId id : table->recordIds()) {
    if (id.isErased()) continue;
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
    const ACHAR* name = nullptr;
    if (style && style->getName(name) == Acad::eOk) names.Add(name);
  }
}
