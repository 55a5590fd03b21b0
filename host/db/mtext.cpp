#include "db/mtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
// with an embedded object (from group 101 on) that holds the text's columns
// (columnFields).
Acad::ErrorStatus AcDbMText::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbMText");
  const size_t end = f.scopeEnd();
  int embedded = f.isReading() ? f.find(101, f.scopeBegin()) : -1;
  if (embedded >= 0 && static_cast<size_t>(embedded) < end)
    f.narrowScope(static_cast<size_t>(embedded));
  else
    embedded = -1;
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
  // A copy keeps the width of its linked column, which drawing files do not
  // hold (group 49 means nothing to a paragraph text there).
  if (f.filerType() != AcDb::kFileFiler) f.real(49, linkedColumnWidth_, 0.0);
  columnFields(f, embedded, end);
  return f.filerStatus();
}

// The embedded object repeats the text's direction, location, width and
// defined height (written as they are now, not read back) and gives the
// size of the whole, the column type and count, the columns' width and
// gutter, whether their height is automatic and their flow reversed, and
// each column's height where it has its own.
void AcDbMText::columnFields(AcDbDxfFiler& f, int embedded, size_t end) {
  if (f.isReading()) {
    embedded_ = embedded >= 0;
    if (!embedded_) return;
    f.setScope(static_cast<size_t>(embedded) + 1, end);
  } else {
    if (!embedded_) return;
    f.writeString(101, L"Embedded Object");
  }
  AcGeVector3d direction = direction_;
  AcGePoint3d location = location_;
  double width = width_, definedHeight = definedHeight_;
  f.integer(70, embeddedFlags_, static_cast<Adesk::Int16>(1), AcDbDxfFiler::kRequired);
  f.vector(10, direction);
  f.point(11, location);
  f.real(40, width);
  f.real(41, definedHeight);
  f.real(42, extentsWidth_);
  f.real(43, extentsHeight_);
  f.integer(71, columns_.type);
  f.integer(72, columns_.count);
  f.real(44, columns_.width);
  f.real(45, columns_.gutter);
  f.boolean(73, columns_.autoHeight, false, AcDbDxfFiler::kRequired);
  f.boolean(74, columns_.flowReversed, false, AcDbDxfFiler::kRequired);
  f.reals(46, columns_.heights, std::numeric_limits<int>::max());  // all that are given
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
  double definedHeight = 0.0;
  for (std::wstring& line : acdbMTextLines(contents_, height_, wrapWidth(columnSettings(definedHeight))))
    lines.append(std::move(line));
}

namespace {

// Where along the text's X axis, from its location, a line `width` long
// begins: each line aligned as the attachment's column says.
double lineStart(int column, double width) { return column == 0 ? 0.0 : column == 1 ? -width / 2.0 : -width; }

// Where a line `width` long begins in a column `room` wide, from its left.
double alignedIn(int column, double room, double width) { return lineStart(column, width) - lineStart(column, room); }

// Sets the colour of what a text draws in turn, its own (by layer) or
// another, and leaves the traits' colour as it found it.
class DrawnColour {
 public:
  explicit DrawnColour(AcGiSubEntityTraits& traits)
      : traits_(traits), before_(traits.trueColor()), beforeIndex_(traits.color()) {}
  DrawnColour(const DrawnColour&) = delete;
  DrawnColour& operator=(const DrawnColour&) = delete;
  ~DrawnColour() { set(AcCmColor()); }

  void set(const AcCmColor& color) {
    if (color == current_) return;
    current_ = color;
    if (!color.isByLayer())
      traits_.setTrueColor(color);
    else if (before_.isByColor())
      traits_.setTrueColor(before_);
    else
      traits_.setColor(beforeIndex_);
  }

 private:
  AcGiSubEntityTraits& traits_;
  const AcCmColor before_;
  const Adesk::UInt16 beforeIndex_;
  AcCmColor current_;  // by layer: the text's own
};

// Whether a run shows anything: blanks show only the lines drawn along them.
bool shows(const AcDbMTextRun& run) {
  const AcGiTextFormat& f = run.format.text;
  return f.underline || f.overline || f.strikethrough || run.text.find_first_not_of(L' ') != std::wstring::npos;
}

}  // namespace

