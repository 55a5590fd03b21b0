/*
 * Lays rows of tiles along centre lines that are drawn or picked, and writes selected entities out
 * as new style drawings. Both row loops gather vertices and bulges in world coordinates and hand
 * each segment to the caller's function, which reports the ids of its edge lines. These ids are
 * collected in segment order, because the joining step reads the first two to learn the sides
 * before it erases them all and leaves one edge line per side.
 */
#include "paths/tile_rows.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/CArxBlock.h"
#include "base/turns.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "common/command_echo.h"
#include "paths/tile_walk.h"
#include "ui/message_box.h"

namespace {

// The point beside the segment's start, the segment turned by the angle.
AcGePoint3d SidePoint(const AcGePoint3d& start, const AcGePoint3d& end, double angle) {
  // Turns the vector from start to end about start: (0, 0) to (5, 0) with a quarter turn gives (0,
  // 5), on the left. The point only tells the side; the offset distance is passed on its own.
  const double dx = end.x - start.x, dy = end.y - start.y, c = std::cos(angle), s = std::sin(angle);
  return AcGePoint3d(start.x + dx * c - dy * s, start.y + dx * s + dy * c, 0.0);
}

// The centre line offset by half the width towards the side point, as a new polyline.
AcDbObjectId OffsetEdge(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges, const AcGePoint3d& side,
                        double width) {
  AcArray<AcGePoint3d> points;
  AcArray<double> offsetBulges;
  // Fewer than two points make no polyline; callers test for the null id.
  if (!ArxPolyline::Arx_offsetPline(vertices, bulges, side, width / 2, points, offsetBulges) || points.length() < 2)
    return AcDbObjectId::kNull;
  return ArxPolyline::Arx_CreatePolyine(points, offsetBulges);
}

// The closed centre line (its last vertex the first again) offset by half the width to the side (1 left, -1
// right), as a new closed polyline.
AcDbObjectId ClosedEdge(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges, int side, double width) {
  AcArray<AcGePoint3d> points;
  AcArray<double> offsetBulges;
  if (!ArxPolyline::Arx_offsetClosedPline(vertices, bulges, side, width / 2, points, offsetBulges))
    return AcDbObjectId::kNull;
  return ArxPolyline::Arx_CreateClosePolyine(points, offsetBulges);
}

// An object that cannot be opened as a curve counts as open, so no closing segment is added for
// it.
bool IsClosedCurve(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk && curve->isClosed();
}

// The side of a joined edge line: the first vertex of the segment edge, or
// the centre line's second vertex turned off its first segment.
AcGePoint3d JoinSide(AcDbObjectId segmentEdge, const AcArray<AcGePoint3d>& vertices, double angle) {
  AcArray<AcGePoint3d> points;
  // The segment edge already runs beside the centre line, so its first vertex lies on the wanted
  // side.
  if (ArxPolyline::Arx_TakeAllPLinePtArr(segmentEdge, points) && !points.isEmpty()) return points[0];
  const AcGePoint3d& a = vertices[0];
  const AcGePoint3d& b = vertices[1];
  // Mirrors a through b, so that the first segment's direction starts at b: a (0, 0) and b (5, 0)
  // give the end (10, 0) and, for a quarter turn to the left, the side point (5, 5).
  return SidePoint(b, AcGePoint3d(2 * b.x - a.x, 2 * b.y - a.y, b.z), angle);
}


// Segment means that the end point and bulge are filled in; Again asks once more from the same
// point with the lists unchanged.
enum class Next { Segment, Again, Undo, End };

// The next point of a centre line drawn from `current` (UCS): a point, an
// arc to its end point, "Undo", or the end.
Next AskNextPoint(const AcGePoint3d& current, AcGePoint3d& end, double& bulge) {
  bulge = 0.0;
  // Keywords hold for one input call only, so they are set at each prompt. The 0 leaves Enter
  // allowed; it returns neither a point nor a keyword and so ends the row.
  acedInitGet(0, L"Arc Undo");
  ads_point base = {current.x, current.y, current.z};
  ads_point picked;
  const int status = acedGetPoint(base, L"\n指定下一点[圆孤<A>/放弃<U>]:", picked);
  if (status == RTNORM) {
    end = AcGePoint3d(picked[0], picked[1], picked[2]);
    return Next::Segment;
  }
  if (status != RTKWORD) return Next::End;
  ACHAR keyword[64] = {};
  acedGetInput(keyword, 64);
  const CString word(keyword);
  if (word.CompareNoCase(L"Undo") == 0) return Next::Undo;
  if (word.CompareNoCase(L"Arc") == 0)
    return ArxDraw::Arx_DrawArcOf3pt(current, end, bulge) ? Next::Segment : Next::Again;
  return Next::Again;
}

// Lays the segments of a vertex list; the edge ids of all of them, and the number of tiles.
int LayVertices(const LaySegmentFn& lay, const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges,
                AcArray<AcDbObjectId>& edgeIds) {
  int laid = 0;
  for (int i = 0; i + 1 < vertices.length(); ++i) {
    // Each segment gets a list of its own, since the laying function empties the one it is given
    // and would drop the ids of earlier segments.
    AcArray<AcDbObjectId> segmentEdges;
    laid += lay(vertices[i], vertices[i + 1], i < bulges.length() ? bulges[i] : 0.0, segmentEdges);
    edgeIds.append(segmentEdges);
  }
  return laid;
}

// Refuses separators and the colon, with which a name could lead to another folder or drive, and
// the other characters Windows forbids in file names. An empty name passes; StyleFileOfName deals
// with it beforehand.
bool IsPlainFileName(const CString& name) {
  if (name == L"." || name == L"..") return false;
  for (int i = 0; i < name.GetLength(); ++i)
    if (std::wcschr(L"\\/:*?\"<>|", name[i])) return false;
  return true;
}

}  // namespace

