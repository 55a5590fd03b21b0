/*
 * Checks that selections and picks find the right entities in a database, using simple boxes whose
 * extents are known exactly. The fixture makes a working drawing with two boxes and keeps their
 * ids in creation order, the order in which selections are expected to return them. Tests call
 * acedSSGet or acedEntSel and turn the resulting names back into ids for comparison; selected()
 * also frees the set. Later tests move, erase, undo and reload entities to see that selection
 * keeps up, and compare many random windows with a plain loop over all boxes. Tests that load a
 * second drawing restore the fixture's before theirs is destroyed.
 */
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <memory>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "ed/sysvars.h"
#include "session.h"
#include "testing/temp_folder.h"

// An axis-aligned box: enough geometry for selection by extents. Its corners
// go through the dwg filer, so undo puts them back.
class SelBox : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(SelBox);
  AcGePoint3d lo, hi;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    // The base class writes its fields first, then lo and hi follow. The filer is sequential, so
    // dwgInFields has to read in exactly this order.
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f); es != Acad::eOk) return es;
    f->writePoint3d(lo);
    f->writePoint3d(hi);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(f); es != Acad::eOk) return es;
    f->readPoint3d(&lo);
    f->readPoint3d(&hi);
    return f->filerStatus();
  }

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& e) const override {
    // The corners are taken as they are, so whoever sets them keeps lo at or below hi on each
    // axis.
    e = AcDbExtents(lo, hi);
    return Acad::eOk;
  }
};
// SELBOX is the DXF name that the type filter test matches against.
ACRX_DXF_DEFINE_MEMBERS(SelBox, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SELBOX, KorvelTests);

namespace {

class DatabaseSelectionTest : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    // The first box lies wholly within the window from -1,-1 to 10,10 that many tests use. The
    // second reaches from x 5 to 20 and so sticks out of it, which separates window from crossing
    // selection.
    add({0, 0, 0}, {1, 1, 0});
    add({5, 5, 0}, {20, 6, 0});
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }
  void add(const AcGePoint3d& lo, const AcGePoint3d& hi) {
    auto* box = new SelBox();
    box->lo = lo;
    box->hi = hi;
    // The defaults put the box on the current layer, which the filter test expects to be layer 0.
    box->setDatabaseDefaults(db_.get());
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, box), Acad::eOk);
    box->close();
    ids_.push_back(id);
  }
  // Returns the ids in the order of the set, then frees the set, so a given ss can be read only
  // once before acedSSGet fills it again.
  std::vector<AcDbObjectId> selected(ads_name ss) {
    std::vector<AcDbObjectId> out;
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      acedSSName(ss, i, e);
      AcDbObjectId id;
      acdbGetObjectId(id, e);
      out.push_back(id);
    }
    acedSSFree(ss);
    return out;
  }

  std::unique_ptr<AcDbDatabase> db_;
  std::vector<AcDbObjectId> ids_;
};

TEST_F(DatabaseSelectionTest, WindowCrossingAllAndLast) {
  ads_name ss;
  ads_point a = {-1, -1, 0}, b = {10, 10, 0};
  ASSERT_EQ(acedSSGet(L"W", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[0]});
  // Crossing mode also takes what only overlaps the window, so the second box joins the first, in
  // creation order.
  ASSERT_EQ(acedSSGet(L"C", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), ids_);
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), ids_);
  ASSERT_EQ(acedSSGet(L"L", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[1]});
}

TEST_F(DatabaseSelectionTest, FiltersByTypeAndLayer) {
  // Both conditions must hold, the type and the layer; the two boxes meet them.
  ResbufChain filter(acutBuildList(RTDXF0, L"SELBOX", 8, L"0", 0));
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter.get(), ss), RTNORM);
  EXPECT_EQ(selected(ss).size(), 2u);
  ResbufChain otherLayer(acutBuildList(8, L"道路*", 0));
  // A selection that matches nothing returns RTERROR instead of an empty set, so there is no set
  // to free here.
  EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, otherLayer.get(), ss), RTERROR);
  ResbufChain xdata(acutBuildList(-3, 1001, L"道路中心线", 0));
  EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, xdata.get(), ss), RTERROR);
}

