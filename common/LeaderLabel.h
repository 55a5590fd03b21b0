#pragma once
// Labels on a leader: a text above the last leg of a three-point leader from the labelled point through a bend,
// its direction dragged from the bend and snapped to horizontal or vertical. The fill labels, the area labels
// and the measured-area labels all ask and place their leaders this way.
#include <optional>

#include "db/color.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

// Asks a point (UCS) with the keywords "Point Line": a pick, a point by reference to a point (P) or to a line
// (L), with a rubber band from `from` when given. False on a cancel, Enter or a failed reference input.
bool AskLabelPoint(const wchar_t* prompt, const AcGePoint3d* from, AcGePoint3d& point);
// The labelled point and the bend (UCS) with the label prompts "\n指定标注点[参照点<P>/参照线<L>]:" and
// "\n标注起点[参照点<P>/参照线<L>]:"; false when either is abandoned.
bool AskLeaderStart(AcGePoint3d& start, AcGePoint3d& bend);

// A leader's three points.
struct LeaderPoints {
  AcGePoint3d start, bend, end;
};
// Drags the text direction from the bend (prompt "\n文字方向点:"; the last sampled direction holds even when
// the drag is cancelled) and ends the leader a text width beyond the bend; the points taken from the UCS to the
// world.
LeaderPoints DragLeaderEnd(const AcGePoint3d& start, const AcGePoint3d& bend, double height, double gap,
                           double width);

// Where a label text stands and how it turns, from the bend point B and end point E of its line: a line pointing
// left (between a quarter and three quarters of a turn, exclusive) is written from E towards B, so that it reads
// upright; the text sits `gap` above the line. Pure.
struct LabelTextPlace {
  AcGePoint3d position;
  double rotation = 0;
};
LabelTextPlace PlaceLabelText(const AcGePoint3d& bend, const AcGePoint3d& end, double gap);
// The x-y angle from one point to another, 0 to 2π.
double PlanAngle(const AcGePoint3d& from, const AcGePoint3d& to);
// The unit vector from one point to another in x and y, turned a quarter turn (1.5707963) to the left.
AcGeVector3d LeftNormal(const AcGePoint3d& from, const AcGePoint3d& to);

// Where the raised "2" after a label text of height H stands: where the text as written ends (`textEnd`, the lower
// right corner of its box), its foot 0.85 H above the label's line, the text standing `gap` above that line and
// reading along `rotation`. Not at the line's end: the line is measured at a wider width factor than the text is
// written with and runs on beyond it. Pure.
AcGePoint3d RaisedTwoPosition(const AcGePoint3d& textEnd, double rotation, double height, double gap);

// How a label is written: the leader's colour (none: as a new entity has it) and constant width, the texts'
// colour, the key of the group that gathers the label (none when null) and whether a raised "2"
// (half the height) follows the text.
struct LeaderLabelLook {
  std::optional<AcCmColor> leaderColor;
  double leaderWidth = 0.0;
  AcCmColor textColor = AcCmColor::fromIndex(7);
  const wchar_t* group = nullptr;
  bool raisedTwo = false;
};
// Writes the leader (world points) and the text (left-bottom, width factor 0.7, in the style) `height` / 6 above
// its last leg, reading upright, on the current layer. The leader's id (null when it could not be made).
AcDbObjectId WriteLeaderLabel(const LeaderPoints& leader, const CString& text, double height, AcDbObjectId style,
                              const LeaderLabelLook& look);

// The width of one line of text in the style at the height (width factor 0.85); 10 when it cannot be measured.
void GetTextWidth(CString text, double height, AcDbObjectId textStyle, double& width);
