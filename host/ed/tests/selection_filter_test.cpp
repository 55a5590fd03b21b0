// "X" selections with the filters the modules find their records by: xdata
// application, layer, colour, type and block name, alone and together, over
// a drawing where some entities match each filter and some do not.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/layer.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/select_by_application.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "session.h"

namespace {

class SelectionFilter : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    for (const wchar_t* layer : {L"道路中心线", L"管线"}) addLayer(layer);
    for (const wchar_t* app : {L"道路中心线", L"管线"}) db_->registerApp(app);
    const AcDbObjectId tree = addBlock(L"树"), lamp = addBlock(L"灯");
    // 0: centre line on its layer, red, with its application's xdata.
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), L"道路中心线", 1, {L"道路中心线"});
    // 1: a line on the same layer, by layer, without xdata.
    add(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)), L"道路中心线", 256, {});
    // 2: a red circle on layer 0 carrying both applications.
    add(new AcDbCircle(AcGePoint3d(20, 0, 0), AcGeVector3d::kZAxis, 2), L"0", 1, {L"道路中心线", L"管线"});
    // 3: a green circle on the pipe layer with the pipe application.
    add(new AcDbCircle(AcGePoint3d(30, 0, 0), AcGeVector3d::kZAxis, 2), L"管线", 3, {L"管线"});
    // 4: a tree on layer 0, by layer, without xdata.
    add(new AcDbBlockReference(AcGePoint3d(40, 0, 0), tree), L"0", 256, {});
    // 5: a red lamp on the centre-line layer with the centre-line application.
    add(new AcDbBlockReference(AcGePoint3d(50, 0, 0), lamp), L"道路中心线", 1, {L"道路中心线"});
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    Session::TearDown();
  }

  void addLayer(const wchar_t* name) {
    AcDbObjectPointer<AcDbLayerTable> layers(db_->layerTableId(), AcDb::kForWrite);
    auto* record = new AcDbLayerTableRecord();
    record->setName(name);
    ASSERT_EQ(layers->add(record), Acad::eOk);
    record->close();
  }
  AcDbObjectId addBlock(const wchar_t* name) {
    AcDbObjectPointer<AcDbBlockTable> blocks(db_->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    EXPECT_EQ(blocks->add(record), Acad::eOk);
    AcDbObjectId id = record->objectId();
    record->close();
    return id;
  }
  void add(AcDbEntity* ent, const wchar_t* layer, Adesk::UInt16 colour, const std::vector<const wchar_t*>& apps) {
    ent->setDatabaseDefaults(db_.get());
    ASSERT_EQ(ent->setLayer(layer), Acad::eOk);
    ent->setColorIndex(colour);
    for (const wchar_t* app : apps) {
      ResbufChain xdata(acutBuildList(1001, app, 1000, L"记录", 0));
      ASSERT_EQ(ent->setXData(xdata.get()), Acad::eOk);
    }
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    ids_.push_back(id);
  }

  // Positions (in the drawing's order) of what an "X" selection with the filter finds.
  std::vector<int> select(const resbuf* filter) {
    ads_name ss;
    std::vector<int> found;
    if (acedSSGet(L"X", nullptr, nullptr, filter, ss) != RTNORM) return found;
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e;
      acedSSName(ss, i, e);
      AcDbObjectId id;
      acdbGetObjectId(id, e);
      for (size_t k = 0; k < ids_.size(); ++k)
        if (ids_[k] == id) found.push_back(static_cast<int>(k));
    }
    acedSSFree(ss);
    return found;
  }

  // Positions (in the drawing's order) of the ids.
  std::vector<int> positions(const AcDbObjectIdArray& ids) {
    std::vector<int> found;
    for (AcDbObjectId id : ids)
      for (size_t k = 0; k < ids_.size(); ++k)
        if (ids_[k] == id) found.push_back(static_cast<int>(k));
    return found;
  }

  std::unique_ptr<AcDbDatabase> db_;
  std::vector<AcDbObjectId> ids_;
};

