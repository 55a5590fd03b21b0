// The outline loop of ArxDraw and its building-outline form.
#include "base/ArxDraw.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "base/DrawPoints.h"
#include "base/turns.h"
#include "ed/geomutil.h"
#include "ed/inputparse.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "rx/nocase.h"
#include "ui/cstring.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxDraw)

namespace {

using namespace DrawPoints;

bool isKeyword(const ACHAR* input, const ACHAR* keyword) { return korvel::equalsNoCase(input, keyword); }

// The keyword of the last prompt that answered RTKWORD.
std::wstring lastKeyword() {
  ACHAR text[kPromptTextBuffer] = {0};
  acedGetInput(text);
  return text;
}

// The outline of one loop: vertices in world coordinates and one bulge per segment.
class Outline {
 public:
  Outline(AcDbObjectId& id, int orthogonal) : id_(id), orthogonal_(orthogonal) {}

  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  AcDbObjectId& id_;
  int orthogonal_;
  double defaultLength = 10.0;

  void add(const AcGePoint3d& world, double bulge) {
    vertices.append(world);
    bulges.append(bulge);
  }
  // The drawing always holds exactly one polyline of the loop: the preview and the result.
  void rebuild() {
    eraseCurrent();
    AcArray<double> all = bulges;
    all.append(0.0);
    id_ = ArxPolyline::Arx_CreatePolyine(vertices, all);
  }
  void eraseCurrent() {
    if (!id_.isNull()) ArxEntity::Arx_EraseEntity(id_);
  }
  void undo() {
    if (vertices.length() < 2) return;
    vertices.removeLast();
    bulges.removeLast();
    rebuild();
  }
  // Closes by coming back to the first vertex, which ends the closed polyline as well.
  int closeBack() {
    eraseCurrent();
    AcArray<AcGePoint3d> points = vertices;
    AcArray<double> all = bulges;
    all.append(0.0);
    if (!points.first().isEqualTo(points.last())) {
      points.append(points.first());
      all.append(0.0);
    }
    id_ = ArxPolyline::Arx_CreateClosePolyine(points, all);
    return id_.isNull() ? 0 : 1;
  }
  void lengthEntry();
};

// Reads a length answer: "25", "*4" (four of the current length), "3*25" and "25*3" (three of 25).
void Outline::lengthEntry() {
  if (vertices.length() < 2) return;
  CString prompt;
  prompt.Format(L"\n指定长度<%0.3f>:", defaultLength);
  ACHAR answer[kPromptTextBuffer] = {0};
  int count = 1;
  double length = defaultLength;
  if (acedGetString(1, prompt, answer) == RTNORM) {
    std::wstring text = answer;
    size_t star = text.find(L'*');
    if (star == std::wstring::npos) {
      if (!text.empty()) length = defaultLength = std::fabs(korvel::leadingNumber(text));
    } else {
      std::wstring left = text.substr(0, star), right = text.substr(star + 1);
      if (left.empty()) {
        count = static_cast<int>(korvel::leadingInteger(right));
      } else {
        double a = korvel::leadingNumber(left), b = korvel::leadingNumber(right);
        if (a > b) {
          length = std::fabs(a);
          count = static_cast<int>(korvel::leadingInteger(right));
        } else {
          count = static_cast<int>(korvel::leadingInteger(left));
          length = std::fabs(b);
        }
        defaultLength = length;
      }
    }
    if (count < 1) count = 1;
  }
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d& last = vertices.last();
    const AcGePoint3d& before = vertices[vertices.length() - 2];
    AcGeVector3d direction(last.x - before.x, last.y - before.y, 0.0);
    direction.normalize();
    add(AcGePoint3d(last.x + direction.x * length, last.y + direction.y * length, 0.0), 0.0);
  }
  rebuild();
}

// Keeps the rubber band parallel or perpendicular to the last segment for one prompt, and puts the
// user's settings back afterwards.
class RelativeOrtho {
 public:
  explicit RelativeOrtho(const Outline& outline) {
    if (outline.orthogonal_ != 1 || outline.vertices.length() < 2) return;
    active_ = true;
    ArxSystemVar::Arx_getSysVar(L"SNAPBASE", snapBase_);
    ArxSystemVar::Arx_getSysVar(L"SNAPANG", snapAng_);
    ArxSystemVar::Arx_getSysVar(L"ORTHOMODE", orthoMode_);
    ArxSystemVar::Arx_getSysVar(L"OSMODE", osMode_);
    const AcGePoint3d& last = outline.vertices.last();
    const AcGePoint3d& before = outline.vertices[outline.vertices.length() - 2];
    ArxSystemVar::Arx_setSysVar(L"ORTHOMODE", 1);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
    ArxSystemVar::Arx_setSysVar(L"SNAPANG", angleOf(before, last) + ArxTurn::kQuarter);
    ArxSystemVar::Arx_setSysVar(L"SNAPBASE", AcGePoint2d(last.x, last.y));
  }
  RelativeOrtho(const RelativeOrtho&) = delete;
  RelativeOrtho& operator=(const RelativeOrtho&) = delete;
  ~RelativeOrtho() {
    if (!active_) return;
    ArxSystemVar::Arx_setSysVar(L"SNAPBASE", snapBase_);
    ArxSystemVar::Arx_setSysVar(L"SNAPANG", snapAng_);
    ArxSystemVar::Arx_setSysVar(L"ORTHOMODE", orthoMode_);
    ArxSystemVar::Arx_setSysVar(L"OSMODE", osMode_);
  }

