/*
 * Runs AcEdJig drags from scripted input. A line "drag x,y" supplies a cursor sample and another
 * line supplies the answer that ends the drag; both go through the jig's sampler, and a changed
 * sample leads to update. The tests then look at the returned status, the recorded updates, the
 * prompt output and, after append, the line in the drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/jig.h"
#include "ed/ucs.h"
#include "session.h"

namespace {

// Drags the end of a line from a fixed start. The sampler asks for what the
// test chooses, reports kNoChange for a repeated point, and records each
// update.
class LineJig : public AcEdJig {
 public:
  enum class Ask { kPoint, kPointFromStart, kDist, kAngle };
  explicit LineJig(Ask ask) : ask_(ask), line_(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))) {}
  ~LineJig() override {
    // Once append has put the line into a drawing, the database owns it and deleting it here would
    // free it twice.
    if (line_ && !line_->isDatabaseResident()) delete line_;
  }

  DragStatus sampler() override {
    // Distances and angles pass their status straight back and leave end_ alone; the point cases
    // compare with end_ first, so a repeated point brings no update.
    switch (ask_) {
      case Ask::kDist:
        return acquireDist(value, line_->startPoint());
      case Ask::kAngle:
        return acquireAngle(value, line_->startPoint());
      case Ask::kPointFromStart:
      case Ask::kPoint: {
        AcGePoint3d p;
        DragStatus s = ask_ == Ask::kPoint ? acquirePoint(p) : acquirePoint(p, line_->startPoint());
        if (s != kNormal) return s;
        if (p.isEqualTo(end_)) return kNoChange;
        end_ = p;
        return kNormal;
      }
    }
    return kCancel;
  }
  Adesk::Boolean update() override {
    updates.push_back(end_);
    line_->setEndPoint(end_);
    return true;
  }
  AcDbEntity* entity() const override { return line_; }

  std::vector<AcGePoint3d> updates;
  // Starts at -1, which no test expects, so a value that was never acquired shows up.
  double value = -1;

 private:
  Ask ask_;
  AcDbLine* line_;
  AcGePoint3d end_;
};

class Jigs : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    // The session has to be set up first, and the database has to be the working one before a jig
    // runs, since append adds to the working database. TearDown goes the other way and clears the
    // pointer before the database is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }

 private:
  std::unique_ptr<AcDbDatabase> db_;
};

TEST_F(Jigs, SamplesUpdateAndAPointEndsTheDrag) {
  // Two samples and the typed answer make three updates, because the answer goes through the
  // sampler too.
  script(L"drag 1,1\ndrag 2,2\n3,4\n");
  LineJig jig(LineJig::Ask::kPoint);
  jig.setDispPrompt(L"\n指定%s:", L"端点");
  ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
  ASSERT_EQ(jig.updates.size(), 3u);
  EXPECT_TRUE(jig.updates[2].isEqualTo(AcGePoint3d(3, 4, 0)));
  // The prompt shows once, with the answer that ended the drag.
  EXPECT_EQ(output, L"\n指定端点:3,4");
  EXPECT_TRUE(korvel::sysVarPoint(L"LASTPOINT").isEqualTo(AcGePoint3d(3, 4, 0)));
}

// The answer 5,5 equals the last sample, so the sampler returns kNoChange and update is not called
// again, yet the drag itself has to report kNormal.
TEST_F(Jigs, APointWhereTheLastSampleWasEndsNormally) {
  script(L"drag 5,5\n5,5\n");
  LineJig jig(LineJig::Ask::kPoint);
  EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
  EXPECT_EQ(jig.updates.size(), 1u);
}

struct EndCase {
  const wchar_t* script;
  // Bits of AcEdJig::UserInputControls, cast when the test sets them; 0 sets none.
  int controls;
  AcEdJig::DragStatus status;
  bool failed;
};

class JigEnds : public Session, public ::testing::WithParamInterface<EndCase> {};

TEST_P(JigEnds, KeywordsEnterAndEsc) {
  const EndCase& c = GetParam();
  script(c.script);
  LineJig jig(LineJig::Ask::kPointFromStart);
  jig.setKeywordList(L"Scale Angle");
  jig.setUserInputControls(static_cast<AcEdJig::UserInputControls>(c.controls));
  EXPECT_EQ(jig.drag(), c.status);
  EXPECT_EQ(line().failed(), c.failed);
}

// Keyword statuses follow the list's order: S picks Scale as kKW1, and angle picks Angle as kKW2.
// Input that runs out after a sample cancels without marking the run as failed.
INSTANTIATE_TEST_SUITE_P(
    Statuses, JigEnds,
    ::testing::Values(EndCase{L"drag 1,0\nS\n", 0, AcEdJig::kKW1, false},
                      EndCase{L"angle\n", 0, AcEdJig::kKW2, false},
                      EndCase{L"drag 1,0\n\n", AcEdJig::kNullResponseAccepted, AcEdJig::kNull, false},
                      EndCase{L"*cancel*\n", 0, AcEdJig::kCancel, false},
                      EndCase{L"drag 1,0\n", 0, AcEdJig::kCancel, false},
                      // Enter where it is not accepted, and text that is no point or keyword, end a script.
                      EndCase{L"\n", 0, AcEdJig::kCancel, true},
                      EndCase{L"zoom\n", 0, AcEdJig::kCancel, true},
                      EndCase{L"zoom\n", AcEdJig::kAcceptOtherInputString, AcEdJig::kOther, false}));

TEST_F(Jigs, DistancesAndAnglesFromTheBasePoint) {
  // The two jigs share one script: the first drag uses up two lines and leaves the rest for the
  // second. The typed 90 is in degrees, the value in radians.
  script(L"drag 3,4\n7\ndrag 0,2\n90\n");
  LineJig dist(LineJig::Ask::kDist);
  EXPECT_EQ(dist.drag(), AcEdJig::kNormal);
  EXPECT_DOUBLE_EQ(dist.value, 7);
  LineJig angle(LineJig::Ask::kAngle);
  EXPECT_EQ(angle.drag(), AcEdJig::kNormal);
  EXPECT_NEAR(angle.value, std::numbers::pi / 2, 1e-12);
}

TEST_F(Jigs, SampledDistanceAndRefusedZero) {
  script(L"0\n", true);
  LineJig jig(LineJig::Ask::kDist);
  jig.setUserInputControls(AcEdJig::kNoZeroResponseAccepted);
  // At a terminal a refused zero prompts again; then the input ends.
  EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
  EXPECT_NE(output.find(L"值必须非零。"), std::wstring::npos);
  script(L"drag 1,1\n@3,4\n");
  LineJig sampled(LineJig::Ask::kDist);
  EXPECT_EQ(sampled.drag(), AcEdJig::kNormal);
  // The answer @3,4 is 5 away from the line's start at the origin. Taken relative to the sample at
  // 1,1 it would be 4,5 and give about 6.4.
  EXPECT_DOUBLE_EQ(sampled.value, 5);
}

TEST_F(Jigs, PointsAreWorldPointsOfWhatIsTypedInTheUcs) {
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))));
  script(L"drag 1,1\n2,0\n");
  LineJig jig(LineJig::Ask::kPoint);
  ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
  // The UCS origin lies at world x 10, so 1,1 becomes 11,1.
  EXPECT_TRUE(jig.updates[0].isEqualTo(AcGePoint3d(11, 1, 0)));
  EXPECT_TRUE(jig.updates[1].isEqualTo(AcGePoint3d(12, 0, 0)));
}

TEST_F(Jigs, AppendPutsTheEntityIntoTheDrawingClosed) {
  script(L"4,0\n");
  LineJig jig(LineJig::Ask::kPoint);
  jig.drag();
  AcDbObjectId id = jig.append();
  ASSERT_FALSE(id.isNull());
  // Opening for write succeeds because append closed the line; an object still open would refuse
  // it.
  AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(4, 0, 0)));
  EXPECT_EQ(line->ownerId(), acdbHostApplicationServices()->workingDatabase()->modelSpaceId());
  // The line has already been handed over, so a second append adds nothing and returns a null id.
  EXPECT_TRUE(jig.append().isNull());
}

}  // namespace
