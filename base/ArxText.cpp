#include "base/ArxText.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "base/TextStyleTable.h"
#include "base/close_guard.h"
#include "db/database.h"
#include "db/mtext.h"
#include "db/open.h"
#include "db/text.h"
#include "db/textstyle.h"
#include "gi/text_style.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxText)

namespace {

struct Justification {
  AcDb::TextHorzMode horizontal;
  AcDb::TextVertMode vertical;
};

Justification justification(int code) {
  switch (code) {
    case 2: return {AcDb::kTextCenter, AcDb::kTextVertMid};
    case 3: return {AcDb::kTextRight, AcDb::kTextVertMid};
    case 4: return {AcDb::kTextCenter, AcDb::kTextBottom};
    case 5: return {AcDb::kTextCenter, AcDb::kTextTop};
    case 6: return {AcDb::kTextRight, AcDb::kTextBottom};
    case 7: return {AcDb::kTextLeft, AcDb::kTextBottom};
    default: return {AcDb::kTextLeft, AcDb::kTextVertMid};
  }
}

// Every text of the library is drawn this narrow.
constexpr double kWidthFactor = 0.7;
// What a string that cannot be measured is taken to be long.
constexpr double kUnmeasuredLength = 10.0;

int createText(const AcGePoint3d& position, const CString& string, double height, double rotation, int justify,
               int colorIndex, const AcDbObjectId* style, AcDbObjectId& id) {
  id.setNull();
  AcDbObjectPointer<AcDbText> text;
  AcDbText* made = new AcDbText(position, string);
  text.acquire(made);
  text->setHeight(height);
  Justification j = justification(justify);
  text->setHorizontalMode(j.horizontal);
  text->setVerticalMode(j.vertical);
  text->setRotation(rotation);
  if (style) text->setTextStyle(*style);
  text->setAlignmentPoint(position);
  text->setWidthFactor(kWidthFactor);
  text->setColorIndex(static_cast<Adesk::UInt16>(colorIndex), true);
  ArxEntity::Arx_addToModelSpace(text.object(), id);
  return id.isNull() ? 0 : 1;
}

}  // namespace

int ArxText::Arx_CreateText(AcGePoint3d position, CString text, double height, double rotation, int justify,
                            int colorIndex, AcDbObjectId& id) {
  return createText(position, text, height, rotation, justify, colorIndex, nullptr, id);
}

int ArxText::Arx_CreateText(AcGePoint3d position, CString text, double height, double rotation, int justify,
                            int colorIndex, AcDbObjectId style, AcDbObjectId& id) {
  return createText(position, text, height, rotation, justify, colorIndex, &style, id);
}

int ArxText::Arx_GetTextStyle(CString styleName, AcDbObjectId& styleId) {
  return findOrAddTextStyle(styleName, styleId, [](AcDbTextStyleTableRecord& style) {
    const Acad::ErrorStatus font = style.setFont(L"宋体", false, false, 0, 0);
    return font != Acad::eOk ? font : style.setTextSize(4);
  });
}

int ArxText::Arx_GetTextStyleFontName(CString styleName, CString& fontName) {
  fontName = L"txt.shx";
  CloseGuard<AcDbTextStyleTable> table;
  if (!openTextStyles(table, AcDb::kForRead)) return 0;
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
  if (!openTextStyles(table, AcDb::kForRead)) return;
  for (AcDbObjectId id : table->recordIds()) {
    if (id.isErased()) continue;
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
    const ACHAR* name = nullptr;
    if (style && style->getName(name) == Acad::eOk) names.Add(name);
  }
}

int ArxText::Arx_getTextStyleFromId(AcGiTextStyle& style, AcDbObjectId styleId) {
  AcDbObjectPointer<AcDbTextStyleTableRecord> record(styleId, AcDb::kForRead);
  if (!record) return 0;
  const ACHAR* fontFile = nullptr;
  const ACHAR* bigFontFile = nullptr;
  if (record->fileName(fontFile) != Acad::eOk || record->bigFontFileName(bigFontFile) != Acad::eOk) return 0;
  style.setFileName(fontFile);
  style.setBigFontFileName(bigFontFile);
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  style.setObliquingAngle(record->obliquingAngle());
  record.close();
  style.loadStyleRec();
  return 1;
}

double ArxText::Arx_GetTextLength(CString text) {
  double length = kUnmeasuredLength;
  AcDbObjectId id;
  {
    AcDbObjectPointer<AcDbText> measured;
    AcDbText* made = new AcDbText(AcGePoint3d::kOrigin, text);
    measured.acquire(made);
    ArxEntity::Arx_addToModelSpace(measured.object(), id);
  }
  if (id.isNull()) return kUnmeasuredLength;
  {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    AcDbExtents extents;
    if (entity && entity->getGeomExtents(extents) == Acad::eOk)
      length = extents.maxPoint().x - extents.minPoint().x;
  }
  ArxEntity::Arx_EraseEntity(id);
  return std::fabs(length);
}

int ArxText::Arx_ChangeTextHeight(AcDbObjectId id, double height) {
  AcDbEntityPointer entity(id, AcDb::kForWrite);
  if (!entity) return 0;
  if (auto* text = AcDbText::cast(entity.object())) return text->setHeight(height) == Acad::eOk ? 1 : 0;
  if (auto* mtext = AcDbMText::cast(entity.object())) return mtext->setTextHeight(height) == Acad::eOk ? 1 : 0;
  return 0;
}
