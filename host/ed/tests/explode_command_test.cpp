// EXPLODE: an entity's pieces take its place in its block; what has no
// pieces stays and is counted; UNDO brings the entity back whole.
#include <gtest/gtest.h>

#include "command_fixtures.h"
#include "db/arc.h"
#include "session.h"

namespace {

using Explode = DrawingSession;

TEST_F(Explode, APolylineBecomesItsSegmentsAndALineIsRefused) {
  const AcDbObjectId pline = addPolyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false);
  const AcDbObjectId kept = addLine({0, 20, 0}, {5, 20, 0});
  script(L"EXPLODE\n5,0\n2,20\n\n");
  line().runCommandLoop();
  EXPECT_NE(output.find(L"1 个对象无法分解。"), std::wstring::npos) << output;
  EXPECT_FALSE(AcDbObjectPointer<AcDbPolyline>(pline, AcDb::kForRead));
  EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(kept, AcDb::kForRead));
  // The bulged segment comes last: a half circle from (10,0) to (10,10).
  AcDbObjectPointer<AcDbArc> arc(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->radius(), 5.0, 1e-12);
  EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(10, 5, 0)));
  arc.close();
  script(L"UNDO\n1\n");
  line().runCommandLoop();
  AcDbObjectPointer<AcDbPolyline> back(pline, AcDb::kForRead);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->numVerts(), 3u);
}

}  // namespace
