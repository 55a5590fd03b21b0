/*
 * Checks that path entities survive filing: saved and read back, read from an older record, and
 * carried through a program that lacks their class. Entities are added to the session's drawing,
 * saved to a temporary folder and read into a second database, where they are looked up by class.
 * Class registration is shared by the whole process, so the tests that remove a class depend on
 * the order of removing, reading and registering. Further tests look at the drawing through a
 * Python script and through the picture built from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/blocktable.h"
#include "db/open.h"
#include "db/proxy.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "model_space.h"
#include "paths/AcDbLineRoad.h"
#include "paths/AcDbStepRoad.h"
#include "paths/AcDbTravelPorch.h"
#include "paths/AcDbTwoSpline.h"
#include "path_session.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"

namespace {

class PathFilingTest : public PathSession {
 protected:
  // Hands the entity over to the database. An appended entity is left open, so it is closed here,
  // and from then on callers should reach it through the returned id and not through their
  // pointer.
  AcDbObjectId add(AcDbEntity* entity) {
    entity->setDatabaseDefaults(db());
    AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
  }
  // Saves the drawing and reads it into a new database that the test owns.
  std::unique_ptr<AcDbDatabase> saveAndRead(const std::string& path) {
    EXPECT_EQ(db()->saveAs(korvelFromUtf8(path).c_str(), false), Acad::eOk);
    auto read = std::make_unique<AcDbDatabase>(false);
    EXPECT_EQ(read->readDwgFile(korvelFromUtf8(path).c_str()), Acad::eOk);
    return read;
  }
  // The first entity of a kind in a database's model space.
  template <typename Entity>
  AcDbObjectId firstOf(AcDbDatabase& database) {
    const std::vector<AcDbObjectId> ids = ModelSpaceIds<Entity>(&database);
    // A null id stands for "none found", which callers see as a failed open or test with isNull.
    return ids.empty() ? AcDbObjectId() : ids.front();
  }
  TempFolder folder_{"korvel-paths"};
};

TEST_F(PathFilingTest, EveryMemberSurvivesSaveAndRead) {
  auto* line = new AcDbLineRoad();
  line->setWidth(2.5);
  line->setJustification(0);
  // The middle vertex has height 1, so losing z on the way through the file would show.
  line->setVertices(AcGePoint3dArray{{0, 0, 0}, {10, 0, 1}, {10, 10, 0}});
  add(line);
  auto* step = new AcDbStepRoad();
  step->setRoadWidth(3);
  step->setTreadWidth(0.4);
  step->setTreadCount(18);
  step->setLandingWidth(1.8);
  step->setVertices(AcGePoint3dArray{{0, 20, 0}, {30, 20, 0}});
  add(step);
  auto* porch = new AcDbTravelPorch();
  porch->setJustification(2);
  porch->setPorchWidth(3);
  porch->setHandrailWidth(0.2);
  porch->setVertices(AcGePoint3dArray{{0, 40, 0}, {10, 40, 0}});
  add(porch);
  add(new AcDbTwoSpline());

  const std::string path = folder_.file("paths.dxf");
  // The database read back must outlive every pointer opened on it. The blocks below close each
  // entity before the next one is opened.
  std::unique_ptr<AcDbDatabase> read = saveAndRead(path);
  {
    AcDbObjectPointer<AcDbLineRoad> back(firstOf<AcDbLineRoad>(*read), AcDb::kForRead);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    EXPECT_EQ(back->width(), 2.5);
    EXPECT_EQ(back->justification(), 0);
    EXPECT_EQ(back->colorIndex(), 7);
    EXPECT_EQ(back->lineWeightValue(), 35);
    ASSERT_EQ(back->vertices().length(), 3);
    EXPECT_TRUE(back->vertices()[1].isEqualTo(AcGePoint3d(10, 0, 1)));
  }
  {
    AcDbObjectPointer<AcDbStepRoad> back(firstOf<AcDbStepRoad>(*read), AcDb::kForRead);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    EXPECT_EQ(back->roadWidth(), 3);
    EXPECT_EQ(back->treadWidth(), 0.4);
    EXPECT_EQ(back->treadCount(), 18);
    EXPECT_EQ(back->landingWidth(), 1.8);
    EXPECT_EQ(back->vertices().length(), 2);
  }
  {
    AcDbObjectPointer<AcDbTravelPorch> back(firstOf<AcDbTravelPorch>(*read), AcDb::kForRead);
    ASSERT_EQ(back.openStatus(), Acad::eOk);
    EXPECT_EQ(back->justification(), 2);
    EXPECT_EQ(back->porchWidth(), 3);
    EXPECT_EQ(back->handrailWidth(), 0.2);
    EXPECT_EQ(back->lineWeightValue(), 0);
  }
  // This entity was saved with no curves set, so only its presence is checked.
  EXPECT_FALSE(firstOf<AcDbTwoSpline>(*read).isNull());

  // Other programs see the classes and read the entities as proxies.
  const std::string report = runPythonScript(
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "a = doc.audit()\n"
      "for e in a.errors: print(e.message)\n"
      "print('classes', sorted(c.dxf.name for c in doc.classes))\n"
      "print('types', sorted(e.dxftype() for e in doc.modelspace()))\n"
      "print('errors', len(a.errors))\n",
      {path});
  for (const char* name : {"'AcDbLineRoad'", "'AcDbStepRoad'", "'AcDbTravelPorch'", "'AcDbTwoSpline'"})
    EXPECT_NE(report.find(name, report.find("classes")), std::string::npos) << name << "\n" << report;
  EXPECT_NE(report.find("types ['AcDbLineRoad', 'AcDbStepRoad', 'AcDbTravelPorch', 'AcDbTwoSpline']"),
            std::string::npos)
      << report;
  // The audit must find nothing wrong in a file whose entities the reading library knows only from
  // the class list.
  EXPECT_NE(report.find("errors 0"), std::string::npos) << report;
}

TEST_F(PathFilingTest, RecordsBornInRelease1HaveNoJustification) {
  // The record is written by hand in the order the reader expects: release number 1, colour 5,
  // line weight 35, width 4, the vertex count 2 and the points. It holds no justification, so the
  // entity must supply 1 itself. Reading a justification anyway would shift every value after it.
  AcDbDxfFiler groups;
  AcDbDxfDwgFiler out(groups);
  out.writeInt16(1);
  out.writeInt32(5);
  out.writeInt32(35);
  out.writeDouble(4.0);
  out.writeInt32(2);
  out.writePoint3d(AcGePoint3d(0, 0, 0));
  out.writePoint3d(AcGePoint3d(8, 0, 0));
  // The same groups serve for writing and reading, so the mode is switched and the position taken
  // back to the start before the record is read.
  groups.setMode(AcDbDxfFiler::Mode::kReading);
  groups.rewind();
  AcDbDxfDwgFiler in(groups);
  AcDbLineRoad road;
  ASSERT_EQ(road.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(road.justification(), 1);
  EXPECT_EQ(road.colorIndex(), 5);
  EXPECT_EQ(road.width(), 4.0);
  EXPECT_EQ(road.vertices().length(), 2);
}

TEST_F(PathFilingTest, WithoutTheClassesTheEntitiesComeBackWholeAsProxies) {
  auto* line = new AcDbLineRoad();
  line->setWidth(2.5);
  line->setVertices(AcGePoint3dArray{{0, 0, 0}, {10, 0, 0}});
  add(line);
  const std::string first = folder_.file("first.dxf"), second = folder_.file("second.dxf");
  ASSERT_EQ(db()->saveAs(korvelFromUtf8(first).c_str(), false), Acad::eOk);
  // The class goes after the save and before the read, so the file holds a real entity but the
  // reader finds no class for it and makes a proxy.
  deleteAcRxClass(AcDbLineRoad::desc());
  {
    // The block destroys this database, proxy included, before the class is registered again, so
    // the entity checked below can only come from the second file.
    AcDbDatabase proxies(false);
    ASSERT_EQ(proxies.readDwgFile(korvelFromUtf8(first).c_str()), Acad::eOk);
    EXPECT_FALSE(firstOf<AcDbProxyEntity>(proxies).isNull());
    ASSERT_EQ(proxies.saveAs(korvelFromUtf8(second).c_str(), false), Acad::eOk);
  }
  // Registration has to come before the second file is read, or the entity would be read as a
  // proxy once more.
  AcDbLineRoad::rxInit();
  AcDbDatabase whole(false);
  ASSERT_EQ(whole.readDwgFile(korvelFromUtf8(second).c_str()), Acad::eOk);
  AcDbObjectPointer<AcDbLineRoad> back(firstOf<AcDbLineRoad>(whole), AcDb::kForRead);
  ASSERT_EQ(back.openStatus(), Acad::eOk);
  EXPECT_EQ(back->width(), 2.5);
  EXPECT_EQ(back->vertices().length(), 2);
}

TEST_F(PathFilingTest, ThePictureShowsTheEntityThroughItsOwnDrawing) {
  auto* line = new AcDbLineRoad();
  line->setWidth(2);
  line->setVertices(AcGePoint3dArray{{0, 0, 0}, {10, 0, 0}});
  add(line);
  const gi::Picture picture = gi::drawingPicture(*db());
  // One segment gives two shapes, the left edge at y = 1 and then the right edge at y = -1, as the
  // width of 2 is split evenly by default.
  ASSERT_EQ(picture.shapes().size(), 2u);
  const std::vector<AcGePoint2d>& left = picture.shapes()[0].points;
  const std::vector<AcGePoint2d>& right = picture.shapes()[1].points;
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(right.size(), 2u);
  const AcGeTol within(1e-6, 1e-6);
  EXPECT_TRUE(left[0].isEqualTo(AcGePoint2d(0, 1), within) && left[1].isEqualTo(AcGePoint2d(10, 1), within));
  EXPECT_TRUE(right[0].isEqualTo(AcGePoint2d(0, -1), within) && right[1].isEqualTo(AcGePoint2d(10, -1), within));
  // The entity's colour index 7 comes out as white in the picture.
  EXPECT_EQ(picture.shapes()[0].rgb, "#ffffff");
}

TEST(PathClassDeathTest, AnotherClassUnderTheNameStopsTheProgram) {
  // Registering the same class twice must be harmless, since each session's set-up does it again.
  AcDbLineRoad::rxInit();
  AcDbLineRoad::rxInit();
  // The statement runs in a child process, so the replaced class does not reach the tests that
  // follow.
  EXPECT_DEATH(
      {
        deleteAcRxClass(AcDbLineRoad::desc());
        acrxRegisterClass(new AcRxClass(L"AcDbLineRoad", AcDbEntity::desc(), nullptr));
        AcDbLineRoad::rxInit();
      },
      "Class mismatch");
}

}  // namespace
