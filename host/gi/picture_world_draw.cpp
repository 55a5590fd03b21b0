#include "gi/picture_world_draw.h"

#include <algorithm>
#include <cmath>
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

void PictureWorldDraw::setLook(const PictureLook& look) {
  look_ = look;
  colorIndex_ = 256;
  useTrueColor_ = false;
  fill_ = kAcGiFillNever;
  lineWeight_ = AcDb::kLnWtByLayer;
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

// The colour in force: the true colour set last, or the index set since.
AcCmColor PictureWorldDraw::trueColor() const {
  return useTrueColor_ ? trueColor_ : AcCmColor::fromIndex(colorIndex_);
}

bool PictureWorldDraw::backgroundColor(AcCmColor& color) const {
  color.setRGB(kPictureBackground >> 16 & 0xFF, kPictureBackground >> 8 & 0xFF, kPictureBackground & 0xFF);
  return true;
}

std::string PictureWorldDraw::rgb() const {
  if (useTrueColor_) return pictureRgb(trueColor_);
  if (colorIndex_ == 0 || colorIndex_ >= 256) return look_.rgb;
  return slideColourRgb(colorIndex_);
}

double PictureWorldDraw::penWeight() const {
  return lineWeight_ >= 0 ? static_cast<int>(lineWeight_) / 100.0 : look_.lineWeight;
}

void PictureWorldDraw::addRun(std::vector<AcGePoint2d> points, double width, bool filled) {
  PictureShape shape;
  shape.kind = filled ? PictureShape::Kind::kFill : PictureShape::Kind::kStroke;
  shape.rgb = rgb();
  shape.opacity = static_cast<float>(look_.opacity);
  shape.width = width;
  shape.lineWeight = penWeight();
  const double stretch = filled ? 0.0 : planStretch();
  if (!filled)
    for (double dash : linetype_.dashes) shape.dashes.push_back(dash * stretch);
  shape.points = std::move(points);
  picture_.add(std::move(shape));
}

bool PictureWorldDraw::addUnbounded(PictureShape::Kind kind, const AcGePoint3d& start, const AcGePoint3d& through) {
  PictureShape shape;
  shape.kind = kind;
  shape.rgb = rgb();
  shape.opacity = static_cast<float>(look_.opacity);
  shape.lineWeight = penWeight();
  shape.points = {placed(start), placed(through)};
  // One that runs straight up or down is seen from above as a point, and shows nothing.
  if (shape.points[0] == shape.points[1]) return false;
  picture_.add(std::move(shape));
  return true;
}

bool PictureWorldDraw::xline(const AcGePoint3d& one, const AcGePoint3d& two) {
  return addUnbounded(PictureShape::Kind::kXline, one, two);
}

bool PictureWorldDraw::ray(const AcGePoint3d& start, const AcGePoint3d& through) {
  return addUnbounded(PictureShape::Kind::kRay, start, through);
}

AcGePoint2d PictureWorldDraw::placed(const AcGePoint3d& p) const {
  return plan(transforms_.empty() ? p : transforms_.back() * p);
}

double PictureWorldDraw::planStretch() const {
  if (transforms_.empty()) return 1.0;
  const AcGeVector3d x = transforms_.back() * AcGeVector3d::kXAxis, y = transforms_.back() * AcGeVector3d::kYAxis;
  return std::sqrt(x.crossProduct(y).length());
}

// The root of the larger eigenvalue of the Gram matrix of the images of u
// and v: the longest image of a unit vector of their plane.
double PictureWorldDraw::stretchIn(const AcGeVector3d& u, const AcGeVector3d& v) const {
  if (transforms_.empty()) return 1.0;
  const AcGeVector3d a = transforms_.back() * u, b = transforms_.back() * v;
  const double p = a.dotProduct(a), q = b.dotProduct(b), r = a.dotProduct(b);
  return std::sqrt((p + q) / 2 + std::hypot((p - q) / 2, r));
}

// The square root of the sum of the squares of the transform's linear part
// is at least the most it stretches any vector.
double PictureWorldDraw::deviation() const {
  if (transforms_.empty() || !(deviation_ > 0.0)) return deviation_;
  double sum = 0.0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) sum += transforms_.back()(row, col) * transforms_.back()(row, col);
  const double stretch = std::sqrt(sum);
  return stretch > 0.0 && std::isfinite(stretch) ? deviation_ / stretch : deviation_;
}

