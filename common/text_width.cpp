#include "common/text_width.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "db/open.h"
#include "db/text.h"

void GetTextWidth(CString text, double height, AcDbObjectId textStyle, double& width) {
  width = 10;
  auto* measure = new AcDbText(AcGePoint3d::kOrigin, text, textStyle, height, 0);
  measure->setWidthFactor(0.85);
  AcDbObjectId id;
  if (ArxEntity::Arx_addToModelSpace(measure, id) != Acad::eOk) {
    delete measure;
    return;
  }
  measure->close();
  {
    AcDbObjectPointer<AcDbText> opened(id, AcDb::kForRead);
    AcDbExtents extents;
    if (opened.openStatus() == Acad::eOk && opened->getGeomExtents(extents) == Acad::eOk)
      width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
  }
  ArxEntity::Arx_EraseEntity(id);
}
