#include "planting/CTarvoSoftCommand.h"

#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/line.h"

namespace {

using TwoStageReactor = DrawingFixture;

// While a watched command runs, the database reactor remembers the last object appended, whatever its class.
TEST_F(TwoStageReactor, RemembersTheLastAppendedObjectOfAWatchedCommand) {
  CTarvoSoftCommand reactor;
  reactor.commandWillStart(L"DRAWWATERBANK");
  ASSERT_NE(reactor.DbReactor(), nullptr);
  EXPECT_TRUE(reactor.DbReactor()->lastAppendedId.isNull());
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId second = add(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(reactor.DbReactor()->lastAppendedId, second);
  reactor.commandEnded(L"DRAWWATERBANK");
  EXPECT_EQ(reactor.DbReactor(), nullptr);
  // Detached: later appends reach no reactor.
  add(new AcDbLine(AcGePoint3d(0, 2, 0), AcGePoint3d(1, 2, 0)));
}

// Names are compared exactly; other commands and other spellings start nothing, and every end detaches.
TEST_F(TwoStageReactor, WatchesOnlyItsTwoCommandsAndDetachesAtEveryEnd) {
  CTarvoSoftCommand reactor;
  for (const wchar_t* other : {L"LINE", L"drawtarvoroad", L"DRAWGREENFENSE"}) {
    reactor.commandWillStart(other);
    EXPECT_EQ(reactor.DbReactor(), nullptr) << other;
  }
  struct End {
    const wchar_t* command;
    void (CTarvoSoftCommand::*end)(const ACHAR*);
  } ends[] = {{L"DRAWTARVOROAD", &CTarvoSoftCommand::commandEnded},
              {L"DRAWTARVOROAD", &CTarvoSoftCommand::commandCancelled},
              {L"DRAWWATERBANK", &CTarvoSoftCommand::commandFailed}};
  for (const End& e : ends) {
    reactor.commandWillStart(e.command);
    ASSERT_NE(reactor.DbReactor(), nullptr);
    (reactor.*e.end)(L"LINE");
    EXPECT_NE(reactor.DbReactor(), nullptr) << "another command's end leaves it attached";
    (reactor.*e.end)(e.command);
    EXPECT_EQ(reactor.DbReactor(), nullptr) << e.command;
  }
}

// The reactor is removed from the drawing it watched even when another drawing became the working one.
TEST_F(TwoStageReactor, DetachesFromTheDrawingItWatched) {
  CTarvoSoftCommand reactor;
  reactor.commandWillStart(L"DRAWWATERBANK");
  AcDbDatabase other;
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  reactor.commandCancelled(L"DRAWWATERBANK");
  acdbHostApplicationServices()->setWorkingDatabase(&db_);
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(reactor.DbReactor(), nullptr);
}

}  // namespace