TEST_F(DatabaseSelectionTest, PicksFindTheEntityUnderThePoint) {
  // One line for each of the two picks below: the first point lies in the first box, the second is
  // far from everything.
  script(L"0.5,0.5\n100,100\n");
  ads_name e;
  ads_point p;
  ASSERT_EQ(acedEntSel(nullptr, e, p), RTNORM);
  AcDbObjectId id;
  acdbGetObjectId(id, e);
  EXPECT_EQ(id, ids_[0]);
  EXPECT_EQ(acedEntSel(nullptr, e, p), RTERROR);
}

// However wide the pick box (a zoomed-out view), a pick names the entity
// nearest the point; of equally near ones the newest, drawn on top.
TEST_F(DatabaseSelectionTest, APickInAWidePickBoxTakesTheNearestEntity) {
  auto line = [&](double x) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    auto* l = new AcDbLine(AcGePoint3d(x, -10, 0), AcGePoint3d(x, 10, 0));
    l->setDatabaseDefaults(db_.get());
    AcDbObjectId id;
    // EXPECT instead of ASSERT, because ASSERT leaves with a plain return and this lambda returns
    // an id.
    EXPECT_EQ(space->appendAcDbEntity(id, l), Acad::eOk);
    l->close();
    return id;
  };
  const AcDbObjectId older = line(30), newer = line(40);
  resbuf wide;
  wide.restype = RTSHORT;
  // With a box this wide every entity is a candidate for each pick, so only the distance can
  // decide.
  wide.resval.rint = 30000;
  ASSERT_EQ(acedSetVar(L"PICKBOX", &wide), RTNORM);
  struct Case {
    const wchar_t* pick;
    // At 31 the older line is 1 away and the newer 9; at 39 it is the reverse. At 35 both are 5
    // away and the newer one wins. The point 0.5,0.5 lies inside the first box, closer than
    // anything else.
    AcDbObjectId expected;
  } cases[] = {{L"31,0\n", older}, {L"39,0\n", newer}, {L"35,0\n", newer}, {L"0.5,0.5\n", ids_[0]}};
  for (const Case& c : cases) {
    script(c.pick);
    ads_name e;
    ads_point p;
    ASSERT_EQ(acedEntSel(nullptr, e, p), RTNORM) << c.pick;
    AcDbObjectId id;
    acdbGetObjectId(id, e);
    EXPECT_EQ(id, c.expected) << c.pick;
  }
  resbuf usual;
  usual.restype = RTSHORT;
  usual.resval.rint = 3;
  // Sets a small pick box again so the wide one does not carry over to later picks.
  acedSetVar(L"PICKBOX", &usual);
}

TEST_F(DatabaseSelectionTest, FenceAndPolygons) {
  // The fence runs up x = 10 from y 0 to 10. It cuts the second box, which spans x 5 to 20 at y 5
  // to 6, and misses the first, which ends at x 1.
  const double f0[3] = {10, 0, 0}, f1[3] = {10, 10, 0};
  ResbufChain fence(acutBuildList(RTPOINT, f0, RTPOINT, f1, 0));
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"F", fence.get(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[1]});
  const double s0[3] = {-2, -2, 0}, s1[3] = {3, -2, 0}, s2[3] = {3, 3, 0}, s3[3] = {-2, 3, 0};
  ResbufChain square(acutBuildList(RTPOINT, s0, RTPOINT, s1, RTPOINT, s2, RTPOINT, s3, 0));
  // The polygon covers -2 to 3 both ways, so the first box is wholly inside and the second,
  // starting at 5, is clear of it.
  ASSERT_EQ(acedSSGet(L"WP", square.get(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[0]});
}

