// Each path entity in a drawing that korvelcad opens: without the modules it stays in the file byte for byte;
// opened before the modules load, it is the module's entity again once they have, drawn, picked and exploded
// as the entity drawn here is, and saved as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db/proxy.h"
#include "model_space.h"
#include "path_session.h"
#include "testing/reopen_round_trip.h"

namespace {

struct ReopenCase {
  const char* name;
  std::function<AcDbEntity*()> make;
  const char* pick;  // a point on the entity's drawing; none for an entity that draws nothing
};

AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) { return AcGePoint3dArray(list); }

const ReopenCase kCases[] = {
    {"AcDbLineRoad",
     [] {
       auto* e = new AcDbLineRoad();
       e->setWidth(2.5);
       e->setJustification(0);
       e->setVertices(points({{0, 0, 0}, {20, 0, 0}, {20, 15, 0}}));
       return e;
     },
     "10,0"},
    {"AcDbStepRoad",
     [] {
       auto* e = new AcDbStepRoad();
       e->setRoadWidth(3);
       e->setTreadWidth(0.4);
       e->setTreadCount(6);
       e->setLandingWidth(1.8);
       e->setVertices(points({{0, 0, 0}, {30, 0, 0}}));
       return e;
     },
     "15,1.5"},
    {"AcDbTravelPorch",
     [] {
       auto* e = new AcDbTravelPorch();
       e->setPorchWidth(3);
       e->setHandrailWidth(0.3);
       e->setVertices(points({{0, 0, 0}, {25, 0, 0}, {25, 10, 0}}));
       return e;
     },
     "12,1.5"},
    // It points at no curves of its own, so it draws nothing and nothing picks it.
    {"AcDbTwoSpline", [] { return new AcDbTwoSpline(); }, nullptr},
};

class PathReopen : public PathSession, public ::testing::WithParamInterface<ReopenCase> {
 protected:
  KorvelcadSession korvelcad;
};

TEST_P(PathReopen, KeptWithoutTheModuleAndWholeWhenItLoadsAfterTheDrawingOpens) {
  const ReopenCase& c = GetParam();
  const EntityLooks drawn = entityLooks(AddToModelSpace(c.make()));
  ASSERT_EQ(drawn.className, korvelFromUtf8(c.name));
  const std::string kept = expectEntityRoundTrip(*db(), korvelcad, drawn);
  if (!c.pick) return;

  // Picked and exploded in a run that opened it before the modules loaded: the pieces of its own explode.
  const std::string exploded = korvelcad.file("exploded.dxf");
  const KorvelcadResult run = korvelcad.run(kept, std::string("EXPLODE\n") + c.pick + "\n\n", exploded);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("无法分解"), std::string::npos) << run.output;
  EXPECT_EQ(modelSpaceClasses(exploded), drawn.pieces);
}

INSTANTIATE_TEST_SUITE_P(EveryPathClass, PathReopen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReopenCase>& info) { return std::string(info.param.name); });

TEST_F(PathSession, AProxyOfAPathClassBecomesTheEntityWithItsGripsWhenTheClassJoins) {
  auto* line = new AcDbLineRoad();
  line->setWidth(2);
  line->setVertices(points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  const AcDbObjectId id = AddToModelSpace(line);
  const EntityLooks drawn = entityLooks(id);
  deleteAcRxClass(AcDbLineRoad::desc());
  ASSERT_TRUE(AcDbProxyEntity::cast(id.stub()->object));
  AcDbLineRoad::rxInit();
  EXPECT_EQ(entityLooks(id), drawn);
  {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    ASSERT_EQ(entity->moveGripPointsAt(AcDbIntArray{2}, AcGeVector3d(5, 0, 0)), Acad::eOk);
  }
  AcDbObjectPointer<AcDbLineRoad> moved(id, AcDb::kForRead);
  ASSERT_EQ(moved.openStatus(), Acad::eOk);
  EXPECT_EQ(moved->vertices()[2], AcGePoint3d(15, 10, 0));
}

}  // namespace
