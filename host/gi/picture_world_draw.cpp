#include "gi/picture_world_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "db/linetype.h"
#include "db/names.h"
#include "db/open.h"
#include "ge/bulge.h"
#include "ge/circarc3d.h"
#include "ge/curve3d.h"
#include "ge/extents3d.h"
#include "gi/slide_svg.h"

namespace gi {

namespace {

AcGePoint2d plan(const AcGePoint3d& p) { return {p.x, p.y}; }

// The points of a curve at nine parameters spread over its range, by which
// it frames the picture before it is drawn.
constexpr int kFramingSteps = 8;
// A curve is drawn in chords no finer than this share of its size: a
// slide's window may show a small part of a long curve.
constexpr double kFinestChord = 1.0 / (1 << 20);

}  // namespace

std::vector<double> linetypePattern(AcDbObjectId linetype, double scale) {
  AcDbObjectPointer<AcDbLinetypeTableRecord> record(linetype);
  if (!record || acdbNamesEqual(record->name(), L"Continuous") || !(scale > 0.0)) return {};
  std::vector<double> dashes;
  for (int i = 0; i < record->numDashes(); ++i) dashes.push_back(record->dashLengthAt(i) * scale);
  return dashes;
}

PictureWorldDraw::PictureWorldDraw(Picture& picture, long maxSteps) : picture_(picture), maxSteps_(maxSteps) {}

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

std::string PictureWorldDraw::rgb() const {
  if (useTrueColor_) return pictureRgb(trueColor_);
  if (colorIndex_ == 0 || colorIndex_ >= 256) return look_.rgb;
  return slideColourRgb(colorIndex_);
}

double PictureWorldDraw::penWeight() const {
  return lineWeight_ >= 0 ? static_cast<int>(lineWeight_) / 100.0 : look_.lineWeight;
}

void PictureWorldDraw::setLineType(AcDbObjectId linetype) {
  if (linetype.isNull()) {
    linetype_ = entityLinetype_;
    return;
  }
  linetype_ = {linetypePattern(linetype, entityLinetype_.scale), false, entityLinetype_.scale};
}

void PictureWorldDraw::addRun(std::vector<AcGePoint2d> points, double width, bool filled, bool background) {
  PictureShape shape;
  shape.kind = filled ? PictureShape::Kind::kFill : PictureShape::Kind::kStroke;
  shape.background = background;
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

double PictureWorldDraw::mostStretch() const {
  if (transforms_.empty()) return 1.0;
  double sum = 0.0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) sum += transforms_.back()(row, col) * transforms_.back()(row, col);
  const double stretch = std::sqrt(sum);
  return stretch > 0.0 && std::isfinite(stretch) ? stretch : 1.0;
}

double PictureWorldDraw::deviation() const {
  const double deviation = picture_.chordDeviation({});
  return std::isfinite(deviation) ? deviation / mostStretch() : 0.0;
}

int PictureWorldDraw::arcPieces(double radius, const AcGeVector3d& startVector, const AcGeVector3d& normal,
                                double sweep, double deviation) const {
  const AcGeVector3d start = startVector.normal();
  return arcChords(radius * stretchIn(start, normal.normal().crossProduct(start)), sweep, deviation);
}

// The arc is sampled in its own plane and each point placed: under an
// uneven scale its picture is the ellipse the transform makes of it, the
// steps as fine as its most stretched radius asks. Without a deviation
// given, the picture's is taken for the arc's ends and quarter points.
std::vector<AcGePoint2d> PictureWorldDraw::arcPoints(const AcGePoint3d& center, double radius,
                                                     const AcGeVector3d& normal, const AcGeVector3d& startVector,
                                                     double sweep, double deviation) const {
  const AcGeVector3d start = startVector.normal();
  const auto at = [&](double angle) { return placed(center + (start * radius).rotateBy(angle, normal)); };
  if (!(deviation > 0.0)) {
    std::vector<AcGePoint2d> framing;
    addArcFraming(center, radius, normal, start, sweep, framing);
    deviation = picture_.chordDeviation(framing);
  }
  const int n = arcPieces(radius, start, normal, sweep, deviation);
  std::vector<AcGePoint2d> pts;
  pts.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) pts.push_back(at(sweep * i / n));
  return pts;
}

void PictureWorldDraw::addArcFraming(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, double sweep,
                                     std::vector<AcGePoint2d>& framing) const {
  const AcGeVector3d start = startVector.normal() * radius;
  for (int k = 0; k <= 4; ++k) {
    AcGeVector3d turned = start;
    framing.push_back(placed(center + turned.rotateBy(sweep * k / 4, normal)));
  }
}

double PictureWorldDraw::bulgeDeviation(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges,
                                        bool closed) const {
  std::vector<AcGePoint2d> framing = placedPoints(count, points);
  const Adesk::UInt32 segments = closed ? count : count - 1;
  for (Adesk::UInt32 i = 0; bulges && i < segments; ++i) {
    const AcGePoint2d a = plan(points[i]), b = plan(points[(i + 1) % count]);
    if (AcGeBulge::isStraight(bulges[i]) || a.isEqualTo(b)) continue;
    const AcGePoint2d c = AcGeBulge::center(a, b, bulges[i]);
    addArcFraming(AcGePoint3d(c.x, c.y, points[i].z), AcGeBulge::radius(a, b, bulges[i]), AcGeVector3d::kZAxis,
                  AcGeVector3d(a.x - c.x, a.y - c.y, 0.0), AcGeBulge::sweep(bulges[i]), framing);
  }
  return picture_.chordDeviation(framing);
}