TEST_F(DatabaseSelectionTest, SelectionsFollowMovesErasuresAndUndo) {
  auto place = [](AcDbObjectId id, const AcGePoint3d& lo, const AcGePoint3d& hi) {
    // The last argument allows an erased entity to be opened too. The erase helper below relies on
    // the same thing, or it could not bring a box back.
    AcDbObjectPointer<SelBox> box(id, AcDb::kForWrite, true);
    ASSERT_TRUE(box);
    box->lo = lo;
    box->hi = hi;
  };
  auto erase = [](AcDbObjectId id, bool erasing) {
    AcDbEntityPointer ent(id, AcDb::kForWrite, true);
    ASSERT_EQ(ent->erase(erasing), Acad::eOk);
  };
  auto window = [this](const wchar_t* mode) {
    ads_name ss;
    ads_point a = {-1, -1, 0}, b = {10, 10, 0};
    // No match is a status other than RTNORM, which becomes an empty list here, so callers can
    // compare lists in either case.
    return acedSSGet(mode, a, b, nullptr, ss) == RTNORM ? selected(ss) : std::vector<AcDbObjectId>{};
  };
  auto pick = [this](const wchar_t* at) {
    script(at);
    ads_name e;
    ads_point p;
    // The id stays null if the pick finds nothing.
    AcDbObjectId id;
    if (acedEntSel(nullptr, e, p) == RTNORM) acdbGetObjectId(id, e);
    return id;
  };
  EXPECT_EQ(window(L"W"), std::vector<AcDbObjectId>{ids_[0]});
  // The second box moves over the first: both inside, in creation order, and the newer one picked.
  place(ids_[1], {0.25, 0.25, 0}, {2, 2, 0});
  EXPECT_EQ(window(L"W"), ids_);
  EXPECT_EQ(pick(L"0.5,0.5\n"), ids_[1]);
  erase(ids_[1], true);
  EXPECT_EQ(window(L"C"), std::vector<AcDbObjectId>{ids_[0]});
  EXPECT_EQ(pick(L"0.5,0.5\n"), ids_[0]);
  // Once restored, the box is found again in its old place in the order, not at the end as if it
  // were new.
  erase(ids_[1], false);
  EXPECT_EQ(window(L"C"), ids_);

  // The group holds a move, an erasure and an addition, so one undo has to reverse all three kinds
  // of change. Before the undo only the added box is left in the window.
  db_->beginUndoGroup();
  place(ids_[0], {50, 50, 0}, {51, 51, 0});
  erase(ids_[1], true);
  add({3, 3, 0}, {4, 4, 0});
  EXPECT_EQ(window(L"C"), std::vector<AcDbObjectId>{ids_[2]});
  db_->endUndoGroup();
  ASSERT_TRUE(db_->undoLastGroup());
  // The moved box is back at the origin, the erased one is restored and the added one is gone.
  EXPECT_EQ(window(L"W"), (std::vector<AcDbObjectId>{ids_[0], ids_[1]}));
  // Box 1 now spans x 0.25 to 2 and box 0 ends at 1, so a fence at 1.5 cuts box 1 alone. At its
  // first position, from x 5, box 1 would be missed: undo went back to the start of the group and
  // no further.
  const double f0[3] = {1.5, -5, 0}, f1[3] = {1.5, 5, 0};
  ResbufChain fence(acutBuildList(RTPOINT, f0, RTPOINT, f1, 0));
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"F", fence.get(), nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{ids_[1]});
}

