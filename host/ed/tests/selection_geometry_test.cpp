#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/arc.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/ellipse.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "session.h"

// Window, polygon and fence selections judge an entity by its geometry: a
// curve whose extents meet the area while the curve itself passes outside
// is not taken.
namespace {

constexpr double kPi = 3.14159265358979323846;

AcDbEntity* line(double x0, double y0, double x1, double y1) { return new AcDbLine({x0, y0, 0}, {x1, y1, 0}); }

AcDbEntity* arc(double cx, double cy, double r, double fromDegrees, double toDegrees) {
  return new AcDbArc({cx, cy, 0}, r, fromDegrees * kPi / 180, toDegrees * kPi / 180);
}

AcDbEntity* ellipse(double cx, double cy, double major, double ratio, double fromDegrees, double toDegrees) {
  return new AcDbEllipse({cx, cy, 0}, AcGeVector3d::kZAxis, {major, 0, 0}, ratio, fromDegrees * kPi / 180,
                         toDegrees * kPi / 180);
}

AcDbEntity* circle(double cx, double cy, double r) { return new AcDbCircle({cx, cy, 0}, AcGeVector3d::kZAxis, r); }

// Vertices with the bulge of the segment that starts at each.
AcDbEntity* polyline(std::vector<std::array<double, 3>> vertices, bool closed) {
  auto* p = new AcDbPolyline();
  for (unsigned int i = 0; i < vertices.size(); ++i) p->addVertexAt(i, {vertices[i][0], vertices[i][1]}, vertices[i][2]);
  p->setClosed(closed);
  return p;
}

AcDbEntity* hatch(double lo, double hi, bool solid) {
  auto* h = new AcDbHatch();
  h->setPattern(AcDbHatch::kPreDefined, solid ? L"SOLID" : L"ANSI31");
  h->appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}}, AcGeDoubleArray());
  h->evaluateHatch();
  return h;
}

// A spline through its fit points.
AcDbEntity* spline(std::vector<AcGePoint3d> fit) {
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : fit) points.append(p);
  return new AcDbSpline(points, 4, 0.0);
}

struct Case {
  const char* what;
  std::function<AcDbEntity*()> make;
  std::wstring mode;  // "C"/"W": the window (0,0)-(10,10); else over `points`
  std::vector<AcGePoint3d> points;
  bool selected;
};

const std::vector<AcGePoint3d> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const std::vector<AcGePoint3d> kTriangle = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
// A U: the notch 3 < x < 7, y > 3 lies outside it.
const std::vector<AcGePoint3d> kU = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {7, 10, 0}, {7, 3, 0}, {3, 3, 0}, {3, 10, 0}, {0, 10, 0}};

class SelectionGeometry : public Session, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }
  std::unique_ptr<AcDbDatabase> db_;
};