int PictureWorldDraw::arcPieces(double radius, const AcGeVector3d& startVector, const AcGeVector3d& normal,
                                double sweep) const {
  const AcGeVector3d start = startVector.normal();
  const double reach = radius * stretchIn(start, normal.normal().crossProduct(start));
  double step = kMaxStep;
  if (deviation_ > 0.0 && reach > deviation_) step = std::min(step, 2.0 * std::acos(1.0 - deviation_ / reach));
  return korvel::integerWithin(std::ceil(std::fabs(sweep) / step), 2, kMaxArcPieces);
}

// The arc is sampled in its own plane and each point placed: under an
// uneven scale its picture is the ellipse the transform makes of it, the
// steps as fine as its most stretched radius asks.
std::vector<AcGePoint2d> PictureWorldDraw::arcPoints(const AcGePoint3d& center, double radius,
                                                     const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                                     double sweep) const {
  const AcGeVector3d start = startVector.normal();
  const int n = arcPieces(radius, start, normal, sweep);
  std::vector<AcGePoint2d> pts;
  pts.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) pts.push_back(placed(center + (start * radius).rotateBy(sweep * i / n, normal)));
  return pts;
}

bool PictureWorldDraw::polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d*, Adesk::IntPtr) {
  if (count < 2 || !points) return false;
  std::vector<AcGePoint2d> pts;
  for (Adesk::UInt32 i = 0; i < count; ++i) pts.push_back(placed(points[i]));
  addRun(std::move(pts), 0.0, false);
  return true;
}

bool PictureWorldDraw::polygon(Adesk::UInt32 count, const AcGePoint3d* points) {
  if (count < 2 || !points) return false;
  std::vector<AcGePoint2d> pts;
  for (Adesk::UInt32 i = 0; i < count; ++i) pts.push_back(placed(points[i]));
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
  if (arcType == kAcGiArcSector) pts.push_back(placed(center));
  if (arcType != kAcGiArcSimple) pts.push_back(pts.front());
  addRun(std::move(pts), 0.0, arcType != kAcGiArcSimple && fill_ == kAcGiFillAlways);
  return true;
}

// The vertices lie in a plane of the world's normal; a bulge's arc is found
// there and placed point by point. A segment of one width is drawn as a
// stroke that wide, stretched as the plane's areas are, in the mean of its
// two stretches; one that runs from one width to another as the outline it
// covers, placed point by point.
bool PictureWorldDraw::bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges,
                                     const double* startWidths, const double* endWidths, bool closed) {
  if (count < 2 || !points) return false;
  Adesk::UInt32 segments = closed ? count : count - 1;
  const double widthStretch = planStretch();
  // Runs of equal width are drawn as one stroke, and so is the whole outline
  // unless its linetype's pattern starts again at each vertex.
  const bool eachSegment = linetype_.bySegment && !linetype_.dashes.empty();
  std::vector<AcGePoint2d> run;
  double runWidth = 0.0;
  const auto endRun = [&] {
    if (run.size() > 1) addRun(std::move(run), runWidth * widthStretch, false);
    run.clear();
  };
  for (Adesk::UInt32 i = 0; i < segments; ++i) {
    const double width = startWidths ? startWidths[i] : 0.0, endWidth = endWidths ? endWidths[i] : width;
    const AcGePoint3d& to = points[(i + 1) % count];
    AcGePoint2d a = plan(points[i]), b = plan(to);
    double bulge = bulges ? bulges[i] : 0.0;
    if (width != endWidth) {
      endRun();
      addBand(a, b, bulge, width, endWidth, points[i].z);
      continue;
    }
    if (run.empty() || width != runWidth || eachSegment) {
      endRun();
      run = {placed(points[i])};
      runWidth = width;
    }
    if (AcGeBulge::isStraight(bulge)) {
      run.push_back(placed(to));
      continue;
    }
    AcGePoint2d c = AcGeBulge::center(a, b, bulge);
    AcGePoint3d center(c.x, c.y, points[i].z);
    std::vector<AcGePoint2d> arc = arcPoints(center, AcGeBulge::radius(a, b, bulge), AcGeVector3d::kZAxis,
                                             AcGeVector3d(a.x - c.x, a.y - c.y, 0.0), AcGeBulge::sweep(bulge));
    run.insert(run.end(), arc.begin() + 1, arc.end());
  }
  endRun();
  return true;
}

