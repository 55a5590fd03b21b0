// The host's drawing commands: LINE, PLINE, CIRCLE, ARC, TEXT, SPLINE, ERASE
// and EXPLODE. Each command's changes form one undo group; new entities go on the
// current layer with the database's current properties.
#include <cmath>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "db/arc.h"
#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "db/text.h"
#include "ed/cmdline.h"
#include "ed/command_support.h"
#include "ed/hostcmds.h"
#include "ed/pline_builder.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/reference_refusal.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"
#include "ui/input_source.h"
#include "ge/circarc2d.h"

namespace korvel {
namespace {

// ---- LINE ----

void lineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\n指定第一个点: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{ucsToWorld(first)};
  std::vector<AcGePoint3d> ucsPoints{{first[0], first[1], first[2]}};
  std::vector<AcDbObjectId> segments;
  for (;;) {
    bool canClose = segments.size() >= 2;
    acedInitGet(0, canClose ? L"Close Undo" : L"Undo");
    ads_point base, next;
    toAds(ucsPoints.back(), base);
    int status = acedGetPoint(base, canClose ? L"\n指定下一点或 [闭合(C)/放弃(U)]: "
                                                         : L"\n指定下一点或 [放弃(U)]: ",
                              next);
    if (status == RTKWORD) {
      std::wstring kw = lastKeyword();
      if (kw == L"Undo") {
        if (segments.empty()) continue;
        eraseEntity(segments.back());
        segments.pop_back();
        points.pop_back();
        ucsPoints.pop_back();
        // A relative point now goes on from where the line went back to.
        setSysVarPoint(L"LASTPOINT", ucsPoints.back());
        continue;
      }
      segments.push_back(appendEntity(new AcDbLine(points.back(), points.front())));
      return;
    }
    if (status != RTNORM) return;
    AcGePoint3d end = ucsToWorld(next);
    segments.push_back(appendEntity(new AcDbLine(points.back(), end)));
    points.push_back(end);
    ucsPoints.push_back({next[0], next[1], next[2]});
  }
}

// ---- PLINE ----

// Asks for PLINE's next point; RTNORM with `point`, RTKWORD with `kw`.
int plinePrompt(const PolylineBuilder& builder, const ads_point last, ads_point point, std::wstring& kw) {
  bool canClose = builder.vertices().size() >= 2;
  const ACHAR* prompt;
  if (builder.arcMode()) {
    acedInitGet(0, canClose ? L"Close Line Undo" : L"Line Undo");
    prompt = canClose ? L"\n指定圆弧的端点或\n[闭合(C)/直线(L)/放弃(U)]: " : L"\n指定圆弧的端点或\n[直线(L)/放弃(U)]: ";
  } else {
    acedInitGet(0, canClose ? L"Arc Close Undo" : L"Arc Undo");
    prompt = canClose ? L"\n指定下一点或 [圆弧(A)/闭合(C)/放弃(U)]: " : L"\n指定下一点或 [圆弧(A)/放弃(U)]: ";
  }
  int status = acedGetPoint(last, prompt, point);
  if (status == RTKWORD) kw = lastKeyword();
  return status;
}

void appendPolyline(const PolylineBuilder& builder, double elevation) {
  if (builder.vertices().size() < 2) return;
  auto* pline = new AcDbPolyline();
  unsigned int i = 0;
  for (const auto& v : builder.vertices()) pline->addVertexAt(i++, v.point, v.bulge);
  pline->setClosed(builder.closed());
  pline->setElevation(elevation);
  appendEntity(pline);
}

void plineCommand() {
  ads_point start;
  if (acedGetPoint(nullptr, L"\n指定起点: ", start) != RTNORM) return;
  PolylineBuilder builder;
  AcGePoint3d first = ucsToWorld(start);
  builder.addPoint({first.x, first.y});
  ads_point last = {start[0], start[1], start[2]};
  for (;;) {
    ads_point next;
    std::wstring kw;
    int status = plinePrompt(builder, last, next, kw);
    if (status == RTKWORD) {
      if (kw == L"Arc") builder.setArcMode(true);
      else if (kw == L"Line") builder.setArcMode(false);
      else if (kw == L"Undo" && builder.vertices().size() > 1) builder.undo();
      else if (kw == L"Close" && builder.close()) break;
      if (kw == L"Undo") {
        // The next point, typed or relative, goes on from the vertex that is now last.
        AcGePoint2d p = builder.vertices().back().point;
        ads_point w = {p.x, p.y, first.z};
        resbuf from, to;
        from.restype = to.restype = RTSHORT;
        from.resval.rint = 0;
        to.resval.rint = 1;
        acedTrans(w, &from, &to, 0, last);
        setSysVarPoint(L"LASTPOINT", {last[0], last[1], last[2]});
      }
      continue;
    }
    // Enter or Esc ends the polyline with the segments drawn so far.
    if (status != RTNORM) break;
    AcGePoint3d p = ucsToWorld(next);
    builder.addPoint({p.x, p.y});
    toAds({next[0], next[1], next[2]}, last);
  }
  appendPolyline(builder, first.z);
}

// ---- CIRCLE and ARC ----

void circleCommand() {
  ads_point center;
  if (acedGetPoint(nullptr, L"\n指定圆的圆心: ", center) != RTNORM) return;
  ads_real radius = 0;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetDist(center, L"\n指定圆的半径: ", &radius) != RTNORM) return;
  appendEntity(new AcDbCircle(ucsToWorld(center), AcGeVector3d(0, 0, 1), radius));
}