TEST_F(SelectionFilter, EachGroupAndTheirCombinationsFindExactlyTheMatchingEntities) {
  struct Case {
    const char* what;
    resbuf* filter;
    std::vector<int> expected;
  } cases[] = {
      {"application", acutBuildList(-3, 1001, L"道路中心线", 0), {0, 2, 5}},
      {"other application", acutBuildList(-3, 1001, L"管线", 0), {2, 3}},
      {"both applications", acutBuildList(-3, 1001, L"道路中心线", 1001, L"管线", 0), {2}},
      {"unregistered application", acutBuildList(-3, 1001, L"地块类", 0), {}},
      {"layer", acutBuildList(8, L"道路中心线", 0), {0, 1, 5}},
      {"layer pattern", acutBuildList(8, L"道路*,管线", 0), {0, 1, 3, 5}},
      {"colour", acutBuildList(62, 1, 0), {0, 2, 5}},
      {"colour by layer", acutBuildList(62, 256, 0), {1, 4}},
      {"type", acutBuildList(RTDXF0, L"CIRCLE", 0), {2, 3}},
      {"type pattern", acutBuildList(RTDXF0, L"LINE,INSERT", 0), {0, 1, 4, 5}},
      {"block name", acutBuildList(2, L"树", 0), {4}},
      {"block name pattern", acutBuildList(2, L"灯,树", 0), {4, 5}},
      {"layer and application", acutBuildList(8, L"道路中心线", -3, 1001, L"道路中心线", 0), {0, 5}},
      {"type and layer", acutBuildList(RTDXF0, L"LINE", 8, L"道路中心线", 0), {0, 1}},
      {"type, colour and application", acutBuildList(RTDXF0, L"CIRCLE", 62, 1, -3, 1001, L"管线", 0), {2}},
      {"block name and application", acutBuildList(2, L"*", -3, 1001, L"道路中心线", 0), {5}},
      {"layer and colour", acutBuildList(8, L"管线", 62, 1, 0), {}},
  };
  for (Case& c : cases) {
    ResbufChain filter(c.filter);
    EXPECT_EQ(select(filter.get()), c.expected) << c.what;
  }
}

TEST_F(SelectionFilter, ErasedEntitiesAreNotFound) {
  {
    AcDbEntityPointer ent(ids_[0], AcDb::kForWrite);
    ASSERT_EQ(ent->erase(), Acad::eOk);
  }
  ResbufChain filter(acutBuildList(-3, 1001, L"道路中心线", 0));
  EXPECT_EQ(select(filter.get()), (std::vector<int>{2, 5}));
  EXPECT_EQ(positions(korvelSelectByApplication(L"道路中心线")), (std::vector<int>{2, 5}));
}

// The modules' one way to find their records: the same entities, in the same order, as "X" with the
// application's filter (and the layer's, when one is given).
TEST_F(SelectionFilter, SelectByApplicationFindsWhatTheFilterFinds) {
  struct Case {
    const wchar_t* application;
    const wchar_t* layer;
    std::vector<int> expected;
  } cases[] = {
      {L"道路中心线", nullptr, {0, 2, 5}},
      {L"管线", nullptr, {2, 3}},
      {L"地块类", nullptr, {}},
      {L"道路中心线", L"道路中心线", {0, 5}},
      {L"管线", L"道路*", {}},
      {L"管线", L"管线,0", {2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(positions(korvelSelectByApplication(c.application, c.layer)), c.expected) << c.application;
    ResbufChain filter(c.layer ? acutBuildList(8, c.layer, -3, 1001, c.application, 0)
                               : acutBuildList(-3, 1001, c.application, 0));
    EXPECT_EQ(select(filter.get()), c.expected) << c.application;
  }
}

// In a box: the circles about (20,0) and (30,0) (radius 2) meet the box (15,-5)-(35,5), the centre line
// (0,0)-(10,0) only touches the box (10,-1)-(12,1), and nothing lies in (100,100)-(110,110).
TEST_F(SelectionFilter, SelectByApplicationInABoxLooksOnlyThere) {
  struct Case {
    const wchar_t* application;
    AcGePoint3d corner1, corner2;
    std::vector<int> expected;
  } cases[] = {
      {L"管线", {15, -5, 0}, {35, 5, 0}, {2, 3}},
      {L"道路中心线", {35, 5, 0}, {15, -5, 0}, {2}},
      {L"道路中心线", {10, -1, 0}, {12, 1, 0}, {0}},
      {L"道路中心线", {100, 100, 0}, {110, 110, 0}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(positions(korvelSelectByApplicationInBox(c.application, c.corner1, c.corner2)), c.expected)
        << c.application;
}

}  // namespace
