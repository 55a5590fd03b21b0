#include "db/mtext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "db/database.h"
#include "db/mtext_lines.h"
#include "db/textmetric.h"
#include "db/world_draw.h"
#include "rx/text_copy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbMText, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MTEXT, AcDb);
ACDB_REGISTER_CLASS(AcDbMText)

AcDbMText::AcDbMText() = default;

// Long texts go in chunks of 250 characters: groups 3, then the last in group 1.
// The direction is group 11; a file may give it as a rotation angle (50)
// instead, taken only where 11 is absent, and without either it is the
// world's X axis (a text facing down reads along +X, upside down), written
// back as group 11 so. Files of later releases follow the text's own groups
// with an embedded object (from group 101 on) repeating some of them for
// columns: it is not the text's data and is not kept.
Acad::ErrorStatus AcDbMText::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbMText");
  if (f.isReading()) {
    const int embedded = f.find(101, f.scopeBegin());
    if (embedded >= 0 && static_cast<size_t>(embedded) < f.scopeEnd()) f.narrowScope(static_cast<size_t>(embedded));
  }
  f.point(10, location_);
  f.real(40, height_);
  f.real(41, width_);
  f.real(46, definedHeight_, 0.0, AcDbDxfFiler::kRequired);
  Adesk::Int16 attach = static_cast<Adesk::Int16>(attachment_);
  f.integer(71, attach);
  f.integer(72, flowDirection_, static_cast<Adesk::Int16>(1), AcDbDxfFiler::kRequired);
  if (f.isWriting()) {
    size_t k = 0;
    for (; contents_.size() - k > 250; k += 250) f.writeString(3, std::wstring_view(contents_).substr(k, 250));
    f.writeString(1, std::wstring_view(contents_).substr(k));
  } else {
    contents_.clear();
    std::wstring chunk;
    f.records(3, -1, [&](int) {
      f.text(3, chunk);
      contents_ += chunk;
    });
    chunk.clear();
    f.text(1, chunk);
    contents_ += chunk;
    attachment_ = attachmentNumbered(attach);
  }
  if (f.filerType() == AcDb::kFileFiler) {
    AcDbObjectId styles = f.database() ? f.database()->textStyleTableId() : AcDbObjectId();
    std::wstring styleName = f.isWriting() ? acdbSymbolNameOr(style_, styles, L"Standard") : std::wstring();
    f.text(7, styleName, L"Standard");
    // A style the drawing lacks is made, as layers are, so that its name is kept.
    if (f.isReading() && f.database() && f.database()->textStyleTableId().isValid())
      style_ = f.database()->textStyleIdForName(styleName, true);
  } else {
    f.id(340, style_);
  }
  f.vector(210, normal_, AcGeVector3d::kZAxis);
  if (f.isReading()) rotationGiven_ = !f.has(11) && f.has(50);
  if (rotationGiven_) {
    f.real(50, rotationDegrees_, 0.0, AcDbDxfFiler::kRequired);
    if (f.isReading()) turnTo(rotationDegrees_);
  } else {
    const bool directed = f.isReading() && f.has(11);
    f.vector(11, direction_, AcGeVector3d::kXAxis, AcDbDxfFiler::kRequired);
    if (f.isReading() && !directed) setRotation(0.0);
  }
  f.integer(73, spacingStyle_);
  f.real(44, spacing_, 1.0);
  f.integer(90, backgroundFill_, 0, AcDbDxfFiler::kRequired);
  const auto withFill = backgroundFill_ != 0 ? AcDbDxfFiler::kRequired : AcDbDxfFiler::kOptional;
  f.integer(63, backgroundColor_, static_cast<Adesk::Int16>(-1));
  f.integer(421, backgroundRgb_, -1);
  f.text(431, backgroundColorName_, L"");
  f.real(45, backgroundScale_, 1.5, withFill);
  f.integer(441, backgroundTransparency_, 0, withFill);
  return f.filerStatus();
}

void AcDbMText::turnTo(double degrees) {
  setRotation(acdbDxfReadDegrees(degrees) * AcGe::kPi / 180.0);
  rotationGiven_ = true;
  rotationDegrees_ = degrees;
}

void AcDbMText::subAddedToDatabase() {
  if (style_.isNull() && database()) style_ = database()->textstyle();
}

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& p) {
  location_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& d) {
  if (d.isZeroLength()) return Acad::eInvalidInput;
  direction_ = d.normal();
  rotationGiven_ = false;
  return Acad::eOk;
}

namespace {
// The axes a paragraph text's rotation turns in, about its normal, from the
// first towards the second: the world's X axis as it lies in the text's
// plane, so that a text facing down (normal -Z) at rotation 0 reads along
// +X, as other programs read it (where that axis stands nearly along the
// normal, the X axis of the normal's OCS), and the way up from it.
std::pair<AcGeVector3d, AcGeVector3d> rotationAxes(const AcGeVector3d& normal) {
  const AcGeVector3d n = normal.normal();
  AcGeVector3d start = AcGeVector3d::kXAxis - n * n.x;
  start = start.length() >= 1.0 / 64.0 ? start.normal() : AcGeMatrix3d::planeToWorld(n) * AcGeVector3d::kXAxis;
  return {start, n.crossProduct(start)};
}
}  // namespace

