#include "db/leader_drawing.h"

#include "db/dimension_overrides.h"
#include "db/kept_drawing.h"
#include "db/proxy.h"

namespace {

constexpr int kArrowSize = 41;  // DIMASZ
constexpr int kScale = 40;      // DIMSCALE

// The size of the leader's arrowhead in drawing units.
double arrowSize(const AcDbEntity& leader, const AcDbProxyGroups& groups) {
  const std::wstring_view style = groups.textOr(3, L"Standard");
  const double size = acdbDimensionVariable(leader, leader.database(), style, kArrowSize);
  const double scale = acdbDimensionVariable(leader, leader.database(), style, kScale);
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
