#include "db/mline_drawing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/dictionary.h"
#include "db/open.h"
#include "db/proxy.h"
#include "db/symtable.h"
#include "db/world_draw.h"

namespace {

constexpr double kHalfTurn = 3.14159265358979323846;

enum StyleFlag {
  kFill = 1,
  kJoints = 2,
  kStartLine = 16,
  kStartInnerArcs = 32,
  kStartOuterArc = 64,
  kEndLine = 256,
  kEndInnerArcs = 512,
  kEndOuterArc = 1024
};
enum MlineFlag { kClosed = 2, kNoStartCaps = 4, kNoEndCaps = 8 };

// How an element of a style is drawn: its offset, and its colour and
// linetype, the multiline's own by layer and by block (a colour index of 0
// or 256, a null linetype).
struct Element {
  double offset = 0.0;
  Adesk::UInt16 colour = 256;
  AcDbObjectId linetype;
};

struct Style {
  Adesk::Int64 flags = 0;
  Adesk::UInt16 fillColour = 256;
  std::vector<Element> elements;
};

struct Vertex {
  AcGePoint3d at;
  AcGeVector3d direction;  // of the segment that starts here
  AcGeVector3d miter;
  // Each element's parameters (groups 41): the distance along the miter to
  // the element, then the starts and ends of its pieces along the segment.
  std::vector<std::vector<double>> elements;
};

// A colour index as a file gives it; by layer for one out of range.
Adesk::UInt16 colourIndex(Adesk::Int64 value) {
  return value >= 0 && value <= 256 ? static_cast<Adesk::UInt16>(value) : 256;
}

// The linetype an element names; null for by layer, by block and a
// linetype the drawing does not hold.
AcDbObjectId linetypeNamed(const AcDbDatabase& db, std::wstring_view name) {
  const std::wstring held(name);
  const AcDbObjectId id = acdbRecordOr(AcDbObjectId(), db.linetypeTableId(), held.c_str());
  return id == db.byLayerLinetype() || id == db.byBlockLinetype() ? AcDbObjectId() : id;
}

// The multiline's style: the one it points to (group 340), else the one its
// name (group 2) finds in the drawing's ACAD_MLINESTYLE dictionary.
std::optional<Style> styleOf(const AcDbEntity& mline, const AcDbProxyGroups& groups) {
  const AcDbDatabase* db = mline.database();
  if (!db) return std::nullopt;
  AcDbObjectId id;
  for (const AcDbDxfGroup& g : groups.groups())
    if (g.code == 340) id = AcDbProxyGroups::idOf(g);
  if (id.isNull()) {
    const std::wstring name(groups.textOr(2, L""));
    id = acdbDictionaryEntry(acdbDictionaryEntry(db->namedObjectsDictionaryId(), L"ACAD_MLINESTYLE"), name.c_str());
  }
  AcDbObjectPointer<AcDbProxyObject> record(id);
  if (!record || record->originalDxfName() != L"MLINESTYLE") return std::nullopt;
  // The style's flags and fill colour come before its elements, each of
  // which starts with its offset (group 49).
  Style style;
  const AcDbProxyGroups& data = record->groups();
  for (size_t k = 0; k < data.groups().size(); ++k) {
    const AcDbDxfGroup& g = data.groups()[k];
    if (g.code == 49 && g.kind == AcDbDxfKind::kReal) style.elements.push_back({g.v[0], 0, {}});
    if (g.code == 70 && g.kind == AcDbDxfKind::kInt && style.elements.empty()) style.flags = g.i;
    if (g.code == 62 && g.kind == AcDbDxfKind::kInt)
      (style.elements.empty() ? style.fillColour : style.elements.back().colour) = colourIndex(g.i);
    if (g.code == 6 && g.kind == AcDbDxfKind::kString && !style.elements.empty())
      style.elements.back().linetype = linetypeNamed(*db, data.text(k));
  }
  return style;
}

// The vertices (group 11), each with its segment's direction (12), its
// miter (13) and its elements' parameters (74, then as many 41); the
// parameters of the fill (75, then as many 42) are not read.
std::vector<Vertex> verticesOf(const AcDbProxyGroups& groups) {
  std::vector<Vertex> vertices;
  bool inParameters = false;
  for (const AcDbDxfGroup& g : groups.groups()) {
    if (g.code == 11 && g.kind == AcDbDxfKind::kPoint) {
      vertices.push_back({AcDbProxyGroups::pointOf(g), {}, {}, {}});
      inParameters = false;
    }
    if (vertices.empty()) continue;
    Vertex& v = vertices.back();
    if (g.code == 12 && g.kind == AcDbDxfKind::kPoint) v.direction = AcDbProxyGroups::pointOf(g).asVector();
    if (g.code == 13 && g.kind == AcDbDxfKind::kPoint) v.miter = AcDbProxyGroups::pointOf(g).asVector();
    if (g.code == 74) {
      v.elements.emplace_back();
      inParameters = true;
    }
    if (g.code == 75) inParameters = false;
    if (g.code == 41 && g.kind == AcDbDxfKind::kReal && inParameters) v.elements.back().push_back(g.v[0]);
  }
  return vertices;
}

// Where an element crosses a vertex's miter; none when the multiline holds
// no parameters for it there.
std::optional<AcGePoint3d> miterPoint(const Vertex& v, size_t element) {
  if (element >= v.elements.size() || v.elements[element].empty()) return std::nullopt;
  return v.at + v.miter * v.elements[element][0];
}

class MlineDrawing {
 public:
  MlineDrawing(AcGiWorldDraw* wd, std::vector<Vertex> vertices, Style style, bool closed, const AcGeVector3d& normal)
      : wd_(wd), vertices_(std::move(vertices)), style_(std::move(style)), closed_(closed), normal_(normal) {
    for (const Vertex& v : vertices_) elementCount_ = std::max(elementCount_, v.elements.size());
    // The elements from the one of the greatest offset to the one of the least.
    order_.resize(std::min(elementCount_, style_.elements.size()));
    std::iota(order_.begin(), order_.end(), size_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return style_.elements[a].offset > style_.elements[b].offset; });
  }

