/*
 * Gives the outlines a user picks one common thickness. The command gathers ids, asks for a height
 * and passes both to ApplyArchThickness, which tests the class of each id and then opens it as
 * that class. The height lives in a file-level variable, so one value serves every drawing of the
 * session.
 */
#include "shell/view3d/ArchThickness.h"

#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ui/cstring.h"

namespace {

double defaultThickness = 0.0;

template <typename T>
void SetThickness(AcDbObjectId id, double thickness) {
  // The pointer closes the entity when it goes out of scope; a failed open leaves it null, and the
  // id is passed over.
  AcDbObjectPointer<T> entity(id, AcDb::kForWrite);
  if (entity) entity->setThickness(thickness);
}

}  // namespace

double DefaultArchThickness() { return defaultThickness; }
void ResetDefaultArchThickness() { defaultThickness = 0.0; }

void ApplyArchThickness(const AcArray<AcDbObjectId>& ids, double thickness) {
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId id = ids.at(i);
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id))
      SetThickness<AcDbLine>(id, thickness);
    else if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(id))
      SetThickness<AcDbCircle>(id, thickness);
    else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id))
      SetThickness<AcDbArc>(id, thickness);
    else if (ArxJudgeClass::Arx_JudgeIsAcDbPolyline(id))
      SetThickness<AcDbPolyline>(id, thickness);
    else if (ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(id))
      SetThickness<AcDb2dPolyline>(id, thickness);
  }
}

void CmdSetArchThickness() {
  acutPrintf(L"\n设置高度:");
  AcArray<AcDbObjectId> ids;
  if (!ArxSelectEntity::Arx_SelectEntity(ids)) return;
  CString prompt;
  prompt.Format(L"\n指定高度<%0.3f>:", defaultThickness);
  double entered = 0.0;
  const int answer = acedGetReal(prompt, &entered);
  // Cancelling the prompt cancels the command; Enter takes the height offered.
  if (answer == RTCAN) return;
  // Enter gives RTNONE and no number, so the stored height changes on RTNORM alone: after 3.5 was
  // entered, Enter applies 3.5 again.
  if (answer == RTNORM) defaultThickness = entered;
  ApplyArchThickness(ids, defaultThickness);
}
