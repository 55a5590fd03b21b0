/*
 * Draws one curve of each of ten kinds, saves them as DXF and checks the file from two sides:
 * ezdxf audits it, and a second database reads it and saves it again for a comparison of the two
 * texts. The order in which the curves are appended runs through the whole check, since the entity
 * list from ezdxf and the ids after loading are both compared by position. A second test follows a
 * single handle through a conversion, a save and a load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "db/arc.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/ellipse.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/ray.h"
#include "db/spline.h"
#include "db/tests/drawing_test.h"
#include "db/xline.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The process id keeps test runs that go on at the same time from writing over each other's files.
// It comes last, so the path does not end in .dxf.
std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          (std::string("korvel_curves_") + name + "_" + std::to_string(::getpid())))
      .string();
}

// Widens byte by byte, which keeps a path intact only if it is plain ASCII.
std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// python3-ezdxf reads the file, audits it and lists the entity types.
std::string ezdxfReport(const std::string& path) {
  // The tests search this output as text, so its layout matters: audit messages, the error count,
  // one line of entity types, then one line with the vertex count of each POLYLINE.
  return runPythonScript("import sys, ezdxf\n"
                         "doc = ezdxf.readfile(sys.argv[1])\n"
                         "a = doc.audit()\n"
                         "for e in a.errors: print(e.message)\n"
                         "print('errors', len(a.errors))\n"
                         "print(' '.join(e.dxftype() for e in doc.modelspace()))\n"
                         "pl = doc.modelspace().query('POLYLINE')\n"
                         "print(' '.join(str(len(p.vertices)) for p in pl))\n",
                         {path});
}

struct CurveFile : DrawingTest {
  std::string path = tempPath("a.dxf"), again = tempPath("b.dxf");
  void SetUp() override {
    DrawingTest::SetUp();
    // Extended data can only be attached under a registered application name, so this has to come
    // before drawEveryCurve.
    db.registerApp(L"KORVEL_TEST");
  }
  void TearDown() override {
    // After a failure the files stay, so that the diff named in the message can be run.
    if (HasFailure()) return;
    std::remove(path.c_str());
    std::remove(again.c_str());
  }
  // The load test finds entities by their place in this order: the circle is 3, the 2D polyline 8
  // and the 3D polyline 9. A curve added in between shifts them and the expected type lists.
  void drawEveryCurve() {
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 5)));
    auto* ray = new AcDbRay();
    ray->setBasePoint(AcGePoint3d(1, 1, 0));
    ray->setUnitDir(AcGeVector3d(0.6, 0.8, 0));
    append(ray);
    auto* xline = new AcDbXline();
    xline->setBasePoint(AcGePoint3d(2, 0, 0));
    xline->setUnitDir(AcGeVector3d(0, 1, 0));
    append(xline);
    // The normal is tilted and not of unit length. DXF keeps a circle's centre in the coordinates
    // of its own plane, so the centre only comes back right if it is converted both ways.
    append(new AcDbCircle(AcGePoint3d(5, 5, 1), AcGeVector3d(0, 1, 1), 2.5));
    append(new AcDbArc(AcGePoint3d(1, 2, 0), 3, kPi / 6, 7 * kPi / 4));
    append(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 3, 0), 0.4, 0.0, kPi));
    AcGePoint3dArray fit;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 4.0}, {7.0, 1.0}, {12.0, 5.0}}) fit.append(AcGePoint3d(x, y, 0));
    append(new AcDbSpline(fit, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
    auto* lw = new AcDbPolyline();
    // The first segment widens from 0.5 to 1. The bulge of 1 makes the second a half circle, and
    // the negative bulge bends the closing segment the other way.
    lw->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.5, 1.0);
    lw->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    lw->addVertexAt(2, AcGePoint2d(10, 10), -0.25);
    lw->setClosed(true);
    lw->setElevation(1.5);
    append(lw);
    AcGePoint3dArray pts;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}}) pts.append(AcGePoint3d(x, y, 2));
    AcGeDoubleArray bulges;
    // One bulge for three points: it belongs to the first vertex, where the load test looks for
    // it.
    bulges.append(0.5);
    auto* pl2 = new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 2.0, true, 0.0, 0.0, &bulges);
    AcDbObjectId pl2Id = append(pl2);
    {
      // The vertices are database objects of their own, so one can be opened by id and carry
      // extended data. The block closes the vertex and the polyline before the drawing is saved.
      AcDbObjectPointer<AcDb2dPolyline> opened(pl2Id);
      std::unique_ptr<AcDbObjectIterator> it(opened->vertexIterator());
      AcDbObjectPointer<AcDb2dVertex> v(it->objectId(), AcDb::kForWrite);
      resbuf* xd = acutBuildList(AcDb::kDxfRegAppName, L"KORVEL_TEST", AcDb::kDxfXdAsciiString, L"管线顶点", 0);
      EXPECT_EQ(v->setXData(xd), Acad::eOk);
      acutRelRb(xd);
    }
    append(new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, false));
  }
};

// Every curve comes back exactly: saving what was read writes the same file.
TEST_F(CurveFile, EveryCurveSurvivesSaveAndLoad) {
  drawEveryCurve();
  ASSERT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eOk);
  std::string report = ezdxfReport(path);
  EXPECT_NE(report.find("errors 0"), std::string::npos) << report;
  // Both the 2D and the 3D polyline are written as POLYLINE, so this line cannot tell them apart;
  // the class check after loading does.
  EXPECT_NE(report.find("LINE RAY XLINE CIRCLE ARC ELLIPSE SPLINE LWPOLYLINE POLYLINE POLYLINE"), std::string::npos)
      << report;
  EXPECT_NE(report.find("\n3 3\n"), std::string::npos) << report;

  // Built without default contents, because readDwgFile is to fill it.
  AcDbDatabase loaded(false, true);
  ASSERT_EQ(loaded.readDwgFile(wide(path).c_str()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(&loaded);
  ASSERT_EQ(loaded.saveAs(wide(again).c_str(), false), Acad::eOk);
  // Compared as a plain condition, so a failure prints a diff command and not two whole files.
  EXPECT_TRUE(readText(path) == readText(again)) << "diff " << path << " " << again;

  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, loaded.modelSpaceId()), Acad::eOk);
  AcDbObjectIdArray ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.length(), 10);
  const AcRxClass* classes[] = {AcDbLine::desc(),     AcDbRay::desc(),      AcDbXline::desc(),
                                AcDbCircle::desc(),   AcDbArc::desc(),      AcDbEllipse::desc(),
                                AcDbSpline::desc(),   AcDbPolyline::desc(), AcDb2dPolyline::desc(),
                                AcDb3dPolyline::desc()};
  // Compares the exact class, so an object of a derived class would not pass.
  for (int i = 0; i < ids.length(); ++i) EXPECT_EQ(ids[i].stub()->object->isA(), classes[i]) << i;

  AcDbObjectPointer<AcDbCircle> circle(ids[3]);
  EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(5, 5, 1)));
  EXPECT_TRUE(circle->normal().isEqualTo(AcGeVector3d(0, 1, 1).normal()));
  AcDbObjectPointer<AcDb2dPolyline> pl2(ids[8]);
  std::unique_ptr<AcDbObjectIterator> it(pl2->vertexIterator());
  AcDbObjectPointer<AcDb2dVertex> v(it->objectId());
  ASSERT_EQ(v.openStatus(), Acad::eOk);
  EXPECT_DOUBLE_EQ(v->bulge(), 0.5);
  resbuf* xd = v->xData(L"KORVEL_TEST");
  ASSERT_NE(xd, nullptr);
  // The first node of the list holds the application name; the string is in the next one.
  EXPECT_STREQ(xd->rbnext->resval.rstring, L"管线顶点");
  acutRelRb(xd);
  AcDbObjectPointer<AcDb3dPolyline> pl3(ids[9]);
  AcGePoint3d end;
  pl3->getEndPoint(end);
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(5, 5, 2)));
  // The working database is set back while the loaded one still exists, so it is not left pointing
  // at a destroyed object.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// A drawing converted in place saves the 2D polyline under the old handle.
TEST_F(CurveFile, ConvertedPolylineIsSavedUnderItsHandle) {
  auto* lw = new AcDbPolyline();
  lw->addVertexAt(0, AcGePoint2d(0, 0));
  lw->addVertexAt(1, AcGePoint2d(4, 0), 0.5);
  lw->addVertexAt(2, AcGePoint2d(4, 4));
  AcDbObjectId id = append(lw);
  // Noted before the conversion, because this is the value the reloaded drawing is asked for.
  AcDbHandle handle = id.handle();
  AcDbPolyline* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
  AcDb2dPolyline* converted = nullptr;
  ASSERT_EQ(opened->convertTo(converted), Acad::eOk);
  converted->close();
  opened->close();
  ASSERT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eOk);
  std::string report = ezdxfReport(path);
  EXPECT_NE(report.find("errors 0"), std::string::npos) << report;

  AcDbDatabase loaded(false, true);
  ASSERT_EQ(loaded.readDwgFile(wide(path).c_str()), Acad::eOk);
  AcDbObjectId again;
  // With false, a handle that the file lacks gives an error and no new id is made for it.
  ASSERT_EQ(loaded.getAcDbObjectId(again, false, handle), Acad::eOk);
  EXPECT_NE(AcDb2dPolyline::cast(again.stub()->object), nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

}  // namespace
