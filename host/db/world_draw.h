#pragma once
// The world-draw interface: how an entity describes its picture. An entity's
// subWorldDraw sets traits (colour, fill, line weight) and then hands
// primitives to the geometry; whoever draws (the SVG picture, a preview)
// implements these interfaces.
#include "db/color.h"
#include "db/dbenums.h"
#include "db/objectid.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

class AcDbEntity;
class AcGeCurve3d;

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };
enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector, kAcGiArcChord };
enum AcGiRegenType { kAcGiStandardDisplay = 2, kAcGiHideOrShadeCommand, kAcGiRenderCommand, kAcGiForExplode, kAcGiSaveWorldDrawForProxy };

class AcGiSubEntityTraits {
 public:
  virtual ~AcGiSubEntityTraits() = default;
  virtual void setColor(Adesk::UInt16 colorIndex) = 0;
  virtual void setTrueColor(const AcCmColor& color) = 0;
  virtual void setFillType(AcGiFillType type) = 0;
  virtual void setLineWeight(AcDb::LineWeight weight) = 0;
  virtual void setLayer(AcDbObjectId layerId) = 0;
  // The linetype the primitives that follow are drawn in (the element of a
  // multiline that names its own): a linetype record, or null for the
  // entity's own. A drawer that draws no linetypes ignores it.
  virtual void setLineType(AcDbObjectId) {}
  virtual Adesk::UInt16 color() const = 0;
  virtual AcCmColor trueColor() const = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual AcDb::LineWeight lineWeight() const = 0;
};

// How the characters of a line of text are drawn besides where and how tall:
// their advance as a factor of the text metric's, their slant from upright
// (radians, positive leaning forward along the text), a factor on the
// spacing from one character to the next (each character's place its
// advance times it), and lines over, under and through them.
struct AcGiTextFormat {
  double widthFactor = 1.0;
  double oblique = 0.0;
  double tracking = 1.0;
  bool overline = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const AcGiTextFormat&) const = default;
};

// The steepest slant from upright a text's characters take, either way: CAD
// programs take none steeper, and a drawer draws a steeper one at it (near a
// right angle the characters would lean across any picture).
constexpr double kAcGiSteepestOblique = 85.0 * AcGe::kPi / 180.0;

class AcGiWorldGeometry {
 public:
  virtual ~AcGiWorldGeometry() = default;
  // An open run of straight segments through the points.
  virtual bool polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* normal = nullptr,
                        Adesk::IntPtr subEntityMarker = -1) = 0;
  // A closed outline, filled when the fill type says so.
  virtual bool polygon(Adesk::UInt32 count, const AcGePoint3d* points) = 0;
  // A closed outline filled in the drawer's background colour, hiding what
  // was drawn under it before (a wipeout). A drawer without a background of
  // its own draws it as polygon does.
  virtual bool backgroundPolygon(Adesk::UInt32 count, const AcGePoint3d* points) { return polygon(count, points); }
  virtual bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
  // The arc from startVector through sweepAngle counter-clockwise about normal.
  virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                           const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType = kAcGiArcSimple) = 0;
  // A run of segments whose vertices carry bulges and widths (a polyline's
  // outline): bulges[i], startWidths[i] and endWidths[i] belong to the
  // segment that starts at points[i], which runs from the one width to the
  // other. Without end widths each segment ends as wide as it starts;
  // without start widths none has a width.
  virtual bool bulgePolyline(Adesk::UInt32 count, const AcGePoint3d* points, const double* bulges,
                             const double* startWidths, const double* endWidths, bool closed) = 0;
  // A line of text from `position` along `direction`, its characters
  // standing up along normal x direction: read as written from the side the
  // normal points to, a mirror image from the other.
  virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    double height, double widthFactor, double obliqueAngle, const ACHAR* text) = 0;
  // A line of text as text() draws it, in the format given. A drawer that
  // draws no tracking and no lines draws it as text() does.
  virtual bool formattedText(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                             double height, const AcGiTextFormat& format, const ACHAR* text) {
    return this->text(position, normal, direction, height, format.widthFactor, format.oblique, text);
  }
  // xline: the unbounded line through the two points; ray: the half-line
  // from the first point through the second. A drawer shows what of them
  // lies in its frame; one that shows no unbounded lines draws nothing
  // (false).
  virtual bool xline(const AcGePoint3d&, const AcGePoint3d&) { return false; }
  virtual bool ray(const AcGePoint3d&, const AcGePoint3d&) { return false; }
  // A bounded curve, in chords that the drawer chooses for where it shows
  // the curve. A drawer that does not choose them refuses (false), and the
  // caller draws the curve in chords within deviation().
  virtual bool curve(const AcGeCurve3d&) { return false; }
  // A point entity at `position`, its figure in the plane of `normal` with
  // its X axis turned by `rotation` from that plane's: a drawer that shows
  // points as its drawing's point style says (PDMODE and PDSIZE) draws that
  // figure. One that does not refuses (false), and the caller draws a dot, a
  // polyline through the position twice.
  virtual bool point(const AcGePoint3d&, const AcGeVector3d&, double) { return false; }
  // The primitives that follow are drawn through `xform`, after the
  // transforms pushed before it, until it is popped: an entity of a block
  // draws in its block's coordinates, and the drawer places each point
  // where the reference shows it, whatever the reference's scale (a circle
  // under an uneven one comes out as the ellipse it shows). A drawer that
  // keeps no transform refuses (false), and the caller draws placed copies.
  virtual bool pushModelTransform(const AcGeMatrix3d&) { return false; }
  // Back to the transforms in force before the last push; false when none
  // was pushed.
  virtual bool popModelTransform() { return false; }
  // Another entity drawn as part of the one drawing, under the transform in
  // force, as the drawer draws such an entity of its own (the block reference
  // that shows a dimension's block, walked piece by piece, each in its own
  // look). A drawer that does not refuses (false), and the caller has the
  // entity draw itself.
  virtual bool draw(AcDbEntity&) { return false; }
};

class AcGiWorldDraw {
 public:
  virtual ~AcGiWorldDraw() = default;
  virtual AcGiWorldGeometry& geometry() = 0;
  virtual AcGiSubEntityTraits& subEntityTraits() = 0;
  virtual AcGiRegenType regenType() const { return kAcGiStandardDisplay; }
  virtual bool regenAbort() const { return false; }
  virtual bool isDragging() const { return false; }
  // The chord deviation a drawer asks curved primitives to keep within.
  virtual double deviation() const { return 0.0; }
};

// A filled outline whatever fill type is in force, which stays as it was.
inline bool acgiFilledPolygon(AcGiWorldDraw& wd, Adesk::UInt32 count, const AcGePoint3d* points) {
  AcGiSubEntityTraits& traits = wd.subEntityTraits();
  const AcGiFillType before = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  const bool drawn = wd.geometry().polygon(count, points);
  traits.setFillType(before);
  return drawn;
}