  void draw(Adesk::Int64 mlineFlags) {
    if (vertices_.size() < 2) return;
    if ((style_.flags & kFill) != 0) drawFill();
    drawElements();
    if ((style_.flags & kJoints) != 0) drawJoints();
    if (closed_) return;
    if ((mlineFlags & kNoStartCaps) == 0)
      drawCaps(vertices_.front(), -directionAt(0), kStartLine, kStartOuterArc, kStartInnerArcs);
    if ((mlineFlags & kNoEndCaps) == 0)
      drawCaps(vertices_.back(), directionAt(vertices_.size() - 2), kEndLine, kEndOuterArc, kEndInnerArcs);
  }

 private:
  size_t segments() const { return closed_ ? vertices_.size() : vertices_.size() - 1; }
  const Vertex& after(size_t segment) const { return vertices_[(segment + 1) % vertices_.size()]; }

  // The way the segment runs: its direction as filed, else from its vertices.
  AcGeVector3d directionAt(size_t segment) const {
    const AcGeVector3d filed = vertices_[segment].direction;
    return filed.isZeroLength() ? after(segment).at - vertices_[segment].at : filed;
  }

  Element elementAt(size_t k) const { return k < style_.elements.size() ? style_.elements[k] : Element{}; }

  void use(const Element& element) {
    wd_->subEntityTraits().setColor(element.colour);
    wd_->subEntityTraits().setLineType(element.linetype);
  }

  void line(const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcGePoint3d ends[2] = {from, to};
    wd_->geometry().polyline(2, ends);
  }

  // Between the outermost elements, segment by segment, in the style's fill colour.
  void drawFill() {
    if (order_.size() < 2) return;
    use({0.0, style_.fillColour, {}});
    for (size_t s = 0; s < segments(); ++s) {
      const auto topFrom = miterPoint(vertices_[s], order_.front()), topTo = miterPoint(after(s), order_.front());
      const auto lowFrom = miterPoint(vertices_[s], order_.back()), lowTo = miterPoint(after(s), order_.back());
      if (!topFrom || !topTo || !lowFrom || !lowTo) continue;
      const AcGePoint3d outline[4] = {*topFrom, *topTo, *lowTo, *lowFrom};
      acgiFilledPolygon(*wd_, 4, outline);
    }
  }

  // Each element's pieces, those that meet end to end drawn as one run. A
  // segment holds pieces of the elements both its vertices hold parameters
  // for, and only those are looked at: one vertex of a damaged file may
  // hold many more than the others.
  void drawElements() {
    std::vector<std::vector<std::vector<AcGePoint3d>>> runs(elementCount_);
    for (size_t s = 0; s < segments(); ++s) {
      const size_t held = std::min(vertices_[s].elements.size(), after(s).elements.size());
      for (size_t k = 0; k < held; ++k) addPieces(s, k, runs[k]);
    }
    for (size_t k = 0; k < elementCount_; ++k) {
      std::vector<std::vector<AcGePoint3d>>& element = runs[k];
      // A closed multiline's element that runs on through its first vertex is one run.
      if (closed_ && element.size() > 1 && element.back().back() == element.front().front()) {
        element.back().insert(element.back().end(), element.front().begin() + 1, element.front().end());
        element.erase(element.begin());
      }
      use(elementAt(k));
      for (const std::vector<AcGePoint3d>& run : element)
        wd_->geometry().polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
    }
  }