// The text's lines laid in its box: the box's top left corner, its width,
// the text's axes, and how the lines stand in it. A line stands in its
// column (`room` wide, each column `pitch` from the one before it) as the
// attachment's column aligns it; without columns the box is as wide as the
// widest line, each aligned on the location.
struct AcDbMText::Frame {
  AcDbMTextLayout layout;
  AcGeVector3d x, y;
  AcGePoint3d topLeft;
  double width = 0.0;
  double room = 0.0;
  double pitch = 0.0;
  double wrap = 0.0;  // where its paragraphs break (0: nowhere)
  bool columned = false;
};

AcDbMTextColumnSettings AcDbMText::columnSettings(double& definedHeight) const {
  definedHeight = definedHeight_;
  if (embedded_ || !xdataRaw()) return columns_;
  return acdbMTextColumnXData(xdataRaw(), definedHeight);
}

double AcDbMText::wrapWidth(const AcDbMTextColumnSettings& columns) const {
  if (columns.laid()) return columns.width;
  return linkedColumnWidth_ > 0.0 ? linkedColumnWidth_ : width_;
}

void AcDbMText::layLinkedColumns(AcDbObjectIdArray& laidAnew) const {
  AcDbDatabase* db = database();
  if (embedded_ || !xdataRaw() || !db) return;
  double definedHeight = 0.0;
  const AcDbMTextColumnSettings settings = acdbMTextColumnXData(xdataRaw(), definedHeight);
  if (!settings.laid()) return;
  for (const AcDbHandle& handle : acdbMTextLinkedColumns(xdataRaw())) {
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, handle) != Acad::eOk) continue;
    auto* column = AcDbMText::cast(id.stub()->object);
    if (!column || column == this || column->linkedColumnWidth_ == settings.width) continue;
    column->linkedColumnWidth_ = settings.width;
    laidAnew.append(id);
  }
}

AcDbMText::Frame AcDbMText::frame() const {
  Frame fr;
  double definedHeight = 0.0;
  const AcDbMTextColumnSettings settings = columnSettings(definedHeight);
  const bool columned = settings.laid();
  const AcDbMTextColumns columns = settings.columns(definedHeight);
  fr.layout = acdbLayMTextLines(acdbMTextFormattedLines(contents_, height_, wrapWidth(settings)), spacing_,
                                spacingStyle_ == 2 ? height_ : 0.0, columned ? &columns : nullptr);
  fr.columned = columned;
  fr.wrap = wrapWidth(settings);
  if (columned) {
    // Static columns stand as many as they are, however few the text fills.
    const int filled = static_cast<int>(fr.layout.columnHeights.size());
    const int count = std::max(filled, settings.type == 1 ? settings.count : 0);
    fr.room = settings.width;
    fr.pitch = settings.width + settings.gutter;
    fr.width = count * fr.pitch - settings.gutter;
  } else {
    for (const AcDbMTextLine& line : fr.layout.lines) fr.room = std::max(fr.room, line.width);
    fr.width = fr.room;
  }
  fr.x = direction_;
  fr.y = normal_.crossProduct(direction_).normal();
  fr.topLeft = location_ + fr.x * lineStart(attachmentColumn(), fr.width) + fr.y * boxTop(fr.layout.height);
  return fr;
}

double AcDbMText::boxTop(double height) const {
  const int row = (static_cast<int>(attachment_) - 1) / 3;
  return row == 0 ? 0.0 : row == 1 ? height / 2.0 : height;
}

int AcDbMText::attachmentColumn() const { return (static_cast<int>(attachment_) - 1) % 3; }

