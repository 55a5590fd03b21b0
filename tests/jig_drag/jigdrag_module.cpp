// A module for the end-to-end drag tests: JIGLINE drags a line's end with a
// jig, DRAGLINE drags a unit line along the x axis by its start point with
// acedDragGen and moves it to the point given.
#include "db/blocktable.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/cmdstack.h"
#include "ed/draggen.h"
#include "ed/jig.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ucs.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

const ACHAR* const kGroup = L"JIGDRAGTEST";

// Drags the end of a line that starts with zero length. During the drag sampler reads the cursor
// into end_, and update copies end_ to the line that entity hands out for display.
class LineEndJig : public AcEdJig {
 public:
  explicit LineEndJig(const AcGePoint3d& start) : line_(new AcDbLine(start, start)) {}
  ~LineEndJig() override {
    // The jig owns the line until append puts it in the database. After a cancelled drag it is
    // still the jig's to delete; once resident, it belongs to the database.
    if (!line_->isDatabaseResident()) delete line_;
  }
  DragStatus sampler() override {
    setUserInputControls(kAccept3dCoordinates);
    AcGePoint3d p;
    DragStatus status = acquirePoint(p, line_->startPoint());
    if (status != kNormal) return status;
    // Reporting kNoChange for an unmoved cursor spares a needless update and redraw.
    if (p.isEqualTo(end_)) return kNoChange;
    end_ = p;
    return kNormal;
  }
  Adesk::Boolean update() override {
    line_->setEndPoint(end_);
    return true;
  }
  AcDbEntity* entity() const override { return line_; }

 private:
  AcDbLine* line_;
  AcGePoint3d end_;
};

// Prompts give points in the user coordinate system, while entities store world coordinates. With
// an unrotated UCS whose origin is at (5,0,0), the point (1,2,0) becomes (6,2,0).
AcGePoint3d toWorld(const ads_point p) {
  AcGeMatrix3d m;
  acedGetCurrentUCS(m);
  return m * AcGePoint3d(p[0], p[1], p[2]);
}

void jigLine() {
  ads_point start;
  if (acedGetPoint(nullptr, L"\n指定起点:", start) != RTNORM) return;
  LineEndJig jig(toWorld(start));
  jig.setDispPrompt(L"\n指定终点:");
  AcEdJig::DragStatus status = jig.drag();
  if (status != AcEdJig::kNormal) {
    acutPrintf(L"\n拖动结束: %d", static_cast<int>(status));
    return;
  }
  jig.append();
}

// Fills the matrix with the identity plus a translation to the cursor. The line starts at the
// world origin, so the cursor's world point is itself the offset: at (4,2,0) the line is shown
// from (4,2,0) to (5,2,0).
int followCursor(ads_point pt, ads_matrix mt) {
  AcGePoint3d to = toWorld(pt);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) mt[r][c] = r == c ? 1.0 : 0.0;
  mt[0][3] = to.x;
  mt[1][3] = to.y;
  mt[2][3] = to.z;
  return RTNORM;
}

void dragLine() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    if (space->appendAcDbEntity(id, line) != Acad::eOk) {
      // The database takes ownership only when the append succeeds, so a refused line is deleted
      // here.
      delete line;
      return;
    }
    // Both the line and, at the end of this block, the model space are closed before the drag, and
    // the line can be opened again below.
    line->close();
  }
  ads_name name, set;
  acdbGetAdsName(name, id);
  korvel::newSelectionSet({korvel::entityName(name)}, set);
  ads_point to;
  int status = acedDragGen(set, L"\n指定插入点:", 0, followCursor, to);
  // The set is freed before the status is tested, so a cancelled drag releases it too; the line
  // then stays at the origin.
  acedSSFree(set);
  if (status != RTNORM) return;
  AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
  // The drag moves only the displayed image, so the same translation is now applied to the line
  // itself.
  if (line && line->transformBy(AcGeMatrix3d::translation(toWorld(to) - AcGePoint3d::kOrigin)) != Acad::eOk)
    acutPrintf(L"\n直线无法移到该点。");
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      acedRegCmds->addCommand(kGroup, L"JIGLINE", L"JIGLINE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, jigLine);
      acedRegCmds->addCommand(kGroup, L"DRAGLINE", L"DRAGLINE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, dragLine);
      break;
    case AcRx::kUnloadAppMsg:
      acedRegCmds->removeGroup(kGroup);
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