 private:
  bool active_ = false;
  AcGePoint2d snapBase_;
  double snapAng_ = 0.0;
  int orthoMode_ = 0;
  int osMode_ = 0;
};

}  // namespace

int ArxDraw::Arx_Draw(AcDbObjectId& id) { return drawLoop(id, 0); }

int ArxDraw::Arx_DrawArch(AcDbObjectId& id) { return drawLoop(id, 1); }

int ArxDraw::drawLoop(AcDbObjectId& id, int orthogonal) {
  id.setNull();
  const bool building = orthogonal == 1;
  Outline outline(id, orthogonal);

  ads_point picked;
  acedInitGet(0, L"Point Line");
  int status = acedGetPoint(nullptr, L"\n指定起点[参照点<P>/参照线<L>]:", picked);
  AcGePoint3d start;
  if (status == RTNORM) {
    start = pointOf(picked);
  } else if (status == RTKWORD) {
    std::wstring keyword = lastKeyword();
    if (isKeyword(keyword.c_str(), L"Point")) {
      if (!Arx_getPtOfReferToPt(start)) return 0;
    } else if (isKeyword(keyword.c_str(), L"Line")) {
      if (!Arx_getPtOfReferToLine(start)) return 0;
    } else {
      return 0;
    }
  } else {
    return 0;
  }
  outline.vertices.append(ArxTransClass::Arx_UcsToWcsPoint(start));

  for (;;) {
    AcGePoint3d base = ArxTransClass::Arx_WcsToUcsPoint(outline.vertices.last());
    ads_point from = {base.x, base.y, base.z};
    {
      RelativeOrtho ortho(outline);
      acedInitGet(0, L"Arc Close Dist Point Line Orth Undo");
      status = acedGetPoint(from, L"\n指定下一点[圆孤<A>/闭合<C>/长度<D>/参照点<P>/参照线<L>/正交<O>/放弃<U>]:",
                            picked);
    }
    if (status == RTNORM) {
      outline.add(ArxTransClass::Arx_UcsToWcsPoint(pointOf(picked)), 0.0);
      outline.rebuild();
      continue;
    }
    if (status != RTKWORD) break;
    std::wstring keyword = lastKeyword();
    const ACHAR* kw = keyword.c_str();
    if (isKeyword(kw, L"Point") || isKeyword(kw, L"Line")) {
      AcGePoint3d point;
      int got = isKeyword(kw, L"Point") ? Arx_getPtOfReferToPt(point) : Arx_getPtOfReferToLine(point);
      if (!got) continue;
      outline.add(ArxTransClass::Arx_UcsToWcsPoint(point), 0.0);
      outline.rebuild();
    } else if (isKeyword(kw, L"Arc")) {
      AcGePoint3d end;
      double bulge = 0.0;
      if (!Arx_DrawArcOf3pt(base, end, bulge)) continue;
      outline.add(ArxTransClass::Arx_UcsToWcsPoint(end), bulge);
      outline.rebuild();
    } else if (isKeyword(kw, L"Dist")) {
      outline.lengthEntry();
    } else if (isKeyword(kw, L"Undo")) {
      outline.undo();
    } else if (isKeyword(kw, L"Orth")) {
      outline.orthogonal_ = outline.orthogonal_ == 1 ? 0 : 1;
      acutPrintf(outline.orthogonal_ == 1 ? L"\n正交打开!" : L"\n正交关闭!");
    } else if (isKeyword(kw, L"Close")) {
      if (outline.vertices.length() <= 2) continue;
      if (!building || outline.orthogonal_ != 1) return outline.closeBack();
      outline.eraseCurrent();
      while (outline.bulges.length() < outline.vertices.length()) outline.bulges.append(0.0);
      Arx_calArchClosePLine(outline.vertices, outline.bulges);
      id = ArxPolyline::Arx_CreateClosePolyine(outline.vertices, outline.bulges);
      return id.isNull() ? 0 : 1;
    } else {
      break;
    }
  }
  return id.isNull() ? 0 : 1;
}

void ArxDraw::Arx_calArchClosePLine(AcArray<AcGePoint3d>& vertices, AcArray<double>& bulges) {
  int n = vertices.length();
  if (n < 3) return;
  const AcGePoint3d p0 = vertices[0], p1 = vertices[1];
  const AcGePoint3d a = vertices[n - 2], b = vertices[n - 1];
  AcGeVector3d u(p1.x - p0.x, p1.y - p0.y, 0.0);
  AcGePoint3d across(p0.x - u.y, p0.y + u.x, 0.0);
  AcGePoint3d meet;
  if (ArxLine::Arx_GetInterOfLineThis(p0, across, a, b, meet)) {
    vertices.removeLast();
    bulges.removeLast();
    vertices.append(meet);
    bulges.append(0.0);
    return;
  }
  AcGePoint3d along(b.x + u.x, b.y + u.y, a.z);
  if (ArxLine::Arx_GetintersectPtOfLine(p0, across, b, along, meet)) {
    vertices.append(meet);
    bulges.append(0.0);
  }
}