void arcCommand() {
  ads_point p1, p2, p3;
  if (acedGetPoint(nullptr, L"\n指定圆弧的起点: ", p1) != RTNORM) return;
  if (acedGetPoint(p1, L"\n指定圆弧的第二个点: ", p2) != RTNORM) return;
  if (acedGetPoint(p2, L"\n指定圆弧的端点: ", p3) != RTNORM) return;
  AcGePoint3d a = ucsToWorld(p1), b = ucsToWorld(p2), c = ucsToWorld(p3);
  AcGeCircArc2d arc;
  if (!arc.set({a.x, a.y}, {b.x, b.y}, {c.x, c.y})) {
    acutPrintf(L"\n三点共线，无法创建圆弧。");
    return;
  }
  // The entity runs counter-clockwise; a clockwise pick swaps its ends.
  AcGePoint2d from(a.x, a.y), to(c.x, c.y);
  if (arc.isClockWise()) std::swap(from, to);
  AcGePoint2d m = arc.center();
  double start = std::atan2(from.y - m.y, from.x - m.x), end = std::atan2(to.y - m.y, to.x - m.x);
  appendEntity(new AcDbArc({m.x, m.y, a.z}, arc.radius(), start, end));
}

// ---- TEXT ----

void textCommand() {
  ads_point start;
  if (acedGetPoint(nullptr, L"\n指定文字的起点: ", start) != RTNORM) return;
  double height = sysVarReal(L"TEXTSIZE");
  wchar_t prompt[64];
  std::swprintf(prompt, 64, L"\n指定高度 <%.4f>: ", height);
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  int status = acedGetDist(start, prompt, &height);
  if (status != RTNORM && status != RTNONE) return;
  ads_real rotation = 0;
  status = acedGetAngle(start, L"\n指定文字的旋转角度 <0>: ", &rotation);
  if (status != RTNORM && status != RTNONE) return;
  std::wstring text;
  if (promptString(1, L"\n输入文字: ", text) != RTNORM || text.empty()) return;
  SysVarValue size;
  size.type = VarType::kReal;
  size.realValue = height;
  setSysVarInternal(L"TEXTSIZE", size);
  auto* entity = new AcDbText(ucsToWorld(start), text.c_str(), workingDb() ? workingDb()->textstyle() : AcDbObjectId(),
                              height, rotation);
  appendEntity(entity);
}

// ---- SPLINE ----

