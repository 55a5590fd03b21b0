// The analysis line in a drawing that korvelcad opens: without the modules it stays in the file byte for byte;
// opened before the modules load, it is an analysis line again once they have: drawn, picked by
// SIGHTANALYSELINE, which lists its values, and exploded as the line drawn here is.
#include <gtest/gtest.h>

#include <string>

#include "analysisline/AcDbPLOMLine.h"
#include "plom_session.h"
#include "testing/reopen_round_trip.h"

namespace {

class PlomReopenTest : public PlomSession {
 protected:
  KorvelcadSession korvelcad;
};

TEST_F(PlomReopenTest, KeptWithoutTheModuleAndWholeWhenItLoadsAfterTheDrawingOpens) {
  auto* line = new AcDbPLOMLine();
  line->setEntityWidth(3);
  line->setVertices(AcGePoint3dArray{{0, 0, 0}, {30, 0, 0}, {30, 20, 0}});
  line->setBulges(AcGeDoubleArray{0, 0, 0});
  const EntityLooks drawn = entityLooks(Add(line));
  ASSERT_FALSE(drawn.pieces.empty());
  const std::string kept = expectEntityRoundTrip(*db(), korvelcad, drawn);

  // Picked by its command, which shows its width; cancelled, the drawing stays as it was.
  const std::string listed = korvelcad.file("listed.dxf");
  KorvelcadResult run = korvelcad.run(kept, "SIGHTANALYSELINE\n@click 201\n15,0\n\n@click 2\n", listed);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("202: 3"), std::string::npos) << run.output;
  EXPECT_EQ(readText(listed), readText(korvelcad.file("drawn.dxf")));

  // Picked and exploded: the pieces of its own explode.
  const std::string exploded = korvelcad.file("exploded.dxf");
  run = korvelcad.run(kept, "EXPLODE\n15,0\n\n", exploded);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("无法分解"), std::string::npos) << run.output;
  EXPECT_EQ(modelSpaceClasses(exploded), drawn.pieces);
}

}  // namespace