  // The pieces of element k along segment s, added to its runs.
  void addPieces(size_t s, size_t k, std::vector<std::vector<AcGePoint3d>>& runs) const {
    const auto from = miterPoint(vertices_[s], k), to = miterPoint(after(s), k);
    if (!from || !to || *from == *to) return;
    const AcGeVector3d along = *to - *from;
    const double length = along.length();
    const std::vector<double>& params = vertices_[s].elements[k];
    for (size_t p = 1; p == 1 || p < params.size(); p += 2) {
      const double start = p < params.size() ? std::clamp(params[p], 0.0, length) : 0.0;
      const double end = p + 1 < params.size() ? std::clamp(params[p + 1], 0.0, length) : length;
      if (!(end > start)) continue;
      const AcGePoint3d a = start == 0.0 ? *from : *from + along * (start / length);
      const AcGePoint3d b = end == length ? *to : *from + along * (end / length);
      if (runs.empty() || runs.back().back() != a) runs.push_back({a});
      runs.back().push_back(b);
    }
  }

  // Across the outermost elements at each vertex where two segments meet.
  void drawJoints() {
    if (order_.size() < 2) return;
    use({});
    const size_t first = closed_ ? 0 : 1, last = closed_ ? vertices_.size() : vertices_.size() - 1;
    for (size_t v = first; v < last; ++v) {
      const auto top = miterPoint(vertices_[v], order_.front()), low = miterPoint(vertices_[v], order_.back());
      if (top && low) line(*top, *low);
    }
  }

  // An end's caps: the line across its outermost elements, the arc joining
  // them, and the arcs joining the elements within them pair by pair from
  // outside in, each bulging `outward`.
  void drawCaps(const Vertex& end, const AcGeVector3d& outward, int lineFlag, int outerFlag, int innerFlag) {
    if (order_.size() < 2) return;
    const auto top = miterPoint(end, order_.front()), low = miterPoint(end, order_.back());
    if ((style_.flags & lineFlag) != 0 && top && low) {
      use({});
      line(*top, *low);
    }
    for (size_t a = 0, b = order_.size() - 1; a < b; ++a, --b) {
      if ((style_.flags & (a == 0 ? outerFlag : innerFlag)) == 0) continue;
      const auto from = miterPoint(end, order_[a]), to = miterPoint(end, order_[b]);
      if (from && to) arc(*from, *to, outward, elementAt(order_[a]), elementAt(order_[b]));
    }
  }

  // A half circle from one element to another round the midpoint between
  // them, bulging `outward`, its first half in the one's colour and
  // linetype and its second in the other's.
  void arc(const AcGePoint3d& from, const AcGePoint3d& to, const AcGeVector3d& outward, const Element& one,
           const Element& other) {
    const AcGePoint3d centre = from + (to - from) / 2.0;
    const AcGeVector3d start = from - centre;
    const double radius = start.length();
    if (!(radius > 0.0)) return;
    const double sweep = normal_.crossProduct(start).dotProduct(outward) < 0.0 ? -kHalfTurn : kHalfTurn;
    if (one.colour == other.colour && one.linetype == other.linetype) {
      use(one);
      wd_->geometry().circularArc(centre, radius, normal_, start, sweep);
      return;
    }
    use(one);
    wd_->geometry().circularArc(centre, radius, normal_, start, sweep / 2.0);
    use(other);
    AcGeVector3d middle = start;
    wd_->geometry().circularArc(centre, radius, normal_, middle.rotateBy(sweep / 2.0, normal_), sweep / 2.0);
  }

  AcGiWorldDraw* wd_;
  std::vector<Vertex> vertices_;
  Style style_;
  bool closed_;
  AcGeVector3d normal_;
  size_t elementCount_ = 0;
  std::vector<size_t> order_;
};

}  // namespace

void acdbDrawMline(const AcDbEntity& mline, const AcDbProxyGroups& groups, AcGiWorldDraw* wd) {
  const Adesk::Int64 flags = groups.integerOr(71, 0);
  AcGeVector3d normal = groups.pointOr(210, AcGePoint3d(0, 0, 1)).asVector();
  normal = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  MlineDrawing(wd, verticesOf(groups), styleOf(mline, groups).value_or(Style{}), (flags & kClosed) != 0, normal)
      .draw(flags);
  wd->subEntityTraits().setLineType(AcDbObjectId());
}