// A tangent asked at `base` (UCS): the direction to the point the user gives,
// or none (zero) on Enter. Nothing is asked once acedCommand has handed over
// its last value: the spline is finished with the tangents it has.
bool splineTangent(const ads_point base, const ACHAR* prompt, AcGeVector3d& tangent) {
  tangent = AcGeVector3d();
  if (CommandLine::instance().argumentsEndedWithLastAnswer()) return true;
  ads_point to;
  int status = acedGetPoint(base, prompt, to);
  if (status == RTNONE) return true;
  if (status != RTNORM) return false;
  tangent = ucsToWorld(to) - ucsToWorld(base);
  return true;
}

// Fit points, their UCS copies for the rubber band, and the fit tolerance.
struct SplineInput {
  AcGePoint3dArray fit;
  std::vector<std::vector<double>> ucs;
  double tolerance = 0.0;
  bool closed = false;
};

// Reads the points after the first until Enter or Close; false on cancel.
bool readSplinePoints(SplineInput& in) {
  for (;;) {
    int n = in.fit.length();
    const ACHAR* prompt = n >= 3   ? L"\n输入下一个点或 [闭合(C)/拟合公差(F)/放弃(U)] <起点切向>: "
                          : n == 2 ? L"\n输入下一个点或 [拟合公差(F)/放弃(U)] <起点切向>: "
                                   : L"\n输入下一个点: ";
    acedInitGet(0, n >= 3 ? L"Close Fit Undo" : n == 2 ? L"Fit Undo" : nullptr);
    ads_point next;
    int status = acedGetPoint(in.ucs.back().data(), prompt, next);
    if (status == RTKWORD) {
      std::wstring kw = lastKeyword();
      if (kw == L"Close") {
        in.closed = true;
        return true;
      }
      if (kw == L"Fit") {
        wchar_t ask[64];
        std::swprintf(ask, 64, L"\n指定拟合公差 <%.4f>: ", in.tolerance);
        acedInitGet(RSG_NONEG, nullptr);
        double tolerance = in.tolerance;
        status = acedGetDist(nullptr, ask, &tolerance);
        if (status == RTNORM) in.tolerance = tolerance;
        else if (status != RTNONE) return false;
        continue;
      }
      in.fit.removeLast();
      in.ucs.pop_back();
      continue;
    }
    if (status == RTCAN) return false;
    if (status != RTNORM) return true;
    in.fit.append(ucsToWorld(next));
    in.ucs.push_back({next[0], next[1], next[2]});
  }
}

// A closed spline runs back to its first point, leaving and arriving along
// one tangent (see acdbCloseFitData). A last point picked on the first is
// not repeated; a loop needs three points besides.
AcDbSpline* closedSpline(SplineInput& in) {
  if (in.fit.last().isEqualTo(in.fit[0])) in.fit.removeLast();
  if (in.fit.length() < 3) return nullptr;
  ads_point first = {in.ucs[0][0], in.ucs[0][1], in.ucs[0][2]};
  AcGeVector3d tangent;
  if (!splineTangent(first, L"\n指定切向: ", tangent)) return nullptr;
  acdbCloseFitData(in.fit, tangent);
  return new AcDbSpline(in.fit, tangent, tangent, 4, in.tolerance);
}

void splineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\n指定第一个点: ", first) != RTNORM) return;
  SplineInput in;
  in.fit.append(ucsToWorld(first));
  in.ucs.push_back({first[0], first[1], first[2]});
  if (!readSplinePoints(in) || in.fit.length() < 2) return;
  AcDbSpline* spline = nullptr;
  if (in.closed) {
    spline = closedSpline(in);
  } else {
    AcGeVector3d start, end;
    if (!splineTangent(in.ucs.front().data(), L"\n指定起点切向: ", start) ||
        !splineTangent(in.ucs.back().data(), L"\n指定端点切向: ", end))
      return;
    // An end without a tangent is left free.
    spline = new AcDbSpline(in.fit, start, end, 4, in.tolerance);
  }
  if (spline) appendEntity(spline);
}

// ---- ERASE ----