TEST_P(SelectionGeometry, TakesWhatTheGeometryMeets) {
  const Case& c = GetParam();
  AcDbEntity* entity = c.make();
  entity->setDatabaseDefaults(db_.get());
  AcDbObjectId id;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  }
  entity->close();

  ads_name ss;
  int status = RTERROR;
  if (c.mode == L"C" || c.mode == L"W") {
    ads_point a = {0, 0, 0}, b = {10, 10, 0};
    status = acedSSGet(c.mode.c_str(), a, b, nullptr, ss);
  } else {
    resbuf* head = nullptr;
    resbuf** next = &head;
    for (const AcGePoint3d& p : c.points) {
      *next = acutNewRb(RTPOINT);
      (*next)->resval.rpoint[0] = p.x, (*next)->resval.rpoint[1] = p.y, (*next)->resval.rpoint[2] = 0;
      next = &(*next)->rbnext;
    }
    ResbufChain list(head);
    status = acedSSGet(c.mode.c_str(), list.get(), nullptr, nullptr, ss);
  }
  if (!c.selected) {
    EXPECT_EQ(status, RTERROR) << c.what;
    return;
  }
  ASSERT_EQ(status, RTNORM) << c.what;
  Adesk::Int32 n = 0;
  acedSSLength(ss, &n);
  ads_name e;
  acedSSName(ss, 0, e);
  AcDbObjectId got;
  acdbGetObjectId(got, e);
  acedSSFree(ss);
  EXPECT_EQ(n, 1) << c.what;
  EXPECT_EQ(got, id) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionGeometry,
    ::testing::Values(
        // Below the corner (10,0): at x = 10 the line is at y = -3.
        Case{"diagonal line past the corner", [] { return line(8, -5, 15, 2); }, L"C", {}, false},
        Case{"diagonal line through an edge", [] { return line(-5, 5, 5, 15); }, L"C", {}, true},
        Case{"line inside, crossing", [] { return line(2, 2, 8, 7); }, L"C", {}, true},
        Case{"line inside, window", [] { return line(2, 2, 8, 7); }, L"W", {}, true},
        // Centre (14,14), radius 5: its nearest point to the corner (10,10) lies 0.657 outside.
        Case{"arc bulging away", [] { return arc(14, 14, 5, 180, 270); }, L"C", {}, false},
        // Radius 6: the corner lies inside the circle, the arc runs through (9.76,9.76).
        Case{"arc bulging in", [] { return arc(14, 14, 6, 180, 270); }, L"C", {}, true},
        Case{"closed polyline around the window", [] { return polyline({{-2, -2, 0}, {12, -2, 0}, {12, 12, 0}, {-2, 12, 0}}, true); },
             L"C", {}, false},
        // The top edge bulges down to y = 8.5.
        Case{"closed polyline with an edge bulging in",
             [] { return polyline({{-2, -2, 0}, {12, -2, 0}, {12, 12, -0.5}, {-2, 12, 0}}, true); }, L"C", {}, true},
        // Bulging up to y = 15.5 instead.
        Case{"closed polyline with an edge bulging out",
             [] { return polyline({{-2, -2, 0}, {12, -2, 0}, {12, 12, 0.5}, {-2, 12, 0}}, true); }, L"C", {}, false},
        Case{"open polyline around a corner", [] { return polyline({{-5, 5, 0}, {-5, -5, 0}, {5, -5, 0}}, false); }, L"C", {},
             false},
        Case{"polyline inside, crossing", [] { return polyline({{2, 2, 0}, {8, 2, 1}, {8, 8, 0}}, false); }, L"C", {}, true},
        Case{"polyline inside, window", [] { return polyline({{2, 2, 0}, {8, 2, 0.3}, {8, 8, 0}}, false); }, L"W", {}, true},
        Case{"circle around the window", [] { return circle(5, 5, 10); }, L"C", {}, false},
        Case{"circle cutting the edges", [] { return circle(5, 5, 6); }, L"C", {}, true},
        Case{"circle inside", [] { return circle(5, 5, 3); }, L"C", {}, true},
        // It meets x = 10 at y = 10.6 and y = 10 at x = 10.69.
        Case{"elliptical arc bulging away", [] { return ellipse(14, 13, 5, 0.8, 180, 270); }, L"C", {}, false},
        Case{"ellipse around the window", [] { return ellipse(5, 5, 12, 0.9, 0, 360); }, L"C", {}, false},
        Case{"ellipse cutting the edges", [] { return ellipse(5, 5, 7, 0.5, 0, 360); }, L"C", {}, true},
        Case{"spline past the corner", [] { return spline({{8, -6, 0}, {11, -2, 0}, {14, 3, 0}}); }, L"C", {}, false},
        Case{"spline through the window", [] { return spline({{8, -6, 0}, {9, 1, 0}, {14, 3, 0}}); }, L"C", {}, true},
        Case{"pattern hatch around the window", [] { return hatch(-2, 12, false); }, L"C", {}, false},
        Case{"solid hatch around the window", [] { return hatch(-2, 12, true); }, L"C", {}, true},
        Case{"hatch cutting the edges", [] { return hatch(5, 15, false); }, L"C", {}, true},
        // x + y = 13 stays off the triangle's hypotenuse x + y = 10.
        Case{"line past a crossing polygon", [] { return line(4, 9, 9, 4); }, L"CP", kTriangle, false},
        Case{"line into a crossing polygon", [] { return line(1, 4, 8, 6); }, L"CP", kTriangle, true},
        Case{"circle around a crossing polygon", [] { return circle(3, 3, 20); }, L"CP", kTriangle, false},
        // Its ends lie in the U's arms, its middle crosses the notch.
        Case{"line across the notch of a window polygon", [] { return line(1, 5, 9, 5); }, L"WP", kU, false},
        Case{"line below the notch of a window polygon", [] { return line(1, 1, 9, 2); }, L"WP", kU, true},
        Case{"arc into the notch of a window polygon", [] { return arc(5, 2.5, 2, 0, 180); }, L"WP", kU, false},
        Case{"arc below the notch of a window polygon", [] { return arc(5, 2.5, 2, 180, 360); }, L"WP", kU, true},
        Case{"circle around a window polygon", [] { return circle(5, 5, 20); }, L"WP", kSquare, false},
        // The fence x + y = 20 passes the arc's box corner; the arc keeps to x + y >= 20.93.
        Case{"fence past an arc's box corner", [] { return arc(14, 14, 5, 180, 270); }, L"F",
             {{9.5, 10.5, 0}, {10.5, 9.5, 0}}, false},
        Case{"fence across an arc", [] { return arc(14, 14, 5, 180, 270); }, L"F", {{8, 14, 0}, {14, 8, 0}}, true},
        Case{"fence inside a circle", [] { return circle(5, 5, 3); }, L"F", {{4, 4, 0}, {6, 6, 0}}, false},
        Case{"fence through a polyline's bulge", [] { return polyline({{0, 0, 1}, {4, 0, 0}}, false); }, L"F",
             {{2, -3, 0}, {2, -1.5, 0}}, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
