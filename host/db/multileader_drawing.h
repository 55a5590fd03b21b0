#pragma once
// A multileader (MULTILEADER, kept as its file's groups) draws, as its
// context data places them: each leader line through its vertices to its
// leader's last point, straight or fitted as a spline (group 170), with a
// closed filled arrowhead at its first vertex; each leader's dogleg, when
// doglegs are on; and its content, the text (laid out as a paragraph text
// is), framed when its text frame is on (group 292) the landing gap away
// from the text's box, or the block placed as a reference. A leader type of
// 0 hides the lines, arrowheads and doglegs.
class AcDbEntity;
class AcDbProxyGroups;
class AcGiWorldDraw;

void acdbDrawMultiLeader(const AcDbEntity& multiLeader, const AcDbProxyGroups& groups, AcGiWorldDraw* wd);