void eraseCommand() {
  ads_name ss;
  if (acedSSGet(L":L", nullptr, nullptr, nullptr, ss) != RTNORM) return;
  for (const AcDbObjectId& id : selectionSetIds(ss)) eraseEntity(id);
  acedSSFree(ss);
}

// ---- EXPLODE ----

// What EXPLODE made of an entity.
enum class Exploded { kDone, kNoPieces, kPieceNotPlaced, kTooManyPieces, kClipped };

// Puts the entity's pieces into the block that holds it and erases it; with
// nothing changed when it has no pieces, or when it is a block reference an
// entity of whose block cannot take its place, that would give back more
// pieces than an explode gives, or that is clipped.
Exploded explodeEntity(const AcDbObjectId& id) {
  AcDbVoidPtrArray pieces;
  AcDbObjectId owner;
  {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return Exploded::kNoPieces;
    owner = entity->blockId();
    if (const Acad::ErrorStatus es = entity->explode(pieces); es != Acad::eOk) {
      pieces.removeAll();
      const auto* reference = AcDbBlockReference::cast(entity.object());
      if (!reference || !blockShownBy(*reference)) return Exploded::kNoPieces;
      if (es == Acad::eReferenceClipped) return Exploded::kClipped;
      return es == Acad::eOutOfRange ? Exploded::kTooManyPieces : Exploded::kPieceNotPlaced;
    }
  }
  if (pieces.isEmpty()) return Exploded::kNoPieces;
  AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForWrite);
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    AcDbObjectId pieceId;
    if (block.openStatus() != Acad::eOk || block->appendAcDbEntity(pieceId, piece) != Acad::eOk) {
      delete piece;
      continue;
    }
    piece->close();
  }
  block.close();
  eraseEntity(id);
  return Exploded::kDone;
}

// References asked to be exploded and kept whole are said, and told to the
// input source as a request that failed: a script's run ends there, and a
// terminal goes on. A module that handed the request over through
// acedCommand finds the references whole, as before, and decides for itself.
void keptWhole(const std::wstring& message) {
  acutPrintf(L"\n%ls", message.c_str());
  if (!CommandLine::instance().lastAnswerWasArgument()) korvelInputSource().requestFailed(message);
}

void explodeCommand() {
  ads_name ss;
  if (acedSSGet(L":L", nullptr, nullptr, nullptr, ss) != RTNORM) return;
  int refused = 0, notPlaced = 0, tooMany = 0, clipped = 0;
  for (const AcDbObjectId& id : selectionSetIds(ss)) {
    const Exploded result = explodeEntity(id);
    refused += result != Exploded::kDone;
    notPlaced += result == Exploded::kPieceNotPlaced;
    tooMany += result == Exploded::kTooManyPieces;
    clipped += result == Exploded::kClipped;
  }
  acedSSFree(ss);
  if (refused) acutPrintf(L"\n%d 个对象无法分解。", refused);
  if (notPlaced)
    keptWhole(L"其中 " + std::to_wstring(notPlaced) + L" 个块参照中有对象无法放到参照所示之处，参照保持完整。");
  if (tooMany)
    keptWhole(L"其中 " + std::to_wstring(tooMany) + L" 个块参照分解出的对象多于 " +
              std::to_wstring(AcDbBlockReference::kMostExplodedPieces) + L" 个，参照保持完整。");
  if (clipped)
    keptWhole(L"其中 " + std::to_wstring(clipped) + L" 个" + korvelReferenceRefusalReason(Acad::eReferenceClipped) +
              L"，参照保持完整。");
}

}  // namespace

void registerDrawCommands(CommandLine& line) {
  line.registerHostCommand(L"LINE", lineCommand);
  line.registerHostCommand(L"PLINE", plineCommand);
  line.registerHostCommand(L"CIRCLE", circleCommand);
  line.registerHostCommand(L"ARC", arcCommand);
  line.registerHostCommand(L"TEXT", textCommand);
  line.registerHostCommand(L"SPLINE", splineCommand);
  line.registerHostCommand(L"ERASE", eraseCommand);
  line.registerHostCommand(L"EXPLODE", explodeCommand);
}

}  // namespace korvel
