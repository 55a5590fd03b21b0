// Objects of a module's class in a drawing read before the module loads, or
// kept while it unloads: proxies that keep every group, and objects of the
// class again once it joins the class dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/database.h"
#include "db/proxy.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "rx/class_life.h"
#include "rx/resbuf.h"

namespace {

// A module-style class: its descriptor joins the dictionary only through
// rxInit, and its data goes through the dwg filer.
class LateMark : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(LateMark);
  AcGePoint3d where;
  std::wstring label;
  Adesk::Int32 count = 0;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    AcDbEntity::dwgOutFields(f);
    f->writePoint3d(where);
    f->writeString(label.c_str());
    f->writeInt32(count);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    AcDbEntity::dwgInFields(f);
    f->readPoint3d(&where);
    f->readString(label);
    f->readInt32(&count);
    return f->filerStatus();
  }
};

KORVEL_MODULE_CLASS_DESC(LateMark, AcDbEntity, L"LATEMARK", L"LateMarkApp", 0xBFF)
AcRxClass* LateMark::isA() const { return desc(); }
void LateMark::rxInit() { acrxRegisterClass(desc()); }

std::string dxfOf(AcDbDatabase& db) {
  std::string out;
  EXPECT_EQ(korvel::dxf::writeDatabase(db, out), Acad::eOk);
  return out;
}

void read(AcDbDatabase& db, const std::string& text) {
  std::wstring error;
  ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << std::string(error.begin(), error.end());
}

AcDbObject* objectAt(AcDbDatabase& db, AcDbHandle handle) {
  AcDbObjectId id;
  return db.getAcDbObjectId(id, false, handle) == Acad::eOk ? id.stub()->object : nullptr;
}

struct LateClass : ::testing::Test {
  AcDbDatabase drawn;
  AcDbHandle mark;

  void SetUp() override {
    LateMark::rxInit();
    acdbHostApplicationServices()->setWorkingDatabase(&drawn);
    drawn.registerApp(L"KORVELTEST");
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, drawn.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* m = new LateMark();
    m->where = AcGePoint3d(1.5, -2, 0.25);
    m->label = L"园路 ^one";
    m->count = 42;
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, m), Acad::eOk);
    m->setColorIndex(3);
    ResbufChain xd(acutBuildList(1001, L"KORVELTEST", 1000, L"kept", 0));
    m->setXData(xd.get());
    mark = m->handle();
    m->close();
    space->close();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    LateMark::rxInit();
  }
};

void expectWhole(AcDbObject* obj) {
  LateMark* m = LateMark::cast(obj);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->where, AcGePoint3d(1.5, -2, 0.25));
  EXPECT_EQ(m->label, L"园路 ^one");
  EXPECT_EQ(m->count, 42);
  EXPECT_EQ(m->colorIndex(), 3);
  ResbufChain xd(m->xData(L"KORVELTEST"));
  ASSERT_TRUE(xd.get() && xd.get()->rbnext);
  EXPECT_EQ(std::wstring(xd.get()->rbnext->resval.rstring), L"kept");
}

TEST_F(LateClass, ADrawingReadBeforeItsClassKeepsTheProxyByteForByteAndGetsTheObjectWhenTheClassJoins) {
  const std::string saved = dxfOf(drawn);
  deleteAcRxClass(LateMark::desc());
  AcDbDatabase opened(false);
  read(opened, saved);
  ASSERT_TRUE(AcDbProxyEntity::cast(objectAt(opened, mark)));
  EXPECT_EQ(dxfOf(opened), saved);

  LateMark::rxInit();
  expectWhole(objectAt(opened, mark));
  EXPECT_EQ(objectAt(opened, mark)->ownerId(), opened.modelSpaceId());
  EXPECT_EQ(dxfOf(opened), saved);
}

TEST_F(LateClass, ObjectsOfADeletedClassBecomeProxiesThatSaveAsTheObjectsDid) {
  drawn.beginUndoGroup();
  {
    AcDbObjectId id;
    ASSERT_EQ(drawn.getAcDbObjectId(id, false, mark), Acad::eOk);
    AcDbObjectPointer<LateMark> m(id, AcDb::kForWrite);
    ASSERT_EQ(m.openStatus(), Acad::eOk);
    m->count = 7;
  }
  drawn.endUndoGroup();
  const std::string saved = dxfOf(drawn);

  deleteAcRxClass(LateMark::desc());
  ASSERT_TRUE(AcDbProxyEntity::cast(objectAt(drawn, mark)));
  EXPECT_EQ(dxfOf(drawn), saved);
  // The journal's copy of the object was of the class that left.
  EXPECT_FALSE(drawn.undoLastGroup());

  LateMark::rxInit();
  LateMark* back = LateMark::cast(objectAt(drawn, mark));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->count, 7);
  EXPECT_EQ(back->label, L"园路 ^one");
}

TEST_F(LateClass, AnOpenObjectIsLeftAsItIs) {
  deleteAcRxClass(LateMark::desc());
  AcDbObjectId id;
  ASSERT_EQ(drawn.getAcDbObjectId(id, false, mark), Acad::eOk);
  AcDbObject* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
  LateMark::rxInit();
  EXPECT_EQ(id.stub()->object, proxy);
  proxy->close();
}

TEST(ProxyEntity, AColourOrLinetypeAmongItsOwnGroupsStaysItsOwnFromOneSaveToTheNext) {
  // An unknown entity without subclass markers whose own groups hold a
  // colour and a linetype after its other data.
  const std::string file =
      "0\nSECTION\n2\nENTITIES\n0\nFOO\n1\nx\n62\n256\n62\n256\n6\nDASHED\n0\nENDSEC\n0\nEOF\n";
  AcDbDatabase first(false);
  read(first, file);
  const std::string once = dxfOf(first);
  AcDbDatabase second(false);
  read(second, once);
  EXPECT_EQ(dxfOf(second), once);
  const size_t own = once.find("\n  1\nx\n");
  ASSERT_NE(own, std::string::npos);
  EXPECT_NE(once.find(" 62\n256\n 62\n256\n  6\nDASHED\n", own), std::string::npos) << once.substr(own, 80);
}

}  // namespace

// A class that joins looks for proxies of its name only where the count of
// live proxies says there are some: every way a proxy comes and goes counts.
TEST(ProxyTypeName, CountsTheProxiesAliveUnderEachName) {
  const ACHAR* name = L"KORVEL_COUNTED";
  EXPECT_FALSE(AcDbProxyTypeName::anyNamed(name));
  {
    auto entity = std::make_unique<AcDbProxyEntity>(name);
    AcDbProxyObject object{std::wstring(name)};
    EXPECT_TRUE(AcDbProxyTypeName::anyNamed(name));
    entity.reset();
    EXPECT_TRUE(AcDbProxyTypeName::anyNamed(name));
  }
  EXPECT_FALSE(AcDbProxyTypeName::anyNamed(name));

  // A copy made in memory takes its name from the data it is given.
  AcDbProxyObject copy;
  {
    AcDbProxyObject original{std::wstring(name)};
    AcDbDxfFiler filer(AcDbDxfFiler::Mode::kWriting, AcDb::kCopyFiler);
    AcDbObject::fileOut(&original, filer);
    filer.setMode(AcDbDxfFiler::Mode::kReading);
    AcDbObject::fileIn(&copy, filer);
  }
  EXPECT_EQ(copy.originalDxfName(), name);
  EXPECT_TRUE(AcDbProxyTypeName::anyNamed(name));
  EXPECT_FALSE(AcDbProxyTypeName::anyNamed(nullptr));
}
