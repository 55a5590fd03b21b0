#include "gi/picture_world_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "ge/bulge.h"
#include "ge/int_within.h"
#include "gi/slide_svg.h"

namespace gi {

namespace {

constexpr double kMaxStep = 5.0 * 3.14159265358979323846 / 180.0;
// The most pieces an arc is drawn in, whatever sweep it is given.
constexpr int kMaxArcPieces = 1 << 16;

AcGePoint2d plan(const AcGePoint3d& p) { return {p.x, p.y}; }

}  // namespace

PictureWorldDraw::PictureWorldDraw(Picture& picture, double deviation, long maxSteps)
    : picture_(picture), deviation_(deviation), maxSteps_(maxSteps) {}

bool PictureWorldDraw::regenAbort() const {
  if (steps_ < maxSteps_) {
    ++steps_;
    return false;
  }
  stopped_ = true;
  return true;
}

bool PictureWorldDraw::takeStopped() { return std::exchange(stopped_, false); }

void PictureWorldDraw::setEntityColour(const std::string& rgb) {
  entityRgb_ = rgb;
  colorIndex_ = 256;
  useTrueColor_ = false;
  fill_ = kAcGiFillNever;
}

void PictureWorldDraw::setEntityLineWeight(double millimetres) {
  entityWeight_ = millimetres;
  lineWeight_ = AcDb::kLnWtByLayer;
}

void PictureWorldDraw::setEntityLinetype(std::vector<double> dashes, bool bySegment) {
  dashes_ = std::move(dashes);
  bySegment_ = bySegment;
}

void PictureWorldDraw::setColor(Adesk::UInt16 colorIndex) {
  colorIndex_ = colorIndex;
  useTrueColor_ = false;
}

void PictureWorldDraw::setTrueColor(const AcCmColor& color) {
  trueColor_ = color;
  useTrueColor_ = color.isByColor();
  if (color.isByACI()) setColor(color.colorIndex());
  if (color.isByLayer() || color.isByBlock()) setColor(256);
}

std::string PictureWorldDraw::rgb() const {
  if (useTrueColor_) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", trueColor_.red(), trueColor_.green(), trueColor_.blue());
    return buf;
  }
  if (colorIndex_ == 0 || colorIndex_ >= 256) return entityRgb_;
  return slideColourRgb(colorIndex_);
}

double PictureWorldDraw::penWeight() const {
  return lineWeight_ >= 0 ? static_cast<int>(lineWeight_) / 100.0 : entityWeight_;
}

void PictureWorldDraw::addRun(std::vector<AcGePoint2d> points, double width, bool filled) {
  PictureShape shape;
  shape.kind = filled ? PictureShape::Kind::kFill : PictureShape::Kind::kStroke;
  shape.rgb = rgb();
  shape.width = width;
  shape.lineWeight = penWeight();
  if (!filled) shape.dashes = dashes_;
  shape.points = std::move(points);
  picture_.add(std::move(shape));
}

std::vector<AcGePoint2d> PictureWorldDraw::arcPoints(const AcGePoint3d& center, double radius,
                                                     const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                                     double sweep) const {
  double step = kMaxStep;
  if (deviation_ > 0.0 && radius > deviation_) step = std::min(step, 2.0 * std::acos(1.0 - deviation_ / radius));
  const int n = korvel::integerWithin(std::ceil(std::fabs(sweep) / step), 2, kMaxArcPieces);
  AcGeVector3d start = startVector.normal() * radius;
  std::vector<AcGePoint2d> pts;
  pts.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) pts.push_back(plan(center + AcGeVector3d(start).rotateBy(sweep * i / n, normal)));
  return pts;
}

bool PictureWorldDraw::polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d*, Adesk::IntPtr) {
  if (count < 2 || !points) return false;
  std::vector<AcGePoint2d> pts;
  for (Adesk::UInt32 i = 0; i < count; ++i) pts.push_back(plan(points[i]));
  addRun(std::move(pts), 0.0, false);
  return true;
}

bool PictureWorldDraw::polygon(Adesk::UInt32 count, const AcGePoint3d* points) {
  if (count < 2 || !points) return false;
  std::vector<AcGePoint2d> pts;
  for (Adesk::UInt32 i = 0; i < count; ++i) pts.push_back(plan(points[i]));
  if (fill_ != kAcGiFillAlways) pts.push_back(pts.front());
  addRun(std::move(pts), 0.0, fill_ == kAcGiFillAlways);
  return true;
}

bool PictureWorldDraw::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
  if (radius <= 0.0) return false;
  addRun(arcPoints(center, radius, normal, normal.perpVector(), 2.0 * 3.14159265358979323846),
         0.0, fill_ == kAcGiFillAlways);
  return true;
}

bool PictureWorldDraw::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                   const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) {
  if (radius <= 0.0) return false;
  std::vector<AcGePoint2d> pts = arcPoints(center, radius, normal, startVector, sweepAngle);
  if (arcType == kAcGiArcSector) pts.push_back(plan(center));
  if (arcType != kAcGiArcSimple) pts.push_back(pts.front());
  addRun(std::move(pts), 0.0, arcType != kAcGiArcSimple && fill_ == kAcGiFillAlways);
  return true;
}

bool PictureWorldDraw::bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges,
                                     const double* widths, bool closed) {
  if (count < 2 || !points) return false;
  Adesk::UInt32 segments = closed ? count : count - 1;
  // Runs of equal width are drawn as one stroke, and so is the whole outline
  // unless its linetype's pattern starts again at each vertex.
  const bool eachSegment = bySegment_ && !dashes_.empty();
  std::vector<AcGePoint2d> run{plan(points[0])};
  double runWidth = widths ? widths[0] : 0.0;
  for (Adesk::UInt32 i = 0; i < segments; ++i) {
    double width = widths ? widths[i] : 0.0;
    if (width != runWidth || (eachSegment && i > 0)) {
      addRun(std::move(run), runWidth, false);
      run = {plan(points[i])};
      runWidth = width;
    }
    AcGePoint2d a = plan(points[i]), b = plan(points[(i + 1) % count]);
    double bulge = bulges ? bulges[i] : 0.0;
    if (AcGeBulge::isStraight(bulge)) {
      run.push_back(b);
      continue;
    }
    AcGePoint2d c = AcGeBulge::center(a, b, bulge);
    AcGePoint3d center(c.x, c.y, points[i].z);
    std::vector<AcGePoint2d> arc = arcPoints(center, AcGeBulge::radius(a, b, bulge), AcGeVector3d::kZAxis,
                                             AcGeVector3d(a.x - c.x, a.y - c.y, 0.0), AcGeBulge::sweep(bulge));
    run.insert(run.end(), arc.begin() + 1, arc.end());
  }
  addRun(std::move(run), runWidth, false);
  return true;
}

bool PictureWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d&, const AcGeVector3d& direction,
                            double height, double widthFactor, double, const ACHAR* text) {
  if (!text || !*text || height <= 0.0) return false;
  PictureShape shape;
  shape.kind = PictureShape::Kind::kText;
  shape.rgb = rgb();
  shape.points = {plan(position)};
  shape.text = text;
  shape.height = height;
  shape.widthFactor = widthFactor > 0.0 && std::isfinite(widthFactor) ? widthFactor : 1.0;
  shape.rotation = std::atan2(direction.y, direction.x);
  picture_.add(std::move(shape));
  return true;
}

}  // namespace gi
