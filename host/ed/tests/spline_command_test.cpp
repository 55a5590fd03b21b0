// SPLINE as users and modules drive it: Close, the fit tolerance, the end
// tangents, and a module learning of the spline through a database reactor.
#include <gtest/gtest.h>

#include <string>

#include "command_fixtures.h"
#include "db/dbreactor.h"
#include "db/spline.h"
#include "ed/cmdstack.h"
#include "ed/editor.h"
#include "ed/prompts.h"
#include "session.h"

namespace {

using SplineCommand = DrawingSession;

struct FitData {
  AcGePoint3dArray points;
  double tolerance = 0;
  bool tangents = false;
  AcGeVector3d start, end;
};

FitData fitDataOf(AcDbObjectId id) {
  FitData f;
  AcDbObjectPointer<AcDbSpline> spline(id, AcDb::kForRead);
  EXPECT_TRUE(spline);
  if (!spline) return f;
  int degree = 0;
  EXPECT_EQ(spline->getFitData(f.points, degree, f.tolerance, f.tangents, f.start, f.end), Acad::eOk);
  return f;
}

bool sameDirection(const AcGeVector3d& a, const AcGeVector3d& b) {
  return !a.isZeroLength() && !b.isZeroLength() && (a.normal() - b.normal()).length() < 1e-9;
}

TEST_F(SplineCommand, HandedOverPointsEndTheSplineBeforeTheCallerResumes) {
  script(L"");
  korvel::setSysVarShort(L"CMDECHO", 0);
  ads_point a = {0, 0, 0}, b = {10, 5, 0}, c = {20, 0, 0};
  ASSERT_EQ(acedCommand(RTSTR, L"spline", RTPOINT, a, RTPOINT, b, RTPOINT, c, RTSTR, L"", 0), RTNORM);
  FitData f = fitDataOf(lastEntity());
  EXPECT_EQ(f.points.length(), 3);
  EXPECT_FALSE(f.tangents);
  EXPECT_FALSE(line().failed());
}

TEST_F(SplineCommand, CloseRunsBackToTheFirstPointAlongOneTangent) {
  script(L"spline\n0,0\n10,0\n10,10\n0,10\nC\n\n");
  line().runCommandLoop();
  ASSERT_FALSE(line().failed()) << line().failure();
  AcDbObjectPointer<AcDbSpline> spline(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(spline);
  EXPECT_TRUE(spline->isClosed());
  FitData f = fitDataOf(lastEntity());
  ASSERT_EQ(f.points.length(), 5);
  EXPECT_EQ(f.points[4], f.points[0]);
  // By default from the last point to the second: (10,0) - (0,10).
  EXPECT_TRUE(sameDirection(f.start, {1, -1, 0}));
  EXPECT_TRUE(sameDirection(f.end, f.start));
  EXPECT_NE(output.find(L"[闭合(C)/拟合公差(F)/放弃(U)] <起点切向>: C"), std::wstring::npos);
  EXPECT_NE(output.find(L"指定切向: "), std::wstring::npos);
}

// The first point picked again as the last is not repeated: the loop needs
// three points besides, or no spline is made.
TEST_F(SplineCommand, CloseAfterPickingTheFirstPointAgain) {
  struct Case {
    const wchar_t* lines;
    int points;  // the fit points of the closed spline made, the first again at the end; 0: none is made
  };
  const Case cases[] = {
      {L"spline\n0,0\n10,0\n10,10\n0,0\nC\n\n", 4},
      {L"spline\n0,0\n10,0\n0,0\nC\n\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines);
    const AcDbObjectId before = addLine({0, -5, 0}, {1, -5, 0});
    script(c.lines);
    line().runCommandLoop();
    ASSERT_FALSE(line().failed()) << line().failure();
    if (c.points == 0) {
      EXPECT_EQ(lastEntity(), before);
      continue;
    }
    FitData f = fitDataOf(lastEntity());
    ASSERT_EQ(f.points.length(), c.points);
    EXPECT_EQ(f.points[c.points - 1], f.points[0]);
  }
}

TEST_F(SplineCommand, ClosedTangentMayBeGiven) {
  script(L"spline\n0,0\n10,0\n10,10\nC\n0,5\n");
  line().runCommandLoop();
  ASSERT_FALSE(line().failed()) << line().failure();
  FitData f = fitDataOf(lastEntity());
  EXPECT_TRUE(sameDirection(f.start, {0, 5, 0}));
  EXPECT_TRUE(sameDirection(f.end, {0, 5, 0}));
}

TEST_F(SplineCommand, FitToleranceAndEndTangents) {
  script(L"spline\n0,0\n10,0\nF\n0.5\n20,0\n\n0,10\n20,-10\n");
  line().runCommandLoop();
  ASSERT_FALSE(line().failed()) << line().failure();
  FitData f = fitDataOf(lastEntity());
  EXPECT_EQ(f.points.length(), 3);
  EXPECT_DOUBLE_EQ(f.tolerance, 0.5);
  EXPECT_TRUE(f.tangents);
  EXPECT_TRUE(sameDirection(f.start, {0, 1, 0}));
  EXPECT_TRUE(sameDirection(f.end, {0, -1, 0}));
  EXPECT_NE(output.find(L"指定拟合公差 <0.0000>: 0.5"), std::wstring::npos);
  EXPECT_NE(output.find(L"指定起点切向: 0,10"), std::wstring::npos);
  EXPECT_NE(output.find(L"指定端点切向: 20,-10"), std::wstring::npos);
}

TEST_F(SplineCommand, CloseNeedsThreePointsAndBadAnswersEndTheScript) {
  struct Case {
    const wchar_t* lines;
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"spline\n0,0\n10,0\nC\n", L"需要点或选项关键字。"},
      {L"spline\n0,0\n10,0\nF\n-1\n", L"值不能为负。"},
  };
  for (const Case& c : cases) {
    output.clear();
    script(c.lines);
    line().runCommandLoop();
    EXPECT_TRUE(line().failed()) << c.lines;
    EXPECT_NE(output.find(c.message), std::wstring::npos) << c.lines;
  }
}

TEST_F(SplineCommand, EscapeAtATangentLeavesNoSpline) {
  AcDbObjectId before = addLine({0, 0, 0}, {1, 0, 0});
  script(L"spline\n0,0\n10,0\n20,5\n\n*cancel*\n");
  line().runCommandLoop();
  EXPECT_EQ(lastEntity(), before);
}

// A module that starts SPLINE from its own command and takes, when its
// command has ended, the last object appended meanwhile.
struct LastAppended : AcDbDatabaseReactor {
  AcDbObjectId id;
  void objectAppended(const AcDbDatabase*, const AcDbObject* obj) override { id = obj->objectId(); }
};

struct WatchCommand : AcEditorReactor {
  LastAppended* watching = nullptr;
  AcDbObjectId finished;
  void commandWillStart(const ACHAR* name) override {
    if (std::wstring(name) != L"DRAWEDGE") return;
    watching = new LastAppended;
    acdbHostApplicationServices()->workingDatabase()->addReactor(watching);
  }
  void commandEnded(const ACHAR* name) override {
    if (std::wstring(name) != L"DRAWEDGE" || !watching) return;
    finished = watching->id;
    acdbHostApplicationServices()->workingDatabase()->removeReactor(watching);
    delete watching;
    watching = nullptr;
  }
};

void drawEdge() {
  ads_point start;
  if (acedGetPoint(nullptr, L"\n请输入起点:", start) != RTNORM) return;
  korvel::setSysVarShort(L"CMDECHO", 0);
  acedCommand(RTSTR, L"spline", RTPOINT, start, 0);
  korvel::setSysVarShort(L"CMDECHO", 1);
}

TEST_F(SplineCommand, AModuleLearnsOfTheSplineItsCommandStarted) {
  WatchCommand watch;
  acedEditor->addReactor(&watch);
  acedRegCmds->addCommand(L"TESTEDGE", L"DRAWEDGE", L"DRAWEDGE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                          drawEdge);
  script(L"DRAWEDGE\n0,0\n50,0\n50,50\n0,50\nC\n\n");
  line().runCommandLoop();
  acedRegCmds->removeGroup(L"TESTEDGE");
  acedEditor->removeReactor(&watch);
  ASSERT_FALSE(line().failed()) << line().failure();
  ASSERT_FALSE(watch.finished.isNull());
  EXPECT_EQ(watch.finished, lastEntity());
  AcDbObjectPointer<AcDbSpline> spline(watch.finished, AcDb::kForRead);
  ASSERT_TRUE(spline);
  EXPECT_TRUE(spline->isClosed());
}

}  // namespace