void AcDbMText::getBoundingPoints(AcGePoint3dArray& corners) const {
  const Frame fr = frame();
  const AcGePoint3d lowerLeft = fr.topLeft - fr.y * fr.layout.height;
  corners.removeAll();
  corners.append(lowerLeft);
  corners.append(lowerLeft + fr.x * fr.width);
  corners.append(fr.topLeft + fr.x * fr.width);
  corners.append(fr.topLeft);
}

// Each column's fill spans the column (without columns, the width its
// paragraphs break at, or its widest line when they break nowhere) and its
// lines, the margin larger all round. A text that shows nothing has none.
void AcDbMText::drawBackground(AcGiWorldDraw* wd, const Frame& fr) const {
  const auto empty = [](const AcDbMTextLine& line) { return line.runs.empty(); };
  if (std::all_of(fr.layout.lines.begin(), fr.layout.lines.end(), empty)) return;
  // In the window's colour: a fill of what the drawing is drawn on, hiding
  // what lies under it as a wipeout does.
  const bool window = backgroundFill_ & 2;
  AcCmColor fill;
  if (!window) {
    if (!(backgroundFill_ & 1)) return;
    if (backgroundRgb_ >= 0)
      fill.setTrueColor(static_cast<Adesk::UInt32>(backgroundRgb_), static_cast<Adesk::UInt16>(backgroundColor_));
    else if (backgroundColor_ < 1 || backgroundColor_ > 255 || !fill.setColorIndex(backgroundColor_))
      return;
  }
  const double margin = std::max(backgroundScale_ - 1.0, 0.0) * height_;
  const double width = fr.columned || !(fr.wrap > 0.0) ? fr.room : fr.wrap;
  DrawnColour colour(wd->subEntityTraits());
  if (!window) colour.set(fill);
  const double left = alignedIn(attachmentColumn(), fr.room, width) - margin;
  for (size_t k = 0; k < fr.layout.columnHeights.size(); ++k) {
    const AcGePoint3d top = fr.topLeft + fr.x * (k * fr.pitch + left) + fr.y * margin;
    const AcGeVector3d across = fr.x * (width + 2 * margin), down = fr.y * (fr.layout.columnHeights[k] + 2 * margin);
    const AcGePoint3d box[4] = {top, top - down, top - down + across, top + across};
    if (window)
      wd->geometry().backgroundPolygon(4, box);
    else
      acgiFilledPolygon(*wd, 4, box);
  }
}

bool AcDbMText::subWorldDraw(AcGiWorldDraw* wd) {
  const Frame fr = frame();
  drawBackground(wd, fr);
  DrawnColour colour(wd->subEntityTraits());
  for (size_t i = 0; i < fr.layout.lines.size(); ++i) {
    const AcDbMTextLine& line = fr.layout.lines[i];
    const AcDbMTextLayout::Place& place = fr.layout.places[i];
    const double along = place.column * fr.pitch + alignedIn(attachmentColumn(), fr.room, line.width);
    AcGePoint3d at = fr.topLeft + fr.x * along - fr.y * place.baseline;
    for (const AcDbMTextRun& run : line.runs) {
      if (shows(run)) {
        colour.set(run.format.color);
        wd->geometry().formattedText(at, normal_, direction_, run.format.height, run.format.text, run.text.c_str());
      }
      at += fr.x * run.advance;
    }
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
// it within its plane; its height, width and defined height scale with it,
// and so do its columns, whether the text or its xdata hold them.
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
  if (!embedded_ && xdataRaw()) {
    resbuf* acad = xData(L"ACAD");
    const Acad::ErrorStatus es = acad && acdbScaleMTextColumnXData(acad, factor) ? setXData(acad) : Acad::eOk;
    acutRelRb(acad);
    if (es != Acad::eOk) return es;
  }
  location_.transformBy(xform);
  normal_ = n;
  direction_ = x / factor;
  rotationGiven_ = false;
  height_ *= factor;
  width_ *= factor;
  linkedColumnWidth_ *= factor;
  definedHeight_ *= factor;
  columns_.scale(factor);
  extentsWidth_ *= factor;
  extentsHeight_ *= factor;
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