int LayTiles(AcDbObjectId block, double scale, double length, double gap, const CString& layer,
             const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  int laid = 0;
  for (const TilePlace& tile : SegmentTiles(start, end, bulge, length, gap)) {
    // Whole tiles carry a ratio set to exactly 1.0, so the plain comparison finds them. A
    // shortened tile shrinks only in X, along the row: scale 2 and ratio 0.5 give 1 in X and 2 in
    // Y.
    const AcDbObjectId reference =
        tile.lengthRatio == 1.0
            ? CArxBlock::Arx_addblockspace(block, tile.at, scale, tile.rotation)
            : CArxBlock::Arx_addblockspace(block, tile.at, scale * tile.lengthRatio, scale, tile.rotation);
    // A reference that was not made is not counted; LayRowAlongPicks keeps the picked line when
    // the total is 0.
    if (reference.isNull()) continue;
    ArxEntity::Arx_ChangeEntLayer(reference, layer);
    ++laid;
  }
  return laid;
}

void AddSegmentEdges(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, double width,
                     AcArray<AcDbObjectId>& edgeIds) {
  const AcArray<AcGePoint3d> vertices{start, end};
  // One bulge per vertex; the last belongs to no segment.
  const AcArray<double> bulges{bulge, 0.0};
  // The left turn comes first, matching the order of sides in JoinEdgeLines.
  for (double angle : {ArxTurn::kQuarter, -ArxTurn::kQuarter}) {
    const AcDbObjectId edge = OffsetEdge(vertices, bulges, SidePoint(start, end, angle), width);
    if (!edge.isNull()) edgeIds.append(edge);
  }
}

void JoinEdgeLines(const AcArray<AcGePoint3d>& vertices, AcArray<double> bulges, double width, const CString& layer,
                   const AcArray<AcDbObjectId>& edgeIds, bool closed) {
  // One segment's two edges already are the whole outline. The vertex check also covers JoinSide,
  // which reads the second vertex.
  if (edgeIds.length() <= 2 || vertices.length() < 2) return;
  while (bulges.length() < vertices.length()) bulges.append(0.0);
  const double angles[] = {ArxTurn::kQuarter, -ArxTurn::kQuarter};
  const int sides[] = {1, -1};
  for (int side = 0; side < 2; ++side) {
    const AcDbObjectId edge =
        closed ? ClosedEdge(vertices, bulges, sides[side], width)
               : OffsetEdge(vertices, bulges, JoinSide(edgeIds[side], vertices, angles[side]), width);
    if (!edge.isNull()) ArxEntity::Arx_ChangeEntLayer(edge, layer);
  }
  // Erased only after both sides are done, because JoinSide reads the first two edges.
  for (const AcDbObjectId& id : edgeIds) ArxEntity::Arx_EraseEntity(id);
}

void LayRowByPoints(const LaySegmentFn& lay, double width, const CString& layer) {
  ads_point first;
  if (acedGetPoint(nullptr, L"\n指定起点:", first) != RTNORM) return;
  CmdEchoOff quiet;
  // Vertices are kept in world coordinates, while the prompts give and take user coordinates, so
  // points are converted on the way in and back.
  AcArray<AcGePoint3d> vertices{ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(first[0], first[1], first[2]))};
  AcArray<double> bulges;
  AcArray<AcDbObjectId> edgeIds;
  // How many ids each segment added, which may be none, so that Undo cuts off just those.
  AcArray<int> edgesPerSegment;
  for (;;) {
    const AcGePoint3d current = ArxTransClass::Arx_WcsToUcsPoint(vertices.last());
    AcGePoint3d end;
    double bulge = 0.0;
    const Next next = AskNextPoint(current, end, bulge);
    if (next == Next::End) break;
    if (next == Next::Again) continue;
    if (next == Next::Undo) {
      // Only this command's own segments are taken back, with their places in the lists.
      if (vertices.length() < 2) continue;
      // Takes back the whole group closed after the last segment, its tiles and edge lines
      // together.
      RunUndo(L"1");
      vertices.removeLast();
      bulges.removeLast();
      // With two segments of two edges each, 4 - 2 leaves the first segment's two ids.
      edgeIds.setLogicalLength(edgeIds.length() - edgesPerSegment.last());
      edgesPerSegment.removeLast();
      continue;
    }
    const AcGePoint3d start = vertices.last(), finish = ArxTransClass::Arx_UcsToWcsPoint(end);
    RunUndo(L"BE");
    AcArray<AcDbObjectId> segmentEdges;
    lay(start, finish, bulge, segmentEdges);
    RunUndo(L"E");
    edgeIds.append(segmentEdges);
    edgesPerSegment.append(segmentEdges.length());
    // Keeps one vertex more than bulges: bulge i belongs to the segment from vertex i to vertex i
    // + 1.
    vertices.append(finish);
    bulges.append(bulge);
  }
  JoinEdgeLines(vertices, bulges, width, layer, edgeIds, false);
}

