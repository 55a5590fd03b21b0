#include "gi/picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "db/textmetric.h"
#include "ge/box_clip.h"
#include "ge/int_within.h"
#include "gi/picture_clip.h"
#include "gi/picture_dashes.h"
#include "gi/point_figure.h"
#include "rx/text_codec.h"

namespace gi {

namespace {

// A number to three places, or, when that takes more than the buffer holds
// (from about 1E+27: a text's width factor in a damaged drawing), in
// exponent form with as many digits as tell it apart, so that no number is
// written cut short.
std::string number(double v) {
  char buf[32];
  if (std::snprintf(buf, sizeof buf, "%.3f", v) < static_cast<int>(sizeof buf)) return buf;
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Whether XML 1.0 can hold the character: not the control characters but
// tab, line feed and carriage return, nor the halves of surrogate pairs, nor
// U+FFFE and U+FFFF, which no reader takes even written as references.
bool xmlCanHold(wchar_t c) {
  const auto u = static_cast<char32_t>(c);
  return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
         (u >= 0x10000 && u <= 0x10FFFF);
}

// A text as the content of an element: what XML cannot hold (a drawing's
// text may hold any control character) left out, a tab written as a blank,
// which the picture draws in the room the metric gives it, as it draws every
// blank (the document preserves its white space), and its markup escaped.
std::string escapeXml(const std::wstring& text) {
  std::wstring held;
  for (wchar_t c : text)
    if (xmlCanHold(c)) held += c == L'\t' ? L' ' : c;
  std::string out;
  for (char c : korvelToUtf8(held)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A text's direction and the way up through its characters, seen from above,
// and the way its upright strokes stand as it slants them: a unit up and
// the slant's tangent forward.
AcGeVector2d textAlong(const PictureShape& s) { return {std::cos(s.rotation), std::sin(s.rotation)}; }
AcGeVector2d textUp(const PictureShape& s) {
  return s.mirrored ? -textAlong(s).perpVector() : textAlong(s).perpVector();
}
AcGeVector2d textLean(const PictureShape& s) {
  return s.oblique == 0.0 ? textUp(s) : textUp(s) + textAlong(s) * std::tan(s.oblique);
}

// The lines over, under and through a text, in hundredths of its height up
// from its baseline, and how heavy they are drawn; a text's box reaches to
// the outer edges of those over and under it.
constexpr double kOverline = 115.0;
constexpr double kUnderline = -15.0;
constexpr double kStrikethrough = 50.0;
constexpr double kTextLineWeight = 8.0;

// The box of a text's four corners, for the picture's extents.
AcGeExtents2d textBox(const PictureShape& s) {
  AcGeExtents2d box;
  for (const AcGePoint2d& corner : textCorners(s)) box.addPoint(corner);
  return box;
}

// The faces "monospace" draws in: DejaVu Sans Mono, whose capitals and digits
// stand 0.729 of its size and whose characters advance 0.602 of it, and for
// CJK characters WenQuanYi Micro Hei, whose ideographs reach from 0.11 of its
// size below the baseline to 0.83 above it and advance its whole size.
constexpr double kCapitalHeight = 0.729;
constexpr double kAdvance = 0.602;
constexpr double kIdeographFoot = 0.11;
constexpr double kIdeographReach = kIdeographFoot + 0.83;
// A text is drawn in units of a hundredth of its height: the one face at the
// size whose capitals stand 100, the other at the size whose ideographs do,
// lifted by their foot; along the text, each face's advance narrowed to the
// metric's, 60 of those units for the one and 100 for the other.
constexpr double kLatinSize = 100 / kCapitalHeight;
constexpr double kIdeographSize = 100 / kIdeographReach;
constexpr double kIdeographLift = kIdeographFoot * kIdeographSize;
constexpr double kLatinNarrow = 60 / (kAdvance * kLatinSize);
constexpr double kIdeographNarrow = 100 / kIdeographSize;
// In a text of both faces, narrowed as the one is, a CJK character's place
// is wider than its advance by this, half of it before the character and
// half after it.
constexpr double kIdeographGap = 100 / kLatinNarrow - kIdeographSize;

// What every text is drawn with, and a text of CJK characters only (class
// "c") and a run of them in another text (class "r").
const std::string& textStyle() {
  static const std::string style = "<style>text{font-family:monospace;font-size:" + number(kLatinSize) +
                                   "px}.c,.r{font-size:" + number(kIdeographSize) + "px}.r{baseline-shift:" +
                                   number(kIdeographLift) + "px;letter-spacing:" + number(kIdeographGap) +
                                   "px}</style>\n";
  return style;
}

// A number of a transform, to six significant digits whatever its size.
std::string coefficient(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v + 0.0);  // adding 0 writes no -0
  return buf;
}

// Whether the picture draws a character of a text as a blank (see escapeXml).
bool shownAsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// A text as CAD programs draw it: its capitals and digits as tall as its
// height, its CJK characters standing on its baseline no taller, and each
// character as wide as the drawing's text metric lays it out (0.6 of the
// height, or the whole height for a CJK or full-width one, times the width
// factor), so that what the modules laid out by that metric (table cells,
// labels side by side, a raised "2") shows as laid out: the metric's
// advances are a monospaced face's (a proportional one draws texts shorter
// than laid out). The element's transform turns the characters to the
// text's direction, up or, mirrored, down from it, leaning forward as they
// are slanted, and narrows their advance to the metric's. A text of CJK
// characters only (and blanks) is drawn in their proportions; in any other
// they are narrowed as the others are, each centred in its place. Tracking
// spaces the characters apart (letter spacing), each run of one kind placed
// where its places begin; lines over, under and through the text are drawn
// through the same transform, as long as its places. Every blank keeps its
// room. `x` and `y` are the start of the baseline on the picture, of `scale`
// pixels a drawing unit.
void addText(std::string& svg, const PictureShape& s, const std::string& x, const std::string& y, double scale) {
  const auto wide = [](wchar_t c) { return acdbIsFullWidth(static_cast<char32_t>(c)); };
  // Blanks show nothing, and the one face advances them as the metric does at either size.
  const auto wideOrBlank = [&wide](wchar_t c) { return shownAsBlank(c) || wide(c); };
  const bool ideographs = std::all_of(s.text.begin(), s.text.end(), wideOrBlank);
  const double unit = s.height * scale / 100;
  // Hundredths of the height along the text that a unit of the face's size stands for, at width factor 1.
  const double face = ideographs ? kIdeographNarrow : kLatinNarrow;
  const AcGeVector2d along = textAlong(s) * (unit * face * s.widthFactor), down = -textLean(s) * unit;
  // Too small or too wide for the numbers the picture writes, it shows nothing.
  if (!(unit > 0.0) || !std::isfinite(along.x) || !std::isfinite(along.y) || !std::isfinite(down.x) ||
      !std::isfinite(down.y))
    return;
  // The picture's y axis points down.
  const std::string place = "matrix(" + coefficient(along.x) + " " + coefficient(-along.y) + " " +
                            coefficient(down.x) + " " + coefficient(-down.y) + " " + x + " " + y + ")";
  const bool lined = s.overline || s.underline || s.strikethrough;
  svg += lined ? "<g transform=\"" + place + "\"><text" : "<text transform=\"" + place + "\"";
  svg += " fill=\"" + s.rgb + "\"";
  static const std::string lifted = " class=\"c\" y=\"" + number(-kIdeographLift) + "\"";
  if (ideographs) svg += lifted;
  // The room tracking adds after each character, in units of the face's size: a CJK character's place is the
  // height, any other's 0.6 of it.
  const bool tracked = s.tracking != 1.0;
  const auto spacing = [&](bool ideograph) { return (s.tracking - 1.0) * (ideograph ? 100.0 : 60.0) / face; };
  if (tracked) svg += " letter-spacing=\"" + number(spacing(ideographs)) + "\"";
  svg += ">";
  const bool mixed = !ideographs && std::any_of(s.text.begin(), s.text.end(), wide);
  const bool spacedBlanks = ideographs && tracked && std::any_of(s.text.begin(), s.text.end(), wide) &&
                            !std::all_of(s.text.begin(), s.text.end(), wide);
  if (!mixed && !spacedBlanks) {
    svg += escapeXml(s.text);
  } else {
    // Each run placed where the metric lays it (a renderer's own advance from one run of another size to the next
    // may not be the metric's); one of the other kind than the text's spaced as its kind is.
    double at = 0.0;
    for (size_t start = 0, end = 0; start < s.text.size(); start = end) {
      const bool ideograph = wide(s.text[start]);
      while (end < s.text.size() && wide(s.text[end]) == ideograph) ++end;
      const std::wstring run = s.text.substr(start, end - start);
      const bool own = start > 0 || ideograph != ideographs;
      if (own) {
        const bool narrowed = ideograph && !ideographs;
        svg += "<tspan x=\"" + number(narrowed ? at + kIdeographGap / 2 : at) + "\"";
        if (narrowed) svg += " class=\"r\"";
        if (tracked && ideograph != ideographs)
          svg += " style=\"letter-spacing:" + number(spacing(ideograph) + (narrowed ? kIdeographGap : 0.0)) + "px\"";
        svg += ">";
      }
      svg += escapeXml(run);
      if (own) svg += "</tspan>";
      at += acdbTextWidth(run, 100.0) * s.tracking / face;
    }
  }
  svg += "</text>";
  if (lined) {
    const std::string to = " H" + number(acdbTextWidth(s.text, 100.0) * s.tracking / face);
    svg += "<path fill=\"none\" stroke=\"" + s.rgb + "\" stroke-width=\"" + number(kTextLineWeight) + "\" d=\"";
    if (s.overline) svg += "M0," + number(-kOverline) + to;
    if (s.underline) svg += "M0," + number(-kUnderline) + to;
    if (s.strikethrough) svg += "M0," + number(-kStrikethrough) + to;
    svg += "\"/></g>";
  }
  svg += "\n";
}

// How wide a stroke is drawn on a picture of `scale` pixels per drawing unit: a pen's width on the picture, not a
// width in drawing units, so that a line stays thin beside the texts however large the drawing's numbers are.
double strokeWidth(const PictureShape& s, double scale) {
  const double pen = kHairlinePixels * std::max(1.0, s.lineWeight / kHairlineWeight);
  return std::max(s.width * scale, pen);
}

// The most strokes one path element draws. A hatch of a million strokes
// drawn by one element holds tens of megabytes in one attribute, which XML
// readers of SVG (libxml2's, librsvg's) refuse; in elements of a thousand
// strokes it is read, and is still far from an element for each stroke.
constexpr size_t kStrokesInAPath = 1000;

bool isFinite(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool unbounded(const PictureShape& s) {
  return s.kind == PictureShape::Kind::kRay || s.kind == PictureShape::Kind::kXline;
}

// Halves of a span, which are exact and never overflow: shapes near -1e308
// and +1e308 lie further apart than the largest number.
double half(double from, double to) { return to / 2 - from / 2; }

// The most chords an arc is drawn in, whatever it asks.
constexpr int kMostArcChords = 1 << 16;

// Whether every number the shape is drawn with is finite. A damaged drawing
// can make one overflow (a curve a 1e308 long, a text 1e308 high whose box
// is wider than the largest number); such a shape has no place on the
// picture, and drawn it would spoil the picture's bounds and with them every
// other shape.
bool drawable(const PictureShape& s) {
  return allFinite(s.points) && std::all_of(s.islands.begin(), s.islands.end(), allFinite) &&
         std::isfinite(s.width) && std::isfinite(s.height) && std::isfinite(s.rotation) &&
         std::isfinite(s.widthFactor) && std::isfinite(s.oblique) && std::isfinite(s.tracking);
}

}  // namespace

bool allFinite(const std::vector<AcGePoint2d>& points) { return std::all_of(points.begin(), points.end(), isFinite); }

double textLength(const PictureShape& s) { return acdbTextWidth(s.text, s.height, s.widthFactor) * s.tracking; }

int arcChords(double radius, double sweep, double deviation) {
  double step = M_PI / 2;
  if (radius > deviation) step = std::min(step, 2.0 * std::acos(1.0 - deviation / radius));
  return korvel::integerWithin(std::ceil(std::fabs(sweep) / step), 2, kMostArcChords);
}

double Picture::chordDeviation(const std::vector<AcGePoint2d>& through) const {
  if (scale_.pixelsPerUnit > 0.0) return kChordPixels / scale_.pixelsPerUnit;
  AcGeExtents2d framed = extents_, own;
  for (const AcGePoint2d& p : through) {
    if (!isFinite(p)) continue;
    own.addPoint(p);
    const auto showsIt = [&p](const PictureClip& clip) { return clipShows(clip, p); };
    if (std::all_of(clips_.begin(), clips_.end(), showsIt)) framed.addPoint(p);
  }
  const auto side = [](const AcGeExtents2d& box) {
    return std::max(half(box.minPoint().x, box.maxPoint().x), half(box.minPoint().y, box.maxPoint().y)) * 2;
  };
  if (!framed.isValid() || !(side(framed) > 0.0)) framed = own;
  if (!framed.isValid() || !(side(framed) > 0.0)) return INFINITY;
  return kChordPixels * side(framed) / scale_.pixels;
}

std::array<AcGePoint2d, 4> textCorners(const PictureShape& s) {
  const AcGeVector2d along = textAlong(s) * textLength(s), lean = textLean(s);
  const double halfLine = kTextLineWeight / 2;
  const AcGePoint2d foot = s.points.front() + lean * (s.underline ? (kUnderline - halfLine) / 100 * s.height : 0.0);
  const AcGePoint2d top = s.points.front() + lean * (s.overline ? (kOverline + halfLine) / 100 : 1.0) * s.height;
  return {foot, foot + along, top + along, top};
}

void Picture::add(PictureShape shape) {
  if (clips_.empty() || !drawable(shape)) return keep(std::move(shape));
  std::vector<PictureShape> shown{std::move(shape)};
  for (const PictureClip& clip : clips_) {
    std::vector<PictureShape> within;
    for (PictureShape& piece : shown)
      for (PictureShape& part : clippedShape(std::move(piece), clip)) within.push_back(std::move(part));
    shown = std::move(within);
  }
  for (PictureShape& piece : shown) keep(std::move(piece));
}

void Picture::frameBy(std::vector<std::vector<AcGePoint2d>> outlines) {
  if (!std::all_of(outlines.begin(), outlines.end(), allFinite)) return;
  for (const PictureClip& clip : clips_) outlines = clippedOutlines(outlines, clip);
  for (const auto& outline : outlines)
    for (const AcGePoint2d& p : outline) extents_.addPoint(p);
}

void Picture::keep(PictureShape shape) {
  if (shape.points.empty() || !drawable(shape)) return;
  if (unbounded(shape)) {
    // A line that does not move has no direction to run in.
    if (shape.points.size() != 2 || (shape.points[0].x == shape.points[1].x && shape.points[0].y == shape.points[1].y))
      return;
    unboundedStarts_.addPoint(shape.points[0]);
  } else if (shape.kind == PictureShape::Kind::kText) {
    const AcGeExtents2d box = textBox(shape);
    if (!isFinite(box.minPoint()) || !isFinite(box.maxPoint())) return;
    extents_.addExt(box);
  } else if (shape.kind == PictureShape::Kind::kPoint) {
    // The point frames the picture, not its figure, which may be sized by the picture.
    extents_.addPoint(shape.points.front());
  } else {
    for (const AcGePoint2d& p : shape.points) extents_.addPoint(p);
    for (const auto& island : shape.islands)
      for (const AcGePoint2d& p : island) extents_.addPoint(p);
  }
  shapes_.push_back(std::move(shape));
}

std::string Picture::toSvg() const {
  const double pixels = scale_.pixels;
  const AcGeExtents2d ext = extents_.isValid()          ? extents_
                            : unboundedStarts_.isValid() ? unboundedStarts_
                                                         : AcGeExtents2d({0, 0}, {1, 1});
  // Distances on the picture are taken as halves (see half).
  double w = std::max(half(ext.minPoint().x, ext.maxPoint().x), 1e-9 / 2);
  double h = std::max(half(ext.minPoint().y, ext.maxPoint().y), 1e-9 / 2);
  double scale = pixels / 2 / std::max(w, h);
  const double margin = 16.0;
  double width = w * scale * 2 + 2 * margin, height = h * scale * 2 + 2 * margin;
  // A pen wider than the picture's two sides covers it wherever it runs.
  auto pen = [&](double pixelsWide) { return number(std::min(pixelsWide, width + height)); };
  auto px = [&](double x) { return half(ext.minPoint().x, x) * scale * 2 + margin; };
  auto py = [&](double y) { return half(y, ext.maxPoint().y) * scale * 2 + margin; };
  auto sx = [&](double x) { return number(px(x)); };
  auto sy = [&](double y) { return number(py(y)); };
  auto outlinePath = [&](const std::vector<AcGePoint2d>& pts) {
    std::string out;
    for (size_t i = 0; i < pts.size(); ++i) out += (i == 0 ? "M" : "L") + sx(pts[i].x) + "," + sy(pts[i].y) + " ";
    return out + "Z ";
  };
  // A dash or a dot: a dot as a move and a line back to where it is.
  auto piecePath = [&](const std::vector<AcGePoint2d>& pts) {
    std::string out = "M" + sx(pts.front().x) + "," + sy(pts.front().y) + " ";
    if (pts.size() == 1) return out + "l0,0 ";
    for (size_t i = 1; i < pts.size(); ++i) out += "L" + sx(pts[i].x) + "," + sy(pts[i].y) + " ";
    return out;
  };
  // Pieces drawn with one pen, in path elements of kStrokesInAPath pieces each.
  auto paths = [&](const std::string& element, size_t count, const auto& piece) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
      if (i % kStrokesInAPath == 0) out += element;
      out += piece(i);
      if ((i + 1) % kStrokesInAPath == 0 || i + 1 == count) out += "\"/>\n";
    }
    return out;
  };
  auto pointList = [&](const std::vector<AcGePoint2d>& pts) {
    std::string out;
    for (const AcGePoint2d& p : pts) out += sx(p.x) + "," + sy(p.y) + " ";
    return out;
  };
  auto polyline = [&](const PictureShape& s, const std::vector<AcGePoint2d>& pts) {
    return "<polyline fill=\"none\" stroke=\"" + s.rgb + "\" stroke-width=\"" + pen(strokeWidth(s, scale)) +
           "\" stroke-linejoin=\"round\" points=\"" + pointList(pts) + "\"/>\n";
  };
  // The picture's frame, its margin included, in drawing units: what of a
  // ray or an unbounded line it shows.
  const korvel::Box2d frame{ext.minPoint().x - margin / scale, ext.maxPoint().y + margin / scale - height / scale,
                            ext.minPoint().x - margin / scale + width / scale, ext.maxPoint().y + margin / scale};

  // White space is preserved: a text's blanks keep their room, leading, repeated or after a run of CJK characters.
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                    "xml:space=\"preserve\" width=\"" +
                    number(width) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) + " " +
                    number(height) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"" + kBackgroundRgb + "\"/>\n";
  const auto isText = [](const PictureShape& s) { return s.kind == PictureShape::Kind::kText; };
  if (std::any_of(shapes_.begin(), shapes_.end(), isText)) svg += textStyle();
  const PictureDashes dashes(shapes_, scale);
  for (const PictureShape& s : shapes_) {
    // A shape seen through is drawn as one group of its elements, so that where its own strokes or dashes meet it
    // is no less transparent.
    const bool seenThrough = s.opacity < 1.0;
    if (seenThrough) svg += "<g opacity=\"" + number(std::max<double>(s.opacity, 0.0)) + "\">\n";
    switch (s.kind) {
      case PictureShape::Kind::kStroke: {
        // A stroke that does not move (a point entity) shows as a dot the width of the pen.
        const auto still = [&](const AcGePoint2d& p) { return p == s.points.front(); };
        if (std::all_of(s.points.begin(), s.points.end(), still)) {
          svg += "<circle cx=\"" + sx(s.points.front().x) + "\" cy=\"" + sy(s.points.front().y) + "\" r=\"" +
                 pen(std::max(s.width * scale, 1.0)) + "\" fill=\"" + s.rgb + "\" stroke=\"none\"/>\n";
          break;
        }
        if (!dashes.dashed(s)) {
          svg += polyline(s, s.points);
          break;
        }
        // The stroke's dashes, then its dots, in path elements of kStrokesInAPath pieces each. A polyline's own
        // width ends its dashes square across, as it is drawn. A dot is a piece that does not move, which a round
        // cap draws as a dot the pen's width, and at least a pixel wide: a hairline's is too small to show.
        const auto element = [&](double wide, const char* cap) {
          return "<path fill=\"none\" stroke=\"" + s.rgb + "\" stroke-width=\"" + pen(wide) +
                 "\" stroke-linejoin=\"round\" stroke-linecap=\"" + cap + "\" d=\"";
        };
        auto pieces = dashes.pieces(s);
        const auto moves = [](const std::vector<AcGePoint2d>& piece) { return piece.size() > 1; };
        const auto dots = std::stable_partition(pieces.begin(), pieces.end(), moves);
        const auto dashPieces = static_cast<size_t>(dots - pieces.begin());
        svg += paths(element(strokeWidth(s, scale), s.width > 0.0 ? "butt" : "round"), dashPieces,
                     [&](size_t i) { return piecePath(pieces[i]); });
        svg += paths(element(std::max(strokeWidth(s, scale), 1.0), "round"), pieces.size() - dashPieces,
                     [&](size_t i) { return piecePath(pieces[dashPieces + i]); });
        break;
      }
      case PictureShape::Kind::kRay:
      case PictureShape::Kind::kXline: {
        const AcGeVector2d along = s.points[1] - s.points[0];
        double t0 = s.kind == PictureShape::Kind::kXline ? -INFINITY : 0.0, t1 = INFINITY;
        if (!korvel::clipToBox(s.points[0], along, frame, t0, t1)) break;
        const std::vector<AcGePoint2d> across = {s.points[0] + along * t0, s.points[0] + along * t1};
        if (allFinite(across)) svg += polyline(s, across);
        break;
      }
      case PictureShape::Kind::kStrokes: {
        const std::string element =
            "<path fill=\"none\" stroke=\"" + s.rgb + "\" stroke-width=\"" + pen(strokeWidth(s, scale)) + "\" d=\"";
        const auto stroke = [&](size_t i) {
          const AcGePoint2d &a = s.points[2 * i], &b = s.points[2 * i + 1];
          return "M" + sx(a.x) + "," + sy(a.y) + " L" + sx(b.x) + "," + sy(b.y) + " ";
        };
        svg += paths(element, s.points.size() / 2, stroke);
        break;
      }
      case PictureShape::Kind::kFill: {
        const std::string rgb = s.background ? kBackgroundRgb : s.rgb;
        if (s.islands.empty()) {
          svg += "<polygon fill=\"" + rgb + "\" stroke=\"none\" points=\"" + pointList(s.points) + "\"/>\n";
          break;
        }
        svg += "<path fill=\"" + rgb + "\" fill-rule=\"evenodd\" stroke=\"none\" d=\"" + outlinePath(s.points);
        for (const auto& island : s.islands) svg += outlinePath(island);
        svg += "\"/>\n";
        break;
      }
      case PictureShape::Kind::kText:
        addText(svg, s, sx(s.points.front().x), sy(s.points.front().y), scale);
        break;
      case PictureShape::Kind::kPoint: {
        const PointFigure figure = pointFigure(s, pointStyle_, height / scale, kChordPixels / scale, frame);
        if (figure.dot)
          svg += "<rect x=\"" + number(std::floor(px(s.points.front().x))) + "\" y=\"" +
                 number(std::floor(py(s.points.front().y))) + "\" width=\"1\" height=\"1\" fill=\"" + s.rgb + "\"/>\n";
        const std::string element = "<path fill=\"none\" stroke=\"" + s.rgb + "\" stroke-width=\"" +
                                    pen(strokeWidth(s, scale)) + "\" stroke-linejoin=\"round\" d=\"";
        svg += paths(element, figure.strokes.size(), [&](size_t i) { return piecePath(figure.strokes[i]); });
        break;
      }
    }
    if (seenThrough) svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace gi
