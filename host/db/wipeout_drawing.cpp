#include "db/wipeout_drawing.h"

#include <vector>

#include "db/database.h"
#include "db/dictionary.h"
#include "db/open.h"
#include "db/proxy.h"
#include "db/world_draw.h"

namespace {

// Whether the drawing shows wipeouts' frames: its WIPEOUTFRAME, 0 for none,
// 1 shown, 2 shown but not plotted.
bool framesShown(const AcDbDatabase* db) {
  if (!db) return true;
  AcDbObjectPointer<AcDbProxyObject> vars(acdbDictionaryEntry(db->namedObjectsDictionaryId(), L"ACAD_WIPEOUT_VARS"));
  return !vars || vars->groups().integerOr(70, 1) != 0;
}

// The clip boundary in the image's pixels, x to the right and y down from
// its top left pixel, whose centre is (0, 0): the vertices (group 14) of a
// polygon, or two opposite corners of a rectangle; the whole image when
// the wipeout is not clipped (group 280) or gives fewer than two.
std::vector<AcGePoint2d> boundaryPixels(const AcDbProxyGroups& groups, const AcGePoint2d& size) {
  std::vector<AcGePoint2d> pixels;
  if (groups.integerOr(280, 1) != 0)
    for (const AcDbDxfGroup& g : groups.groups())
      if (g.code == 14 && g.kind == AcDbDxfKind::kPoint) {
        const AcGePoint3d p = AcDbProxyGroups::pointOf(g);
        pixels.emplace_back(p.x, p.y);
      }
  if (pixels.size() < 2) pixels = {{-0.5, -0.5}, {size.x - 0.5, size.y - 0.5}};
  if (pixels.size() == 2)
    pixels = {pixels[0], {pixels[1].x, pixels[0].y}, pixels[1], {pixels[0].x, pixels[1].y}};
  // A boundary closed by repeating its first vertex (as files write it) has that vertex once.
  if (pixels.size() > 3 && pixels.back() == pixels.front()) pixels.pop_back();
  return pixels;
}

}  // namespace

// A pixel's centre (x, y) lies at the insertion point (group 10) plus x + 0.5
// of the pixel's side along the image's bottom (group 11) and, rows being
// counted down from the top, height - 0.5 - y of its side along its left
// edge (group 12).
void acdbDrawWipeout(const AcDbEntity& wipeout, const AcDbProxyGroups& groups, AcGiWorldDraw* wd) {
  const AcGePoint3d origin = groups.pointOr(10, AcGePoint3d::kOrigin);
  const AcGeVector3d u = groups.pointOr(11, AcGePoint3d(1, 0, 0)).asVector();
  const AcGeVector3d v = groups.pointOr(12, AcGePoint3d(0, 1, 0)).asVector();
  const AcGePoint3d size3 = groups.pointOr(13, AcGePoint3d(1, 1, 0));
  const AcGePoint2d size(size3.x, size3.y);
  std::vector<AcGePoint3d> outline;
  for (const AcGePoint2d& p : boundaryPixels(groups, size))
    outline.push_back(origin + u * (p.x + 0.5) + v * (size.y - 0.5 - p.y));
  const auto count = static_cast<Adesk::UInt32>(outline.size());
  if (count < 3) return;
  wd->geometry().backgroundPolygon(count, outline.data());
  if (!framesShown(wipeout.database())) return;
  outline.push_back(outline.front());
  wd->geometry().polyline(count + 1, outline.data());
}
