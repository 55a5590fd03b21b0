#include "db/leader_drawing.h"

#include <optional>
#include <string>

#include "db/database.h"
#include "db/dimstyle.h"
#include "db/kept_drawing.h"
#include "db/open.h"
#include "db/proxy.h"
#include "rx/resbuf.h"

namespace {

constexpr int kArrowSize = 41;  // DIMASZ
constexpr int kScale = 40;      // DIMSCALE

// The dimension variable of group `code` as the entity's xdata overrides it:
// pairs of a 1070 group naming the variable and its value, in braces after
// the string DSTYLE of application ACAD.
std::optional<double> overridden(const AcDbEntity& entity, int code) {
  const ResbufChain xdata(entity.xData(L"ACAD"));
  bool inStyle = false;
  for (const resbuf* rb = xdata.get(); rb; rb = rb->rbnext) {
    if (rb->restype == 1000 && rb->resval.rstring) inStyle = std::wstring(rb->resval.rstring) == L"DSTYLE";
    if (!inStyle || rb->restype != 1070 || rb->resval.rint != code || !rb->rbnext) continue;
    const resbuf* value = rb->rbnext;
    if (value->restype == 1040) return value->resval.rreal;
    if (value->restype == 1070) return value->resval.rint;
  }
  return std::nullopt;
}

// The size of the leader's arrowhead in drawing units: its style's, or the
// drawing's where it names none the drawing holds.
double arrowSize(const AcDbEntity& leader, const AcDbProxyGroups& groups) {
  const AcDbDatabase* db = leader.database();
  const std::wstring styleName(groups.textOr(3, L"Standard"));
  double size = acdbDrawingDimVariable(db, styleName, kArrowSize);
  double scale = acdbDrawingDimVariable(db, styleName, kScale);
  if (db) {
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(
        acdbRecordOr(AcDbObjectId(), db->dimStyleTableId(), styleName.c_str()));
    if (style) size = style->dimasz(), scale = style->dimscale();
  }
  size = overridden(leader, kArrowSize).value_or(size);
  scale = overridden(leader, kScale).value_or(scale);
  // A scale of 0 is one a layout's viewport sets; in model space it is 1.
  return size * (scale > 0.0 ? scale : 1.0);
}

}  // namespace

void acdbDrawLeader(const AcDbEntity& leader, const AcDbProxyGroups& groups, AcGiWorldDraw* wd) {
  AcGePoint3dArray vertices;
  for (const AcDbDxfGroup& g : groups.groups())
    if (g.code == 10 && g.kind == AcDbDxfKind::kPoint) vertices.append(AcDbProxyGroups::pointOf(g));
  if (vertices.length() < 2) return;
  const AcGeVector3d leaving = acdbDrawLeaderPath(wd, vertices, groups.integerOr(72, 0) == 1);
  if (groups.integerOr(71, 1) == 0) return;
  const AcGeVector3d normal = groups.pointOr(210, AcGePoint3d(0, 0, 1)).asVector();
  acdbDrawArrowhead(wd, vertices[0], leaving, arrowSize(leader, groups), normal);
}