void LayRowAlongPicks(const LaySegmentFn& lay, double width, const CString& layer, const wchar_t* prompt,
                      const wchar_t* wrongPick) {
  for (;;) {
    ads_name name;
    ads_point at;
    // A pick that hits nothing ends the loop too, while an entity of the wrong kind only asks
    // again.
    if (acedEntSel(prompt, name, at) != RTNORM) return;
    AcDbObjectId picked;
    if (acdbGetObjectId(picked, name) != Acad::eOk) return;
    AcArray<AcGePoint3d> vertices;
    AcArray<double> bulges;
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(picked)) {
      AcGePoint3d start, end;
      ArxLine::Arx_GetLineSEPoint(picked, start, end);
      vertices = {start, end};
      bulges = {0.0, 0.0};
    } else if (!ArxJudgeClass::Arx_JudgeIsPolyline(picked) ||
               !ArxPolyline::Arx_TakeAllPLinePtArr(picked, vertices, bulges)) {
      // A 3D polyline has no vertex list to lay along: it is no centre line either.
      acutPrintf(wrongPick);
      continue;
    }
    // A closed centre line's closing segment is laid as every other, back to its first vertex.
    const bool closed = IsClosedCurve(picked);
    if (closed) {
      // Copied first, since a reference into the list could become invalid when the list grows.
      const AcGePoint3d first = vertices.first();
      vertices.append(first);
      // A closed square's 4 vertices become 5, which gives 4 segments. The fourth uses the last
      // vertex's own bulge; this added one only fills the list.
      bulges.append(0.0);
    }
    AcArray<AcDbObjectId> edgeIds;
    const int laid = LayVertices(lay, vertices, bulges, edgeIds);
    JoinEdgeLines(vertices, bulges, width, layer, edgeIds, closed);
    // A centre line along which nothing could be laid stays in the drawing.
    if (laid > 0) ArxEntity::Arx_EraseEntity(picked);
  }
}

int StyleFileNumber(const CString& name, const CString& prefix) {
  int number = 0;
  // The limit is tested before each digit, so at most nine are read and the number fits an int.
  // For "碎石路12a.dwg" it goes 1, 12 and stops at the "a". The prefix is skipped by length, not
  // compared.
  for (int i = prefix.GetLength(); i < name.GetLength() && std::iswdigit(name[i]) && number < 100000000; ++i)
    number = number * 10 + (name[i] - L'0');
  return number;
}

bool StyleFileOfName(const CString& folder, CString name, const CString& defaultFile, CString& file) {
  if (name.IsEmpty()) {
    file = defaultFile;
    return true;
  }
  // On refusal the caller's file stays as it was.
  if (!IsPlainFileName(name)) return false;
  file = folder + name + (name.Find(L".dwg") >= 0 || name.Find(L".DWG") >= 0 ? L"" : L".dwg");
  return true;
}

void CreateStyleDrawing(CWnd* owner, const CString& folder, const CString& prefix, const wchar_t* pointPrompt,
                        const wchar_t* madeFormat) {
  CStringArray names;
  ArkFind::Arx_FindFile(folder, prefix, L"*.dwg", names);
  int last = 0;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) last = std::max(last, StyleFileNumber(names[i], prefix));
  CString defaultFile;
  // One above the highest number found, so gaps are not filled: 1, 2 and 9 give 10, and an empty
  // folder gives 1.
  defaultFile.Format(L"%s%s%d.dwg", folder.GetString(), prefix.GetString(), last + 1);
  AcArray<AcDbObjectId> ids;
  if (!ArxSelectEntity::Arx_SelectEntity(ids)) return;
  ads_point base;
  if (acedGetPoint(nullptr, pointPrompt, base) != RTNORM) return;
  ACHAR answer[1024] = {};
  CString file = defaultFile;
  // The 1 lets the name contain spaces; a bare Enter gives an empty name and with it the default
  // file.
  if (acedGetString(1, L"\n请指定碎石路名称:", answer, 1024) == RTNORM) {
    CString name(answer);
    if (!StyleFileOfName(folder, name, defaultFile, file)) {
      acutPrintf(L"\n样式名称只能是文件名!");
      return;
    }
  }
  // The base point was picked in user coordinates and is converted first. If writing fails, no box
  // announces a new style.
  if (!CArxBlock::Arx_WBlock(file, ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(base[0], base[1], base[2])), ids))
    return;
  CString made;
  made.Format(madeFormat, file.GetString());
  korvelMessageBox(owner, made, L"创建样式", MB_OK);
}
