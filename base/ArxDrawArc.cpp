// The arc inputs of ArxDraw, which drag the end of an arc segment, and the display refresh.
#include <memory>
#include <string>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxTransClass.h"
#include "base/haulArc3ptJig.h"
#include "base/haulArcJig.h"
#include "db/transaction.h"
#include "ed/display.h"
#include "ed/docman.h"
#include "ed/prompts.h"
#include "rx/nocase.h"

int ArxDraw::Arx_DrawArcOf3pt(AcGePoint3d start, AcGePoint3d& end, double& bulge) {
  bulge = 0.0;
  ads_point from = {start.x, start.y, start.z};
  AcGePoint3d second;
  for (;;) {
    ads_point picked;
    acedInitGet(0, L"Point Line");
    int status = acedGetPoint(from, L"\n指定圆弧的第二点[参照点<P>/参照线<L>]:", picked);
    if (status == RTNORM) {
      second.set(picked[0], picked[1], picked[2]);
      break;
    }
    if (status == RTCAN) return 0;
    if (status != RTKWORD) continue;
    ACHAR keyword[kPromptTextBuffer] = {0};
    acedGetInput(keyword);
    if (korvel::equalsNoCase(keyword, L"Point") && Arx_getPtOfReferToPt(second)) break;
    if (korvel::equalsNoCase(keyword, L"Line") && Arx_getPtOfReferToLine(second)) break;
  }
  auto jig = std::make_unique<haulArc3ptJig>(ArxTransClass::Arx_UcsToWcsPoint(start),
                                             ArxTransClass::Arx_UcsToWcsPoint(second));
  jig->DragEndPoint();
  end = ArxTransClass::Arx_WcsToUcsPoint(jig->GetEndPoint());
  bulge = jig->GetBulge();
  AcDbObjectId arc = jig->GetEntityId();
  jig.reset();
  if (arc.isNull()) return 0;
  ArxEntity::Arx_EraseEntity(arc);
  return 1;
}

int ArxDraw::Arx_DrawArc(AcGePoint3d start, double tangentAngle, AcGePoint3d& end, double& bulge) {
  bulge = 0.0;
  auto jig = std::make_unique<haulArcJig>(tangentAngle, start, 1);
  jig->DragEndPoint();
  end = jig->GetEndPoint();
  bulge = jig->GetBulge();
  AcDbObjectId polyline = jig->GetEntityId();
  jig.reset();
  if (polyline.isNull()) return 0;
  ArxEntity::Arx_EraseEntity(polyline);
  return 1;
}

void ArxDraw::Arx_RefreshDisplay() {
  if (AcApDocument* doc = acDocManagerPtr()->curDocument()) {
    if (AcDbTransactionManager* transactions = doc->transactionManager()) {
      transactions->queueForGraphicsFlush();
      transactions->flushGraphics();
    }
  }
  acedUpdateDisplay();
}
