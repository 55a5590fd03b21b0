/*
 * Stores, edits, transforms and draws two four-cornered entities that differ in their coordinates.
 * The solid keeps its corners in the plane of its normal, so drawing, extents and grips first take
 * them to the world, and a transform must work out a new normal and thickness along with the
 * corners. The face keeps world points and a bit mask of hidden edges, so transforms act on its
 * points directly and only drawing reads the mask.
 */
#include "db/solid.h"

#include <vector>

#include "db/extrusion.h"
#include "db/world_draw.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SOLID, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbFace, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, 3DFACE, AcDb);
ACDB_REGISTER_CLASS(AcDbSolid)
ACDB_REGISTER_CLASS(AcDbFace)

namespace {

// Where a point of the object coordinates of `normal` stands in the world.
AcGePoint3d worldOf(const AcGePoint3d& point, const AcGeVector3d& normal) {
  // Object and world coordinates agree for the Z axis, and a normal of no length gives no plane to
  // build a matrix from, so both return the point as it is.
  if (normal.isZeroLength() || normal.isEqualTo(AcGeVector3d::kZAxis)) return point;
  return AcGeMatrix3d::planeToWorld(normal) * point;
}

}  // namespace

void acdbDrawSolidOutline(AcGiWorldDraw* wd, const AcGePoint3d (&corners)[4], const AcGeVector3d& normal) {
  // Corners are stored in zigzag order: (0,0), (1,0), (0,1), (1,1) become the loop (0,0), (1,0),
  // (1,1), (0,1), where the stored order would cross itself. When corners 2 and 3 coincide, the
  // loop's last point repeats the third and is left out of the count.
  AcGePoint3d outline[4] = {corners[0], corners[1], corners[3], corners[2]};
  for (AcGePoint3d& p : outline) p = worldOf(p, normal);
  acgiFilledPolygon(*wd, corners[2] == corners[3] ? 3 : 4, outline);
}

Acad::ErrorStatus acdbTransformSolidCorners(AcGePoint3d (&corners)[4], AcGeVector3d& normal, double& thickness,
                                            const AcGeMatrix3d& xform) {
  // A normal of no length, as a damaged file may give, is the world's Z
  // axis, as the solid is drawn and measured.
  const AcGeVector3d from = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal / normal.length();
  AcDbExtrusion extrusion;
  extrusion.set(from, thickness);
  // This return must come before the first write to the reference parameters, which keeps the
  // caller's solid whole on failure.
  if (!extrusion.transformBy(xform)) return Acad::eDegenerateGeometry;
  // Read from right to left: out of the old plane, through the transform, into the new plane. It
  // needs the extrusion's normal as already transformed. With a Z normal and a move of (5,0,0),
  // corner (1,2,0) becomes (6,2,0).
  const AcGeMatrix3d place =
      AcGeMatrix3d::worldToPlane(extrusion.normal()) * xform * AcGeMatrix3d::planeToWorld(from);
  for (AcGePoint3d& p : corners) p.transformBy(place);
  normal = extrusion.normal();
  thickness = extrusion.thickness();
  return Acad::eOk;
}

// ---- Solid ----

AcDbSolid::AcDbSolid() = default;

AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : corners_{p0, p1, p2, p3} {}

Acad::ErrorStatus AcDbSolid::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  // DXF files mark a SOLID's own data with this subclass name, which differs from the class's
  // name.
  f.subclass(L"AcDbTrace");
  for (int k = 0; k < 4; ++k) f.point(10 + k, corners_[k]);
  f.real(39, thickness_, 0.0);
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  if (index > 3) return Acad::eInvalidIndex;
  point = corners_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidIndex;
  corners_[index] = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  // Kept at unit length because the extents multiply it by the thickness. The corners are not
  // recomputed, so the same coordinates now lie in the new normal's plane.
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  for (const AcGePoint3d& corner : corners_) {
    const AcGePoint3d p = worldOf(corner, normal_);
    extents.addPoint(p);
    // The offset is added after the corner is in the world, since the normal is a world direction.
    // With a Z normal and thickness 2, corner (1,1,0) also adds (1,1,2); a negative thickness
    // reaches the other way.
    if (thickness_ != 0.0) extents.addPoint(p + normal_ * thickness_);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& xform) {
  return acdbTransformSolidCorners(corners_, normal_, thickness_, xform);
}

bool AcDbSolid::subWorldDraw(AcGiWorldDraw* wd) {
  acdbDrawSolidOutline(wd, corners_, normal_);
  return true;
}

Acad::ErrorStatus AcDbSolid::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  // Grip k is corner k in the world, and a triangle still gives four grips, two of them at one
  // point.
  for (const AcGePoint3d& p : corners_) points.append(worldOf(p, normal_));
  return Acad::eOk;
}

// ---- Face ----

AcDbFace::AcDbFace() = default;

AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : vertices_{p0, p1, p2, p3} {}

Acad::ErrorStatus AcDbFace::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbFace");
  for (int k = 0; k < 4; ++k) f.point(10 + k, vertices_[k]);
  f.integer(70, invisibleEdges_, static_cast<Adesk::Int16>(0));
  return f.filerStatus();
}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  if (index > 3) return Acad::eInvalidIndex;
  point = vertices_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidIndex;
  vertices_[index] = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const {
  if (index > 3) return Acad::eInvalidIndex;
  // Bit k hides the edge from vertex k to the next, so a mask of 5 hides edges 0 and 2.
  visible = (invisibleEdges_ & (1 << index)) == 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidIndex;
  invisibleEdges_ = static_cast<Adesk::Int16>(invisibleEdges_ | (1 << index));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidIndex;
  // Clears one bit and leaves the others: making edge 2 visible turns a mask of 5 into 1.
  invisibleEdges_ = static_cast<Adesk::Int16>(invisibleEdges_ & ~(1 << index));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  // Vertices count even where their edges are hidden.
  for (const AcGePoint3d& p : vertices_) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subTransformBy(const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : vertices_) p.transformBy(xform);
  return Acad::eOk;
}

// Each visible edge that has a length, edges that meet end to end drawn as one run.
bool AcDbFace::subWorldDraw(AcGiWorldDraw* wd) {
  std::vector<std::vector<AcGePoint3d>> runs;
  for (int k = 0; k < 4; ++k) {
    const AcGePoint3d& from = vertices_[k];
    const AcGePoint3d& to = vertices_[(k + 1) % 4];
    if ((invisibleEdges_ & (1 << k)) != 0 || from == to) continue;
    // A new run starts where the last one did not end at this vertex. With only edge 1 hidden, the
    // runs are 0-1 and 2-3-0. With vertices 2 and 3 equal, edge 2 is skipped but edge 3 still
    // continues the run, giving one closed triangle. With all edges hidden there are no runs and
    // nothing is drawn.
    if (runs.empty() || runs.back().back() != from) runs.push_back({from});
    runs.back().push_back(to);
  }
  for (const std::vector<AcGePoint3d>& run : runs)
    wd->geometry().polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
  return true;
}

Acad::ErrorStatus AcDbFace::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  for (const AcGePoint3d& p : vertices_) points.append(p);
  return Acad::eOk;
}