TEST_F(DatabaseSelectionTest, ALoadedDrawingSelectsAsTheSavedOneDid) {
  {
    AcDbObjectPointer<SelBox> box(ids_[1], AcDb::kForWrite);
    // Moved to 2,2 to 3,3, the second box fits in the window as well. The inner scope closes it
    // before the drawing is saved.
    box->lo.set(2, 2, 0);
    box->hi.set(3, 3, 0);
  }
  const TempFolder folder("korvel-selection");
  const std::filesystem::path path = folder.path() / "selection.dxf";
  ASSERT_EQ(db_->saveAs(korvelFromUtf8(path.string()).c_str(), false), Acad::eOk);
  // Built without default contents, because readDwgFile fills the database from the file.
  auto loaded = std::make_unique<AcDbDatabase>(false, true);
  ASSERT_EQ(loaded->readDwgFile(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(loaded.get());
  ads_name ss;
  ads_point a = {-1, -1, 0}, b = {10, 10, 0};
  ASSERT_EQ(acedSSGet(L"W", a, b, nullptr, ss), RTNORM);
  const std::vector<AcDbObjectId> both = selected(ss);
  ASSERT_EQ(both.size(), 2u);
  // Handles are compared because they are saved with the drawing, while an object id belongs to
  // one database in memory.
  EXPECT_EQ(both[0].handle(), ids_[0].handle());
  EXPECT_EQ(both[1].handle(), ids_[1].handle());
  {
    AcDbEntityPointer first(both[0], AcDb::kForWrite);
    // Erasing after the load shows that selection follows changes in a drawing read from a file,
    // not just its state when read.
    ASSERT_EQ(first->erase(), Acad::eOk);
  }
  ASSERT_EQ(acedSSGet(L"C", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{both[1]});
  // The loaded database is destroyed at the end of this test, so the working pointer must move off
  // it first.
  acdbHostApplicationServices()->setWorkingDatabase(db_.get());
}

TEST_F(DatabaseSelectionTest, WindowsAgreeWithAPlainLookAtEveryEntity) {
  // A fixed seed makes the numbers repeat from run to run, so a mismatch can be reproduced.
  unsigned state = 11;
  auto next = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    // The low eight bits of such a generator repeat with short periods, so they are shifted out.
    // The result is a whole number from 0 to range - 1.
    return static_cast<double>((state >> 8) % range);
  };
  for (int i = 0; i < 1500; ++i) {
    // Whole coordinates and sides of 0 to 11 make shared edges and boxes without width or height
    // likely, which are the borderline cases for the comparisons below.
    const double x = next(300), y = next(300);
    add({x, y, 0}, {x + next(12), y + next(12), 0});
  }
  for (int round = 0; round < 30; ++round) {
    for (int k = 0; k < 40; ++k) {
      AcDbObjectPointer<SelBox> box(ids_[static_cast<size_t>(next(static_cast<unsigned>(ids_.size())))],
                                    AcDb::kForWrite, true);
      // About one change in three flips the erased state; the others move the box. An erased box
      // can be moved as well, and must be found at its new place if it is restored later.
      if (next(3) == 0) {
        box->erase(!box->isErased());
        continue;
      }
      const double x = next(300), y = next(300);
      box->lo.set(x, y, 0);
      box->hi.set(x + next(12), y + next(12), 0);
    }
    ads_point a = {next(300), next(300), 0}, b = {next(300), next(300), 0};
    // The corners come in any order, so they are sorted for the plain check: 200,40 and 50,90 give
    // x 50 to 200 and y 40 to 90.
    const double x0 = std::min(a[0], b[0]), y0 = std::min(a[1], b[1]), x1 = std::max(a[0], b[0]),
                 y1 = std::max(a[1], b[1]);
    std::vector<AcDbObjectId> inside, crossing;
    for (const AcDbObjectId& id : ids_) {
      AcDbObjectPointer<SelBox> box(id, AcDb::kForRead);
      // Opened without the erased flag, an erased box gives a null pointer and counts for neither
      // list.
      if (!box) continue;
      // Edges that just touch count for both modes: the window takes a box ending on its border,
      // and crossing takes one that only meets it.
      if (box->lo.x >= x0 && box->hi.x <= x1 && box->lo.y >= y0 && box->hi.y <= y1) inside.push_back(id);
      if (box->lo.x <= x1 && box->hi.x >= x0 && box->lo.y <= y1 && box->hi.y >= y0) crossing.push_back(id);
    }
    ads_name ss;
    // The lists are compared in order too, so the selection must return creation order even after
    // boxes have been moved, erased and restored.
    EXPECT_EQ(acedSSGet(L"W", a, b, nullptr, ss) == RTNORM ? selected(ss) : std::vector<AcDbObjectId>{}, inside);
    EXPECT_EQ(acedSSGet(L"C", a, b, nullptr, ss) == RTNORM ? selected(ss) : std::vector<AcDbObjectId>{}, crossing);
  }
}

TEST_F(DatabaseSelectionTest, ZoomExtentsShowsTheWholeDrawing) {
  script(L"ZOOM\nE\n");
  line().runCommandLoop();
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").x, 10);
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").y, 3);
  // The boxes together span 0,0 to 20,6. In a view of 1600 by 900 the width decides: showing 20
  // across takes a height of 11.25, more than the 6 needed upwards.
  EXPECT_DOUBLE_EQ(korvel::sysVarReal(L"VIEWSIZE"), 20 * 900.0 / 1600.0);
}

// A dimension read from a file is as large as what it draws: its block's line 20 below the line it measures.
// ZOOM E shows both, centred between them.
TEST_F(DatabaseSelectionTest, ZoomExtentsShowsWhatADimensionDraws) {
  const TempFolder folder("korvel-dimension-extents");
  const std::filesystem::path path = folder.path() / "dimension.dxf";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read. Block *D1 holds a line at y -20, the entities hold one at y 0, and the
  // dimension refers to the block by name.
  std::ofstream(path) << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n*D1\n70\n1\n10\n0\n20\n0\n30\n0\n"
                         "0\nLINE\n8\n0\n10\n0\n20\n-20\n30\n0\n11\n100\n21\n-20\n31\n0\n0\nENDBLK\n0\nENDSEC\n"
                         "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n0\n"
                         "0\nDIMENSION\n8\n0\n100\nAcDbEntity\n100\nAcDbDimension\n2\n*D1\n10\n100\n20\n-20\n30\n0\n"
                         "70\n33\n3\nStandard\n100\nAcDbAlignedDimension\n13\n0\n23\n0\n33\n0\n14\n100\n24\n0\n34\n0\n"
                         "0\nENDSEC\n0\nEOF\n";
  auto loaded = std::make_unique<AcDbDatabase>(false, true);
  ASSERT_EQ(loaded->readDwgFile(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(loaded.get());
  script(L"ZOOM\nE\n");
  line().runCommandLoop();
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").x, 50);
  // Halfway between y 0 and -20. If the dimension's block were left out of its extents, the centre
  // would not sit between the two lines.
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").y, -10);
  acdbHostApplicationServices()->setWorkingDatabase(db_.get());
}

// A block of a unit circle inserted at (30,30) scaled 2 along X covers
// (28,29)-(32,31): a window round that takes it, one a little inside does not.
TEST_F(DatabaseSelectionTest, AWindowTakesAnUnevenlyScaledReferenceOfACircle) {
  AcDbObjectId defId;
  {
    AcDbObjectPointer<AcDbBlockTable> blocks(db_->blockTableId(), AcDb::kForWrite);
    auto* def = new AcDbBlockTableRecord();
    def->setName(L"RING");
    // Adding the record to the table yields the id that the reference needs, and it happens before
    // the circle is appended.
    ASSERT_EQ(blocks->add(defId, def), Acad::eOk);
    auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
    ASSERT_EQ(def->appendAcDbEntity(circle), Acad::eOk);
    circle->close();
    def->close();
  }
  AcDbObjectId refId;
  {
    auto* ref = new AcDbBlockReference(AcGePoint3d(30, 30, 0), defId);
    EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(2, 1, 1)), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(refId, ref), Acad::eOk);
    ref->close();
  }
  ads_name ss;
  // Leaves a margin of 0.1 on every side. If the larger scale were applied in both directions, the
  // extents would reach down to y 28 and the window would miss the reference.
  ads_point a = {27.9, 28.9, 0}, b = {32.1, 31.1, 0};
  ASSERT_EQ(acedSSGet(L"W", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(selected(ss), std::vector<AcDbObjectId>{refId});
  // The left edge moves to 28.1, past the reference's own edge at 28, so it is no longer wholly
  // inside.
  ads_point narrow = {28.1, 28.9, 0};
  EXPECT_NE(acedSSGet(L"W", narrow, b, nullptr, ss), RTNORM);
}

}  // namespace
