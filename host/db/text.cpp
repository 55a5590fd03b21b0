#include "db/text.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "db/database.h"
#include "db/open.h"
#include "db/proxy.h"
#include "db/text_codes.h"
#include "db/textmetric.h"
#include "db/textstyle.h"
#include "db/world_draw.h"
#include "rx/text_copy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbText, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TEXT, AcDb);
ACDB_REGISTER_CLASS(AcDbText)

namespace {

// A multi-line attribute's kept part follows the attribute: the alignment
// point given again (11) and the embedded text's location (10) move with
// it, the embedded text's direction (its 11) turns with it, and its height
// and box (40, 41, 46) scale as the attribute's height does.
void transformMultiLine(std::vector<AcDbDxfGroup>& groups, const AcGeMatrix3d& xform, double scale) {
  bool embedded = false;
  for (AcDbDxfGroup& g : groups) {
    if (g.code == 101) embedded = true;
    if (g.kind == AcDbDxfKind::kPoint && embedded && g.code == 11) {
      AcGeVector3d direction(g.v[0], g.v[1], g.v[2]);
      direction.transformBy(xform);
      for (int c = 0; c < 3; ++c) g.v[c] = direction[c];
    } else if (g.kind == AcDbDxfKind::kPoint && (g.code == 10 || g.code == 11)) {
      AcGePoint3d p(g.v[0], g.v[1], g.v[2]);
      p.transformBy(xform);
      for (int c = 0; c < 3; ++c) g.v[c] = p[c];
    } else if (embedded && g.kind == AcDbDxfKind::kReal && (g.code == 40 || g.code == 41 || g.code == 46)) {
      g.v[0] *= scale;
    }
  }
}

// An edited multi-line attribute's embedded text holds the new text, whole
// in its group 1.
void setMultiLineText(AcDbProxyGroups& kept, const std::wstring& text) {
  bool embedded = false;
  for (size_t k = 0; k < kept.groups().size();) {
    const int code = kept.groups()[k].code;
    if (code == 101) embedded = true;
    if (embedded && code == 3) {
      kept.erase(k);
      continue;
    }
    if (embedded && code == 1) kept.setText(k, text);
    ++k;
  }
}

// A point of a text in the world's plane is filed as it is held, so that
// it is written as it was read; any other is turned from and to the OCS of
// its normal (by the arbitrary axis rule).
bool inWorldPlane(const AcGeVector3d& normal) { return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0; }

AcGePoint3d toOcs(const AcGePoint3d& p, const AcGeVector3d& normal) {
  return inWorldPlane(normal) ? p : AcGePoint3d(p).transformBy(AcGeMatrix3d::worldToPlane(normal));
}

AcGePoint3d fromOcs(const AcGePoint3d& p, const AcGeVector3d& normal) {
  return inWorldPlane(normal) ? p : AcGePoint3d(p).transformBy(AcGeMatrix3d::planeToWorld(normal));
}

bool sameCoordinates(const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

AcGePoint3d AcDbTextPlacement::origin() const {
  return lowerLeft + (backward ? x * width : AcGeVector3d()) + (upsideDown ? y * height : AcGeVector3d());
}

AcDbText::AcDbText() = default;

AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : position_(position), alignment_(position), text_(text ? text : L""), style_(style), rotation_(rotation),
      height_(height) {}

void AcDbText::fileTextFields(AcDbDxfFiler& f) {
  extrusion_.fileThickness(f);
  // A drawing file holds the two points in the OCS of the normal, which
  // follows them; in memory they are world points.
  const bool ocs = f.filerType() == AcDb::kFileFiler;
  AcGePoint3d position = position_, alignment = alignment_;
  if (ocs && f.isWriting()) {
    const bool asFiled = ocsFiled_ && sameCoordinates(fromOcs(ocsFiled_->position, normal()), position_) &&
                         sameCoordinates(fromOcs(ocsFiled_->alignment, normal()), alignment_);
    position = asFiled ? ocsFiled_->position : toOcs(position_, normal());
    alignment = asFiled ? ocsFiled_->alignment : toOcs(alignment_, normal());
  }
  f.point(10, position);
  f.real(40, height_);
  f.text(1, text_);
  f.angle(50, rotation_, 0.0);
  f.real(41, widthFactor_, 1.0);
  f.angle(51, oblique_, 0.0);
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
  f.integer(71, generation_, static_cast<Adesk::Int16>(0));
  Adesk::Int16 horz = static_cast<Adesk::Int16>(horz_);
  f.integer(72, horz, static_cast<Adesk::Int16>(0));
  // A left-aligned text has no use for its alignment point; it is written
  // only when the file gave one, as it gave it.
  if (f.isReading()) alignmentFiled_ = f.has(11);
  if (f.isWriting() && (!isDefaultAlignment() || alignmentFiled_)) f.point(11, alignment);
  if (f.isReading()) f.point(11, alignment, position);
  extrusion_.fileNormal(f);
  if (f.isReading()) {
    position_ = ocs ? fromOcs(position, normal()) : position;
    alignment_ = ocs ? fromOcs(alignment, normal()) : alignment;
    if (ocs) ocsFiled_ = inWorldPlane(normal()) ? nullptr : std::make_unique<OcsFiled>(OcsFiled{position, alignment});
  }
  vertField_ = static_cast<Adesk::Int16>(vert_);
  if (f.isReading()) horz_ = static_cast<AcDb::TextHorzMode>(horz >= 0 && horz <= 5 ? horz : 0);
}

Acad::ErrorStatus AcDbText::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbText");
  fileTextFields(f);
  if (isA() == AcDbText::desc()) {
    f.subclass(L"AcDbText");
    f.integer(73, vertField_, static_cast<Adesk::Int16>(0));
    if (f.isReading()) vert_ = static_cast<AcDb::TextVertMode>(vertField_ >= 0 && vertField_ <= 3 ? vertField_ : 0);
  }
  return f.filerStatus();
}

void AcDbText::subAddedToDatabase() {
  if (style_.isNull() && database()) style_ = database()->textstyle();
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& p) {
  position_ = p;
  if (isDefaultAlignment()) alignment_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& p) {
  alignment_ = p;
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  extrusion_.setNormal(n.normal());
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::setThickness(double t) {
  extrusion_.setThickness(t);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setOblique(double radians) {
  if (!std::isfinite(radians)) return Acad::eInvalidInput;
  oblique_ = radians;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setRotation(double radians) {
  if (!std::isfinite(radians)) return Acad::eInvalidInput;
  rotation_ = radians;
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::setHeight(double height) {
  if (!(height >= 0.0)) return Acad::eInvalidInput;
  height_ = height;
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
  if (!(factor > 0.0)) return Acad::eInvalidInput;
  widthFactor_ = factor;
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::mirrorInX(bool mirror) {
  generation_ = static_cast<Adesk::Int16>(mirror ? generation_ | 2 : generation_ & ~2);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::mirrorInY(bool mirror) {
  generation_ = static_cast<Adesk::Int16>(mirror ? generation_ | 4 : generation_ & ~4);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
  if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
  horz_ = mode;
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
  if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
  vert_ = mode;
  return adjustAlignment();
}

ACHAR* AcDbText::textString() const { return korvelNewText(text_); }

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  text_ = text ? text : L"";
  if (AcDbProxyGroups* multiLine = multiLineData()) setMultiLineText(*multiLine, text_);
  return adjustAlignment();
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) {
  style_ = style;
  return Acad::eOk;
}

AcGeVector3d AcDbText::xDirection() const {
  AcGeVector3d x(std::cos(rotation_), std::sin(rotation_), 0.0);
  if (!normal().isEqualTo(AcGeVector3d::kZAxis)) x.transformBy(AcGeMatrix3d::planeToWorld(normal()));
  return x;
}

AcGeVector3d AcDbText::yDirection() const { return normal().crossProduct(xDirection()).normal(); }

AcDbTextPlacement AcDbText::laidOut(AcGePoint3d& anchor) const {
  AcDbTextPlacement box;
  box.height = height_;
  const AcGeVector3d between = alignment_ - position_;
  if ((horz_ == AcDb::kTextAlign || horz_ == AcDb::kTextFit) && !between.isZeroLength()) {
    box.x = between.normal();
    box.y = normal().crossProduct(box.x).normal();
    box.width = between.length();
    if (horz_ == AcDb::kTextAlign) {
      const double natural = acdbTextWidth(shownText(), height_, widthFactor_);
      if (natural > 0.0) box.height = height_ * box.width / natural;
    }
    box.lowerLeft = position_;
    anchor = position_ + between / 2.0;
    return box;
  }
  box.x = xDirection();
  box.y = yDirection();
  box.width = acdbTextWidth(shownText(), height_, widthFactor_);
  if (isDefaultAlignment() || horz_ == AcDb::kTextAlign || horz_ == AcDb::kTextFit) {
    box.lowerLeft = anchor = position_;
    return box;
  }
  anchor = alignment_;
  const double w = box.width, h = height_;
  const double dx = horz_ == AcDb::kTextRight ? -w : horz_ == AcDb::kTextLeft ? 0.0 : -w / 2.0;
  double dy = 0.0;
  if (horz_ == AcDb::kTextMid || vert_ == AcDb::kTextVertMid)
    dy = -h / 2.0;
  else if (vert_ == AcDb::kTextTop)
    dy = -h;
  box.lowerLeft = anchor + box.x * dx + box.y * dy;
  return box;
}

AcDbTextPlacement AcDbText::placement() const {
  AcGePoint3d anchor;
  AcDbTextPlacement box = laidOut(anchor);
  box.backward = isMirroredInX();
  box.upsideDown = isMirroredInY();
  // Mirrored about the anchor: the box's far side comes to where its near
  // side was, as far from the anchor.
  const AcGeVector3d from = box.lowerLeft - anchor;
  if (box.backward) box.lowerLeft -= box.x * (2.0 * from.dotProduct(box.x) + box.width);
  if (box.upsideDown) box.lowerLeft -= box.y * (2.0 * from.dotProduct(box.y) + box.height);
  return box;
}

std::wstring AcDbText::shownText() const { return acdbDecodeTextCodes(writtenText()); }

double AcDbText::shownOblique() const {
  if (oblique_ != 0.0) return oblique_;
  AcDbObjectPointer<AcDbTextStyleTableRecord> style(style_);
  return style ? style->obliquingAngle() : 0.0;
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*) {
  if (isDefaultAlignment()) {
    alignment_ = position_;
    return Acad::eOk;
  }
  if (horz_ == AcDb::kTextAlign || horz_ == AcDb::kTextFit) return Acad::eOk;
  AcGePoint3d anchor;
  position_ = laidOut(anchor).lowerLeft;
  return Acad::eOk;
}

void AcDbText::getBoundingPoints(AcGePoint3dArray& corners) const {
  const AcDbTextPlacement box = placement();
  const AcGeVector3d x = box.x * box.width, y = box.y * box.height;
  corners.removeAll();
  corners.append(box.lowerLeft);
  corners.append(box.lowerLeft + x);
  corners.append(box.lowerLeft + x + y);
  corners.append(box.lowerLeft + y);
}

// The corners of getBoundingPoints, found without a list to hold them: the
// extents of every text of a drawing are found as it is read.
Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const {
  const AcDbTextPlacement box = placement();
  const AcGePoint3d& p = box.lowerLeft;
  const AcGeVector3d x = box.x * box.width, y = box.y * box.height;
  extents = AcDbExtents();
  for (const AcGePoint3d& corner : {p, p + x, p + x + y, p + y}) {
    extents.addPoint(corner);
    if (thickness() != 0.0) extents.addPoint(corner + normal() * thickness());
  }
  return Acad::eOk;
}

void AcDbText::beginAttributeFields(AcDbDxfFiler& f) {
  Adesk::Int16 version = 0;
  if (f.isWriting()) {
    f.integer(280, version);
    return;
  }
  auto inScope = [&f](int code) {
    const int at = f.find(code, f.scopeBegin());
    return at >= 0 && static_cast<size_t>(at) < f.scopeEnd() ? at : -1;
  };
  // The multi-line part begins at the first of its groups; the attribute's
  // own are read before it.
  int multiLine = -1;
  for (const int code : {71, 72, 11, 101})
    if (const int at = inScope(code); at >= 0 && (multiLine < 0 || at < multiLine)) multiLine = at;
  if (multiLine >= 0) f.narrowScope(static_cast<size_t>(multiLine));
  const int first280 = inScope(280), tag = inScope(2);
  if (first280 >= 0 && (tag < 0 || first280 < tag)) f.integer(280, version);
}

void AcDbText::endAttributeFields(AcDbDxfFiler& f) {
  f.integer(74, vertField_, static_cast<Adesk::Int16>(0));
  // The position is kept as read, as a text's is, not recomputed from the
  // alignment point by this host's text metric.
  if (f.isReading()) vert_ = static_cast<AcDb::TextVertMode>(vertField_ >= 0 && vertField_ <= 3 ? vertField_ : 0);
  f.integer(280, lockPosition_, static_cast<Adesk::Int16>(0));
  AcDbProxyGroups* multiLine = multiLineData();
  if (!multiLine) return;
  if (f.isWriting()) {
    multiLine->writeTo(f);
    return;
  }
  size_t end = f.scopeEnd();
  while (end < f.groups().size() && f.groups()[end].code != 100) ++end;
  multiLine->takeUnread(f, f.scopeEnd(), end);
}

// The characters are drawn as the placement lays them, in their slant: a
// fitted text at the width factor that makes it as long as its points are
// apart, and a mirror image seen from the side of its normal that makes it
// one. The stretches between the codes that switch its lines over and under
// it are drawn one after the other, each with the lines switched on along it.
bool AcDbText::subWorldDraw(AcGiWorldDraw* wd) {
  const std::vector<AcDbTextRun> runs = acdbTextRuns(writtenText());
  const AcDbTextPlacement box = placement();
  AcGiTextFormat format;
  format.widthFactor = widthFactor_;
  format.oblique = shownOblique();
  // Only a fitted text is measured again: every other keeps its own factor.
  if (horz_ == AcDb::kTextFit) {
    double natural = 0.0;
    for (const AcDbTextRun& run : runs) natural += acdbTextWidth(run.shown, box.height, 1.0);
    if (natural > 0.0) format.widthFactor = box.width / natural;
  }
  const AcGeVector3d seenFrom = box.direction().crossProduct(box.up());
  AcGePoint3d start = box.origin();
  for (const AcDbTextRun& run : runs) {
    format.overline = run.overline;
    format.underline = run.underline;
    wd->geometry().formattedText(start, seenFrom, box.direction(), box.height, format, run.shown.c_str());
    start += box.direction() * acdbTextWidth(run.shown, box.height, format.widthFactor);
  }
  return true;
}

// The text's frame, its baseline along X and its upright along Y, goes
// where the transform takes it, judged by its own size (however small the
// scale): where the transform mirrors it within its plane the text is
// turned over (its normal along the images' cross product). Its height is
// how far the image of its upright stands from the new baseline, and its
// width factor and slant those that put each stroke where the transform
// takes it, so that a text under a scale along one axis shows what the
// reference showed, its axes askew where it is turned to that axis. A
// slant past what a text holds is refused.
Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d n = xform.frameNormal(xDirection(), yDirection());
  if (n.isZeroLength()) return Acad::eDegenerateGeometry;
  const AcGeVector3d x = xform * xDirection(), y = xform * yDirection();
  const double along = x.length();
  const AcGeVector3d baseline = x / along;
  const double upright = y.dotProduct(n.crossProduct(baseline));
  // How much wider and how much more slanted the strokes become; within
  // rounding of a turn and a scale alike, neither.
  const auto rounded = [](double ratio, double exact) { return std::fabs(ratio - exact) <= 1e-12 ? exact : ratio; };
  const double stretch = rounded(along / upright, 1.0), shear = rounded(y.dotProduct(baseline) / upright, 0.0);
  const double slant = stretch * std::tan(shownOblique()) + shear;
  if (!(std::fabs(slant) <= std::tan(kAcGiSteepestOblique))) return Acad::eCannotScaleNonUniformly;
  position_.transformBy(xform);
  alignment_.transformBy(xform);
  if (AcDbProxyGroups* multiLine = multiLineData()) transformMultiLine(multiLine->groups(), xform, upright);
  extrusion_.setNormal(n);
  AcGeVector3d localX = baseline;
  if (!n.isEqualTo(AcGeVector3d::kZAxis)) localX.transformBy(AcGeMatrix3d::worldToPlane(n));
  rotation_ = std::atan2(localX.y, localX.x);
  if (stretch != 1.0 || shear != 0.0) oblique_ = std::atan(slant);
  widthFactor_ *= stretch;
  height_ *= upright;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  points.append(position_);
  if (!isDefaultAlignment()) points.append(alignment_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.isEmpty()) return Acad::eOk;
  position_ += offset;
  alignment_ += offset;
  if (AcDbProxyGroups* multiLine = multiLineData())
    transformMultiLine(multiLine->groups(), AcGeMatrix3d::translation(offset), 1.0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcGePoint3dArray corners;
  getBoundingPoints(corners);
  points.append(corners);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}