double AcDbMText::rotation() const {
  const auto [start, up] = rotationAxes(normal_);
  return std::atan2(direction_.dotProduct(up), direction_.dotProduct(start));
}

Acad::ErrorStatus AcDbMText::setRotation(double radians) {
  const auto [start, up] = rotationAxes(normal_);
  direction_ = start * std::cos(radians) + up * std::sin(radians);
  rotationGiven_ = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setWidth(double width) {
  if (!(width >= 0.0)) return Acad::eInvalidInput;
  width_ = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
  if (!(height > 0.0)) return Acad::eInvalidInput;
  height_ = height;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint a) {
  if (a < kTopLeft || a > kBottomRight) return Acad::eInvalidInput;
  attachment_ = a;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
  if (!(factor >= 0.25 && factor <= 4.0)) return Acad::eInvalidInput;
  spacing_ = factor;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style) {
  style_ = style;
  return Acad::eOk;
}

ACHAR* AcDbMText::contents() const { return korvelNewText(contents_); }

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text) {
  contents_ = text ? text : L"";
  return Acad::eOk;
}

void AcDbMText::plainLines(AcArray<std::wstring>& lines) const {
  lines.removeAll();
  for (std::wstring& line : acdbMTextLines(contents_, height_, width_)) lines.append(std::move(line));
}

namespace {
// Where along the text's X axis, from its location, a line `width` long
// begins: each line aligned as the attachment's column says.
double lineStart(int column, double width) { return column == 0 ? 0.0 : column == 1 ? -width / 2.0 : -width; }
}  // namespace

double AcDbMText::linePitch() const { return height_ * 5.0 / 3.0 * spacing_; }

double AcDbMText::blockHeight(int lineCount) const { return height_ + (lineCount - 1) * linePitch(); }

double AcDbMText::firstLineTop(int lineCount) const {
  const int row = (static_cast<int>(attachment_) - 1) / 3;
  return row == 0 ? 0.0 : row == 1 ? blockHeight(lineCount) / 2.0 : blockHeight(lineCount);
}

int AcDbMText::attachmentColumn() const { return (static_cast<int>(attachment_) - 1) % 3; }

void AcDbMText::getBoundingPoints(AcGePoint3dArray& corners) const {
  AcArray<std::wstring> lines;
  plainLines(lines);
  double w = 0.0;
  for (const std::wstring& l : lines) w = std::max(w, acdbTextWidth(l, height_));
  const double h = blockHeight(lines.length());
  AcGeVector3d x = direction_, y = normal_.crossProduct(direction_).normal();
  AcGePoint3d lowerLeft = location_ + x * lineStart(attachmentColumn(), w) + y * (firstLineTop(lines.length()) - h);
  corners.removeAll();
  corners.append(lowerLeft);
  corners.append(lowerLeft + x * w);
  corners.append(lowerLeft + x * w + y * h);
  corners.append(lowerLeft + y * h);
}

bool AcDbMText::subWorldDraw(AcGiWorldDraw* wd) {
  AcArray<std::wstring> lines;
  plainLines(lines);
  const AcGeVector3d x = direction_, y = normal_.crossProduct(direction_).normal();
  const double top = firstLineTop(lines.length());
  for (int i = 0; i < lines.length(); ++i) {
    if (lines[i].empty()) continue;
    const AcGePoint3d start = location_ + x * lineStart(attachmentColumn(), acdbTextWidth(lines[i], height_)) +
                              y * (top - height_ - i * linePitch());
    wd->geometry().text(start, normal_, direction_, height_, 1.0, 0.0, lines[i].c_str());
  }
  return true;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3dArray corners;
  getBoundingPoints(corners);
  extents = AcDbExtents();
  for (const AcGePoint3d& p : corners) extents.addPoint(p);
  return Acad::eOk;
}

// The text's frame goes where the transform takes it, judged by its own
// size (however small the scale), turned over where the transform mirrors
// it within its plane; its height, width and defined height scale with it.
// A transform uneven within its plane is refused: the text would need its
// characters wider than high, which the host's layout of its lines and its
// drawing do not take from a width code in the text, so no paragraph text
// shows what such a transform makes of this one.
Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d n = xform.frameNormal(direction_, normal_.crossProduct(direction_));
  if (n.isZeroLength()) return Acad::eDegenerateGeometry;
  if (!xform.isUniScaledOrthoIn(normal_)) return Acad::eCannotScaleNonUniformly;
  const AcGeVector3d x = xform * (direction_ / direction_.length());
  const double factor = x.length();
  location_.transformBy(xform);
  normal_ = n;
  direction_ = x / factor;
  rotationGiven_ = false;
  height_ *= factor;
  width_ *= factor;
  definedHeight_ *= factor;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcGePoint3dArray corners;
  getBoundingPoints(corners);
  points.append(corners);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  points.append(location_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (!indices.isEmpty()) location_ += offset;
  return Acad::eOk;
}