void PictureWorldDraw::addBand(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double startWidth,
                               double endWidth, double z) {
  int pieces = 1;
  if (!AcGeBulge::isStraight(bulge) && !from.isEqualTo(to)) {
    const AcGePoint2d c = AcGeBulge::center(from, to, bulge);
    pieces = arcPieces(AcGeBulge::radius(from, to, bulge), AcGeVector3d(from.x - c.x, from.y - c.y, 0.0),
                       AcGeVector3d::kZAxis, AcGeBulge::sweep(bulge));
  }
  std::vector<AcGePoint2d> outline = AcGeBulge::band(from, to, bulge, startWidth, endWidth, pieces);
  if (outline.empty()) return;
  for (AcGePoint2d& p : outline) p = placed(AcGePoint3d(p.x, p.y, z));
  addRun(std::move(outline), 0.0, true);
}

bool PictureWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                            double height, double widthFactor, double obliqueAngle, const ACHAR* text) {
  AcGiTextFormat format;
  format.widthFactor = widthFactor;
  format.oblique = obliqueAngle;
  return formattedText(position, normal, direction, height, format, text);
}

// A text is placed as a text entity takes a transform: its insertion point
// moved, its direction turned, and its upright strokes, leaning as they are
// slanted, where the transform takes them: its height is how far their image
// stands up from its new direction, its slant how far it leans along it (a
// scale along one axis slants a text turned to it), and its width factor as
// much greater as its direction is stretched more. Seen from above, its
// characters stand up from their direction counter-clockwise, or clockwise
// as a mirror image: a text seen from below its plane (its normal pointing
// down, or a reference mirroring it).
bool PictureWorldDraw::formattedText(const AcGePoint3d& position, const AcGeVector3d& normal,
                                     const AcGeVector3d& direction, double height, const AcGiTextFormat& format,
                                     const ACHAR* text) {
  if (!text || !*text || height <= 0.0) return false;
  const auto placedVector = [this](const AcGeVector3d& v) { return transforms_.empty() ? v : transforms_.back() * v; };
  const double slant = std::isfinite(format.oblique) ? std::tan(format.oblique) : 0.0;
  const AcGeVector3d d = direction.normal(), u = normal.crossProduct(direction).normal();
  const AcGeVector3d along = placedVector(d), lean = placedVector(u + d * slant);
  const double stretch = along.length();
  const double forward = stretch > 0.0 ? lean.dotProduct(along) / stretch : 0.0;
  const double upright = stretch > 0.0 ? (lean - along * (forward / stretch)).length() : 0.0;
  // A text without a direction, or standing along it, has no characters to show.
  if (!(upright > 0.0)) return false;
  PictureShape shape;
  shape.kind = PictureShape::Kind::kText;
  shape.rgb = rgb();
  shape.opacity = static_cast<float>(look_.opacity);
  shape.points = {placed(position)};
  shape.text = text;
  shape.height = height * upright;
  const double factor = format.widthFactor > 0.0 && std::isfinite(format.widthFactor) ? format.widthFactor : 1.0;
  shape.widthFactor = factor * stretch / upright;
  shape.rotation = std::atan2(along.y, along.x);
  shape.mirrored = along.x * lean.y - along.y * lean.x < 0.0;
  shape.oblique = std::atan2(forward, upright);
  shape.tracking = format.tracking;
  shape.overline = format.overline;
  shape.underline = format.underline;
  shape.strikethrough = format.strikethrough;
  picture_.add(std::move(shape));
  return true;
}

bool PictureWorldDraw::pushModelTransform(const AcGeMatrix3d& xform) {
  transforms_.push_back(transforms_.empty() ? xform : transforms_.back() * xform);
  return true;
}

bool PictureWorldDraw::popModelTransform() {
  if (transforms_.empty()) return false;
  transforms_.pop_back();
  return true;
}

bool PictureWorldDraw::draw(AcDbEntity& entity) {
  if (!drawNested_) return false;
  drawNested_(entity);
  return true;
}

}  // namespace gi