std::vector<AcGePoint2d> PictureWorldDraw::placedPoints(Adesk::UInt32 count, const AcGePoint3d* points) const {
  std::vector<AcGePoint2d> pts;
  pts.reserve(count);
  for (Adesk::UInt32 i = 0; i < count; ++i) pts.push_back(placed(points[i]));
  return pts;
}

bool PictureWorldDraw::polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d*, Adesk::IntPtr) {
  if (count < 2 || !points) return false;
  addRun(placedPoints(count, points), 0.0, false);
  return true;
}

bool PictureWorldDraw::polygon(Adesk::UInt32 count, const AcGePoint3d* points) {
  if (count < 2 || !points) return false;
  std::vector<AcGePoint2d> pts = placedPoints(count, points);
  if (fill_ != kAcGiFillAlways) pts.push_back(pts.front());
  addRun(std::move(pts), 0.0, fill_ == kAcGiFillAlways);
  return true;
}

bool PictureWorldDraw::backgroundPolygon(Adesk::UInt32 count, const AcGePoint3d* points) {
  if (count < 3 || !points) return false;
  addRun(placedPoints(count, points), 0.0, true, true);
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
  // The chords of all its arcs are found for one deviation, when the first
  // arc asks: a polyline without arcs needs none.
  std::optional<double> found;
  const auto deviation = [&] {
    if (!found) found = bulgeDeviation(count, points, bulges, closed);
    return *found;
  };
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
      addBand(a, b, bulge, width, endWidth, points[i].z, deviation());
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
                                             AcGeVector3d(a.x - c.x, a.y - c.y, 0.0), AcGeBulge::sweep(bulge), deviation());
    run.insert(run.end(), arc.begin() + 1, arc.end());
  }
  endRun();
  return true;
}

void PictureWorldDraw::addBand(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double startWidth,
                               double endWidth, double z, double deviation) {
  int pieces = 1;
  if (!AcGeBulge::isStraight(bulge) && !from.isEqualTo(to)) {
    const AcGePoint2d c = AcGeBulge::center(from, to, bulge);
    pieces = arcPieces(AcGeBulge::radius(from, to, bulge), AcGeVector3d(from.x - c.x, from.y - c.y, 0.0),
                       AcGeVector3d::kZAxis, AcGeBulge::sweep(bulge), deviation);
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
// slanted (no steeper than a text's characters take), where the transform
// takes them: its height is how far their image stands up from its new
// direction, its slant how far it leans along it (a scale along one axis
// slants a text turned to it), and its width factor as much greater as its
// direction is stretched more. Seen from above, its
// characters stand up from their direction counter-clockwise, or clockwise
// as a mirror image: a text seen from below its plane (its normal pointing
// down, or a reference mirroring it).
bool PictureWorldDraw::formattedText(const AcGePoint3d& position, const AcGeVector3d& normal,
                                     const AcGeVector3d& direction, double height, const AcGiTextFormat& format,
                                     const ACHAR* text) {
  if (!text || !*text || height <= 0.0) return false;
  const auto placedVector = [this](const AcGeVector3d& v) { return transforms_.empty() ? v : transforms_.back() * v; };
  const double steepest = std::tan(kAcGiSteepestOblique);
  const double slant = std::isfinite(format.oblique) ? std::clamp(std::tan(format.oblique), -steepest, steepest) : 0.0;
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

// A circular arc is drawn as the picture's arcs are; any other curve is
// sampled in its own coordinates within the picture's chord deviation for
// the points that frame it, over the most the transform in force stretches.
bool PictureWorldDraw::curve(const AcGeCurve3d& curve) {
  const AcGeInterval range = curve.interval();
  if (!range.isBounded()) return false;
  if (curve.type() == AcGe::kCircArc3d) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(curve);
    if (!(arc.radius() > 0.0)) return false;
    addRun(arcPoints(arc.center(), arc.radius(), arc.normal(), arc.refVec().rotateBy(arc.startAng(), arc.normal()),
                     arc.endAng() - arc.startAng()),
           0.0, false);
    return true;
  }
  const double from = range.lowerBound(), to = range.upperBound();
  std::vector<AcGePoint2d> framing;
  AcGeExtents3d own;
  for (int k = 0; k <= kFramingSteps; ++k) {
    const AcGePoint3d p = curve.evalPoint(from + (to - from) * k / kFramingSteps);
    own.addPoint(p);
    framing.push_back(placed(p));
  }
  const double size = own.isValid() ? own.minPoint().distanceTo(own.maxPoint()) : 0.0;
  const double deviation = std::max(picture_.chordDeviation(framing) / mostStretch(), size * kFinestChord);
  AcGePoint3dArray samples;
  curve.getSamplePoints(from, to, deviation, samples);
  std::vector<AcGePoint2d> run;
  run.reserve(static_cast<size_t>(samples.length()));
  for (const AcGePoint3d& p : samples) run.push_back(placed(p));
  if (run.size() < 2) return false;
  addRun(std::move(run), 0.0, false);
  return true;
}

// Its axes are placed as its plane's, turned by its rotation, a unit long
// each: the figure is sized when the picture is drawn.
bool PictureWorldDraw::point(const AcGePoint3d& position, const AcGeVector3d& normal, double rotation) {
  const AcGeMatrix3d plane = AcGeMatrix3d::planeToWorld(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal);
  const AcGeVector3d x = plane * AcGeVector3d(std::cos(rotation), std::sin(rotation), 0.0);
  const AcGeVector3d y = plane * AcGeVector3d(-std::sin(rotation), std::cos(rotation), 0.0);
  PictureShape shape;
  shape.kind = PictureShape::Kind::kPoint;
  shape.rgb = rgb();
  shape.opacity = static_cast<float>(look_.opacity);
  shape.lineWeight = penWeight();
  shape.points = {placed(position), placed(position + x), placed(position + y)};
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
