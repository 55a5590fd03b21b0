/*
 * Saves drawings as DXF, reads them back and compares what returns, for a custom entity, unknown
 * records, blocks, texts, draw order and hatches. Several tests also have python3-ezdxf audit the
 * saved file, so a mistake that the writer and the reader share can still be noticed. Others give
 * the reader damaged text, odd line weights or wrong counts, or the writer numbers that are not
 * finite. Objects are found again by handle, which a save keeps, and the host's working database
 * is set wherever a test builds objects that rely on it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "db/database.h"
#include "db/group.h"
#include "db/keptentities.h"
#include "db/layer.h"
#include "db/proxy.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "testing/python_script.h"

// A module-style entity whose own data goes only through the dwg filer.
class RoundTripMark : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(RoundTripMark);
  AcGePoint3dArray points;
  double width = 0.0;
  std::wstring note;

  // The filer stores bare values without names, so dwgInFields must read them in exactly this
  // order and with these types: the base class's data, a version, the width, the note, the point
  // count and then the points.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    AcDbEntity::dwgOutFields(f);
    f->writeInt16(1);
    f->writeDouble(width);
    f->writeString(note.c_str());
    // The count goes out before the points, since the reader has no other way to know how many
    // follow. As a 16-bit value it can stand for at most 65535 points.
    f->writeUInt16(static_cast<Adesk::UInt16>(points.length()));
    for (const AcGePoint3d& p : points) f->writePoint3d(p);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    AcDbEntity::dwgInFields(f);
    Adesk::Int16 version = 0;
    Adesk::UInt16 n = 0;
    // The version is not compared with anything, but it must be read to bring the filer to the
    // width.
    f->readInt16(&version);
    f->readDouble(&width);
    f->readString(note);
    f->readUInt16(&n);
    // Points the object already holds are dropped first; otherwise reading into a used object
    // would add to them.
    points.removeAll();
    for (int k = 0; k < n; ++k) {
      AcGePoint3d p;
      f->readPoint3d(&p);
      points.append(p);
    }
    return f->filerStatus();
  }
};
ACRX_DXF_DEFINE_MEMBERS(RoundTripMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0xBFF, ROUNDTRIPMARK,
                        RoundTripMark);
ACDB_REGISTER_CLASS(RoundTripMark)

namespace {

// The process id keeps test runs side by side from writing over each other's files. It comes last:
// for "drawing.dxf" and process 42 the name is korvel_drawing.dxf_42, so a test that depends on an
// extension has to add it itself.
std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("korvel_") + name + "_" + std::to_string(::getpid()))).string();
}

// Widens byte by byte, which is right for ASCII only; paths given to it must not hold other
// characters.
std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// python3-ezdxf reads the file and audits it; returns its report.
std::string ezdxfAudit(const std::string& path) {
  // The messages come first and the totals last, in the form "errors 0 entities 1". The tests look
  // for that piece and print the whole report when it is absent.
  return runPythonScript("import sys, ezdxf\n"
                         "doc = ezdxf.readfile(sys.argv[1])\n"
                         "a = doc.audit()\n"
                         "for e in a.errors: print(e.message)\n"
                         "print('errors', len(a.errors), 'entities', len(doc.modelspace()))\n",
                         {path});
}

struct DxfFile : ::testing::Test {
  AcDbDatabase db;
  std::string path = tempPath("drawing.dxf");
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { std::remove(path.c_str()); }

  // The checks here are EXPECT and not ASSERT, because ASSERT returns without a value and this
  // function returns an id. The mark gets two points, the second with 1e-7 as its y, to see
  // whether small numbers come through the text.
  AcDbObjectId addMark(double width, const wchar_t* note) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* m = new RoundTripMark();
    m->width = width;
    m->note = note;
    m->points.append(AcGePoint3d(1, 2, 3));
    m->points.append(AcGePoint3d(-4.25, 1e-7, 0));
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, m), Acad::eOk);
    m->setColorIndex(3);
    m->close();
    space->close();
    return id;
  }
};

TEST_F(DxfFile, SavedDrawingReadsBackWholeAndPassesEzdxfAudit) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"道路中心线");
  layer->setColor(AcCmColor::fromIndex(1));
  layer->setIsOff(true);
  ASSERT_EQ(layers->add(layer), Acad::eOk);
  AcDbObjectId layerId = layer->objectId();
  layer->close();
  layers->close();
  // The layer becomes current before the mark is made, so the mark takes it without being told;
  // the layer name checked after the read depends on this order.
  ASSERT_EQ(db.setClayer(layerId), Acad::eOk);

  // A DXF value ends with its line, so the line break in the note has to be written in coded form.
  // The caret starts such codes, so a plain caret needs coding too.
  AcDbObjectId mark = addMark(2.5, L"line one\nline ^two");
  // The application name is registered before the xdata that uses it is attached.
  ASSERT_EQ(acdbRegApp(L"绿化树"), RTNORM);
  {
    AcDbEntityPointer ent(mark, AcDb::kForWrite);
    ResbufChain xd(acutBuildList(1001, L"绿化树", 1000, L"绿化树名=银杏", 1040, 1.5, 1070, 7, 0));
    ASSERT_EQ(ent->setXData(xd.get()), Acad::eOk);
  }
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto* group = new AcDbGroup();
  AcDbObjectId groupId;
  ASSERT_EQ(groups->setAt(L"*NoName", group, groupId), Acad::eOk);
  group->append(mark);
  group->close();
  groups->close();
  // An id belongs to one drawing; the handle is what can be looked up in the one that is read.
  AcDbHandle markHandle = mark.handle();

  ASSERT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eOk);
  std::string report = ezdxfAudit(path);
  EXPECT_NE(report.find("errors 0 entities 1"), std::string::npos) << report;

  // Created without the default contents, as the file brings its own tables and dictionaries.
  AcDbDatabase loaded(false, true);
  ASSERT_EQ(loaded.readDwgFile(wide(path).c_str()), Acad::eOk) << std::string(loaded.lastFileError().begin(), loaded.lastFileError().end());
  AcDbObjectId back;
  ASSERT_EQ(loaded.getAcDbObjectId(back, false, markHandle), Acad::eOk);
  AcDbObjectPointer<RoundTripMark> m(back);
  ASSERT_EQ(m.openStatus(), Acad::eOk);
  EXPECT_EQ(m->note, L"line one\nline ^two");
  EXPECT_DOUBLE_EQ(m->width, 2.5);
  ASSERT_EQ(m->points.length(), 2);
  // Compared exactly and not within a tolerance: the saved decimal must have enough digits to give
  // the same double.
  EXPECT_EQ(m->points[1].y, 1e-7);
  EXPECT_EQ(m->colorIndex(), 3);
  EXPECT_EQ(m->layerName(), L"道路中心线");
  ResbufChain xd(m->xData(L"绿化树"));
  ASSERT_NE(xd.get(), nullptr);
  // The first item of the chain is the application name under 1001, so the string is the one after
  // it.
  EXPECT_STREQ(xd.get()->rbnext->resval.rstring, L"绿化树名=银杏");
  EXPECT_EQ(acdbSymbolName(loaded.clayer()), L"道路中心线");
  AcDbLayerTableRecord* readLayer = nullptr;
  ASSERT_EQ(acdbOpenObject(readLayer, loaded.clayer()), Acad::eOk);
  EXPECT_TRUE(readLayer->isOff());
  EXPECT_EQ(readLayer->colorIndex(), 1);
  readLayer->close();
  AcDbDictionary* readGroups = nullptr;
  ASSERT_EQ(loaded.getGroupDictionary(readGroups), Acad::eOk);
  EXPECT_EQ(readGroups->numEntries(), 1u);
  readGroups->close();
}

TEST_F(DxfFile, UnknownObjectsRoundTripAsProxies) {
  const char* text =
      "0\nSECTION\n2\nENTITIES\n0\nFANCYTHING\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbFancy\n40\n1.25\n1\nkeep me\n"
      "0\nFANCYTHING\n5\n2D\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbFancy\n40\n2.5\n"
      "0\nODDENT\n5\n2E\n6\nCENTER\n100\nAcDbOdd\n90\n3\n"
      "0\nREGION\n5\n2C\n100\nAcDbEntity\n8\n0\n100\nAcDbModelerGeometry\n70\n1\n1\nacis data\n"
      "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n100\nAcDbDictionary\n3\nODD\n350\n2B\n"
      "0\nODDOBJECT\n5\n2B\n330\nC\n100\nAcDbOdd\n90\n77\n0\nENDSEC\n0\nEOF\n";
  std::wstring error;
  AcDbDatabase first(false, true);
  ASSERT_EQ(korvel::dxf::readDatabase(first, text, error), Acad::eOk) << std::string(error.begin(), error.end());
  std::string saved;
  // The two saves are compared with each other and not with the text above, whose layout the
  // writer need not follow. If a read lost or reordered something in a record that is saved, the
  // second save would differ.
  korvel::dxf::writeDatabase(first, saved);
  AcDbDatabase second(false, true);
  ASSERT_EQ(korvel::dxf::readDatabase(second, saved, error), Acad::eOk);
  std::string again;
  korvel::dxf::writeDatabase(second, again);
  EXPECT_EQ(saved, again);
  EXPECT_NE(again.find("keep me"), std::string::npos);
  EXPECT_NE(again.find("ODDOBJECT"), std::string::npos);
  AcDbObjectId proxy;
  ASSERT_EQ(second.getAcDbObjectId(proxy, false, AcDbHandle(0x2A)), Acad::eOk);
  EXPECT_TRUE(AcDbProxyEntity::cast(proxy.stub()->object));
  AcDbObjectId onPaper;
  ASSERT_EQ(second.getAcDbObjectId(onPaper, false, AcDbHandle(0x2D)), Acad::eOk);
  // Group 67 with the value 1 puts this entity on paper, so its owner must be the paper space even
  // though it stood in ENTITIES with the others.
  EXPECT_EQ(onPaper.stub()->object->ownerId(), second.paperSpaceId());
  // Without its marker, the common part is read from the groups before the first marker.
  AcDbObjectId unmarked;
  ASSERT_EQ(second.getAcDbObjectId(unmarked, false, AcDbHandle(0x2E)), Acad::eOk);
  EXPECT_EQ(acdbSymbolName(AcDbEntity::cast(unmarked.stub()->object)->linetypeId()), L"CENTER");
  AcDbObjectId region;
  ASSERT_EQ(second.getAcDbObjectId(region, false, AcDbHandle(0x2C)), Acad::eOk);
  // A region comes back as its own class and not as a proxy, yet the modeler text it was read with
  // must still be in the file.
  EXPECT_TRUE(AcDbRegion::cast(region.stub()->object));
  EXPECT_NE(again.find("acis data"), std::string::npos);
}

// The message is a piece to be found in the error, not the whole of it.
struct Damaged {
  const char* text;
  const char* message;
};

TEST(DxfDamaged, ErrorsNameTheLineAndLeaveTheDrawingAlone) {
  const Damaged cases[] = {
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n8\n", "line 10"},
      {"0\nSECTION\n2\nENTITIES\nxx\nLINE\n", "line 5: a group code was expected"},
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\nnot-a-number\n0\nENDSEC\n0\nEOF\n", "line 8: a number"},
      {"0\nSECTION\n2\nHEADER\n", "ends"},
      {"0\nSECTION\n2\nENTITIES\n0\n\n5\n2A\n0\nENDSEC\n0\nEOF\n", "line 5: a record without a valid type"},
      {"0\nSECTION\n2\nOBJECTS\n0\nODD\x01THING\n5\n2A\n0\nENDSEC\n0\nEOF\n", "line 5: a record without a valid type"},
      // Numbers that are not finite decimals are damage, not values.
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\ninf\n20\n0\n0\nENDSEC\n0\nEOF\n", "line 8: a number"},
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n0\n20\nnan\n0\nENDSEC\n0\nEOF\n", "line 10: a number"},
      {"0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n40\n1e999\n0\nENDSEC\n0\nEOF\n", "line 12: a number"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0x10\n0\nENDSEC\n0\nEOF\n", "line 8: a number"},
      // Binary xdata is whole bytes of hex digits.
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n1001\nACAD\n1004\nABC\n0\nENDSEC\n0\nEOF\n", "line 10: binary data"},
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n1001\nACAD\n1004\n0G\n0\nENDSEC\n0\nEOF\n", "line 10: binary data"},
      // Only xdata's own groups stand in xdata.
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n1001\nACAD\n1099\nx\n0\nENDSEC\n0\nEOF\n", "line 9: group 1099 inside xdata"},
      {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n1001\nACAD\n1020\n5\n0\nENDSEC\n0\nEOF\n", "line 9: group 1020 inside xdata"},
  };
  // One drawing takes all the failed reads in turn, so each read after the first also runs on a
  // drawing that has already refused a file.
  AcDbDatabase db;
  AcDbObjectId modelSpace = db.modelSpaceId();
  std::string path = tempPath("damaged.dxf");
  for (const Damaged& c : cases) {
    // Binary mode keeps the line ends and control characters as they stand in the table, whatever
    // the platform.
    std::ofstream(path, std::ios::binary) << c.text;
    EXPECT_NE(db.readDwgFile(wide(path).c_str()), Acad::eOk) << c.text;
    std::string message(db.lastFileError().begin(), db.lastFileError().end());
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    // A refused file must not have replaced the tables: the model space is still the object it was
    // before.
    EXPECT_EQ(db.modelSpaceId(), modelSpace);
  }
  std::remove(path.c_str());
}

// A line weight that is no line weight (256) is read as the default of its
// place: by layer for the current weight and an entity, the default for a layer.
TEST(DxfDamaged, LineWeightsOutsideTheListReadAsTheirDefault) {
  // Three weights that are not in the list, one for each place: 256 in the header, 999 on a layer
  // and -7 on a line. None of them makes the read fail.
  const char* text =
      "0\nSECTION\n2\nHEADER\n9\n$CELWEIGHT\n370\n256\n0\nENDSEC\n"
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n5\n30\n100\nAcDbSymbolTableRecord\n"
      "100\nAcDbLayerTableRecord\n2\nheavy\n70\n0\n62\n7\n370\n999\n0\nENDTAB\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2A\n100\nAcDbEntity\n8\nheavy\n370\n-7\n100\nAcDbLine\n"
      "10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n";
  std::wstring error;
  AcDbDatabase db(false, true);
  ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << std::string(error.begin(), error.end());
  EXPECT_EQ(db.celweight(), AcDb::kLnWtByLayer);
  AcDbObjectId line;
  ASSERT_EQ(db.getAcDbObjectId(line, false, AcDbHandle(0x2A)), Acad::eOk);
  const auto* entity = AcDbEntity::cast(line.stub()->object);
  EXPECT_EQ(entity->lineWeight(), AcDb::kLnWtByLayer);
  // The layer is reached through the line, so this also shows that the name "heavy" led to the
  // record from the table.
  const auto* layer = AcDbLayerTableRecord::cast(entity->layerId().stub()->object);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->lineWeight(), AcDb::kLnWtByLwDefault);
}

TEST(DxfPaths, DwgNamesAreSavedAsDxf) {
  AcDbDatabase db;
  std::string base = tempPath("named");
  // The drawing is written under the same base name with .dxf, also when the extension is in
  // capitals. Reading the .dwg name afterwards must find that file, although no .dwg was written.
  ASSERT_EQ(db.saveAs(wide(base + ".DWG").c_str(), false), Acad::eOk);
  EXPECT_TRUE(std::filesystem::exists(base + ".dxf"));
  AcDbDatabase back(false, true);
  EXPECT_EQ(back.readDwgFile(wide(base + ".dwg").c_str()), Acad::eOk);
  std::remove((base + ".dxf").c_str());
}

}  // namespace

#include "db/attdef.h"
#include "db/blockref.h"
#include "db/mtext.h"
#include "db/point.h"
#include "db/sortents.h"
#include "db/xrecord.h"

namespace {

// The block's drawing owns the entity from here on, and both are closed on return. A caller that
// keeps its pointer may read through it only as long as that drawing lives, and should not close
// it again.
AcDbObjectId appendTo(AcDbObjectId block, AcDbEntity* e) {
  AcDbBlockTableRecord* record = nullptr;
  EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(record->appendAcDbEntity(id, e), Acad::eOk);
  e->close();
  record->close();
  return id;
}

TEST(DxfDrawing, BlocksTextsDrawOrderAndRecordsSurviveSaveAndEzdxf) {
  // Source of the block: its model space becomes the contents of the block inserted into db below.
  // It must outlive the use of def, which it owns.
  AcDbDatabase side;
  acdbHostApplicationServices()->setWorkingDatabase(&side);
  appendTo(side.modelSpaceId(), new AcDbPoint(AcGePoint3d(1, 1, 0)));
  auto* def = new AcDbAttributeDefinition(AcGePoint3d(0, 2, 0), L"?", L"NAME", L"树名");
  def->setHeight(1.0);
  appendTo(side.modelSpaceId(), def);
  // The base point is what lands on the position of a reference. With the base at (1,1), a
  // reference at (10,0) puts the point from (1,1) at (10,0) and the attribute definition from
  // (0,2) at (9,1).
  side.setHeaderVariable(L"$INSBASE", {10, AcGePoint3d(1, 1, 0)});

  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbObjectId treeBlock;
  ASSERT_EQ(db.insert(treeBlock, L"银杏", &side), Acad::eOk);
  AcDbObjectId again;
  // A block name already taken is refused, and the first block stays in use for the reference
  // below.
  EXPECT_EQ(db.insert(again, L"银杏", &side), Acad::eDuplicateRecordName);

  AcDbObjectId refId = appendTo(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(10, 0, 0), treeBlock));
  {
    AcDbObjectPointer<AcDbBlockReference> ref(refId, AcDb::kForWrite);
    auto* att = new AcDbAttribute();
    // Takes the tag and placement from the definition, moved by the reference's transform. The
    // text is set afterwards, so the value is the reference's own and not the default "?".
    att->setAttributeFromBlock(def, ref->blockTransform());
    att->setTextString(L"银杏");
    ASSERT_EQ(ref->appendAttribute(att), Acad::eOk);
    att->close();
  }
  auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"道路 A", AcDbObjectId(), 2.5);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setVerticalMode(AcDb::kTextVertMid);
  text->setAlignmentPoint(AcGePoint3d(5, 5, 0));
  AcDbObjectId textId = appendTo(db.modelSpaceId(), text);
  auto* mtext = new AcDbMText();
  // DXF splits long contents into pieces of up to 250 characters, so 600 need several, and the
  // reader has to join them without loss.
  mtext->setContents(std::wstring(600, L'字').c_str());
  AcDbObjectId mtextId = appendTo(db.modelSpaceId(), mtext);
  {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbSortentsTable* order = nullptr;
    // The last argument has the table made if the space has none yet.
    ASSERT_EQ(space->getSortentsTable(order, AcDb::kForWrite, true), Acad::eOk);
    space->close();
    // The text block was added last and would be drawn last; moved to the bottom, it must come
    // first in the order that is read back.
    order->moveToBottom(AcDbObjectIdArray{mtextId});
    order->close();
  }
  {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbXrecord();
    // The last 70 holds the value 0, and the 0 after it ends the list. A zero value must not be
    // taken for that end.
    ResbufChain data(acutBuildList(70, 500, 70, 3, 70, 0, 0));
    rec->setFromRbChain(data.get());
    AcDbObjectId recId;
    ASSERT_EQ(nod->setAt(L"比例字高", rec, recId), Acad::eOk);
    rec->close();
    nod->close();
  }
  AcDbObjectIdArray out{textId, refId};
  AcDbDatabase* written = nullptr;
  ASSERT_EQ(db.wblock(written, out, AcGePoint3d(5, 5, 0)), Acad::eOk);
  // wblock hands over a new drawing that the caller has to delete.
  std::unique_ptr<AcDbDatabase> wblocked(written);

  std::string path = tempPath("blocks.dxf");
  ASSERT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eOk);
  std::string report = ezdxfAudit(path);
  // Three entities stand in the model space: the reference, the text and the text block. The
  // drawing made by wblock holds the two that were passed to it.
  EXPECT_NE(report.find("errors 0 entities 3"), std::string::npos) << report;
  std::string wpath = tempPath("wblock.dxf");
  ASSERT_EQ(wblocked->saveAs(wide(wpath).c_str(), false), Acad::eOk);
  report = ezdxfAudit(wpath);
  EXPECT_NE(report.find("errors 0 entities 2"), std::string::npos) << report;

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(wide(path).c_str()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(&back);
  AcDbObjectId refBack, textBack, mtextBack;
  back.getAcDbObjectId(refBack, false, refId.handle());
  back.getAcDbObjectId(textBack, false, textId.handle());
  back.getAcDbObjectId(mtextBack, false, mtextId.handle());
  AcDbObjectPointer<AcDbBlockReference> ref(refBack);
  ASSERT_EQ(ref.openStatus(), Acad::eOk);
  EXPECT_EQ(acdbSymbolName(ref->blockTableRecord()), L"银杏");
  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  ASSERT_FALSE(it->done());
  auto* att = AcDbAttribute::cast(it->entity());
  ASSERT_NE(att, nullptr);
  EXPECT_STREQ(att->textStringConst(), L"银杏");
  EXPECT_STREQ(att->tagConst(), L"NAME");
  AcDbExtents e;
  ASSERT_EQ(ref->getGeomExtents(e), Acad::eOk);
  // The smallest x comes from the attribute definition at 0 + 10 - 1 = 9 and the smallest y from
  // the point at 1 + 0 - 1 = 0. The corner is right only if the block's base point came through
  // the file.
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(9, 0, 0), AcGeTol(1e-9, 1e-9)));
  AcDbObjectPointer<AcDbText> t(textBack);
  EXPECT_EQ(t->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(t->verticalMode(), AcDb::kTextVertMid);
  EXPECT_TRUE(t->alignmentPoint().isEqualTo(AcGePoint3d(5, 5, 0)));
  AcDbObjectPointer<AcDbMText> m(mtextBack);
  EXPECT_EQ(m->contentsText().size(), 600u);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, back.modelSpaceId()), Acad::eOk);
  AcDbSortentsTable* order = nullptr;
  ASSERT_EQ(space->getSortentsTable(order, AcDb::kForRead), Acad::eOk);
  space->close();
  AcDbObjectIdArray drawn;
  order->getFullDrawOrder(drawn);
  order->close();
  ASSERT_EQ(drawn.length(), 3);
  // First in the order means drawn at the bottom, where the text block was moved before the save.
  EXPECT_EQ(drawn[0], mtextBack);
  std::remove(path.c_str());
  std::remove(wpath.c_str());
  // The working database is a local of this test, so the host must let go of it before it is
  // destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace

#include "db/hatch.h"
#include "ge/circarc2d.h"
#include "ge/lineseg2d.h"

namespace {

// Covers the two ways a hatch keeps its boundary, a loop of vertices with bulges and a loop of
// separate edges; each must come back in its own form.
TEST(DxfHatch, LoopsPatternAndSourcesSurviveSaveAndEzdxf) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbObjectId source = appendTo(db.modelSpaceId(), new AcDbPoint(AcGePoint3d(0, 0, 0)));
  auto* hatch = new AcDbHatch();
  hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternScale(2.0);
  hatch->setPatternAngle(AcGe::kPi / 4);
  // A bulge is the tangent of a quarter of the arc's angle, so 1 at vertex 1 makes the side from
  // (10,0) to (10,10) a half circle, while the other three sides stay straight.
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, AcGePoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                              AcGeDoubleArray{0, 1, 0, 0}),
            Acad::eOk);
  AcGeLineSeg2d line(AcGePoint2d(20, 0), AcGePoint2d(30, 0));
  // Half a circle of radius 5 about (25,0), from (30,0) over the top to (20,0). With the line from
  // (20,0) to (30,0) it closes the loop.
  AcGeCircArc2d arc(AcGePoint2d(25, 0), 5.0, 0.0, AcGe::kPi);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, AcGeVoidPointerArray{&line, &arc}, AcGeIntArray{AcDbHatch::kLine, AcDbHatch::kCirArc}),
            Acad::eOk);
  AcDbObjectId id = appendTo(db.modelSpaceId(), hatch);
  AcDbExtents e;
  {
    AcDbObjectPointer<AcDbHatch> h(id);
    ASSERT_EQ(h->getGeomExtents(e), Acad::eOk);
  }
  // The largest x comes from the loop of edges at (30,0): the half circle of the first loop
  // reaches only x = 15. The largest y is the top of the first loop, as the arc of the second
  // rises to 5.
  EXPECT_NEAR(e.maxPoint().x, 30.0, 1e-9);
  EXPECT_NEAR(e.minPoint().y, 0.0, 1e-9);
  EXPECT_NEAR(e.maxPoint().y, 10.0, 1e-9);
  (void)source;

  std::string path = tempPath("hatch.dxf");
  ASSERT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eOk);
  std::string report = ezdxfAudit(path);
  // The point and the hatch.
  EXPECT_NE(report.find("errors 0 entities 2"), std::string::npos) << report;
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(wide(path).c_str()), Acad::eOk);
  AcDbObjectId again;
  back.getAcDbObjectId(again, false, id.handle());
  AcDbObjectPointer<AcDbHatch> h(again);
  ASSERT_EQ(h.openStatus(), Acad::eOk);
  EXPECT_STREQ(h->patternName(), L"ANSI31");
  EXPECT_NEAR(h->patternAngle(), AcGe::kPi / 4, 1e-12);
  ASSERT_EQ(h->numLoops(), 2);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  ASSERT_EQ(h->getLoopAt(0, type, vertices, bulges), Acad::eOk);
  EXPECT_EQ(vertices.length(), 4);
  // Only the second bulge was set, so this also shows that the bulges stay with their vertices.
  EXPECT_EQ(bulges[1], 1.0);
  AcGeVoidPointerArray edges;
  AcGeIntArray edgeTypes;
  ASSERT_EQ(h->getLoopAt(1, type, edges, edgeTypes), Acad::eOk);
  ASSERT_EQ(edges.length(), 2);
  EXPECT_EQ(edgeTypes[1], AcDbHatch::kCirArc);
  EXPECT_NEAR(static_cast<AcGeCircArc2d*>(edges[1])->radius(), 5.0, 1e-12);
  // The edges from getLoopAt belong to the caller.
  for (void* c : edges) delete static_cast<AcGeCurve2d*>(c);
  std::remove(path.c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace

#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ge/curve2d.h"

namespace {

// A coordinate that is not a finite number neither enters the drawing nor is
// saved as another: the save fails, naming the object, and the file on disk
// stays as it was.
TEST(DxfSave, NumbersThatAreNotFiniteNeitherEnterNorAreSaved) {
  AcDbDatabase db;
  const double inf = std::numeric_limits<double>::infinity();
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    // The casts give both entities one type, which the braced list needs. A refused entity does
    // not pass to the drawing, so it has no id and is deleted here.
    for (AcDbEntity* bad : {static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(inf, 0, 0))),
                            static_cast<AcDbEntity*>(new AcDbPoint(AcGePoint3d(0, std::nan(""), 0)))}) {
      EXPECT_EQ(space->appendAcDbEntity(bad), Acad::eInvalidInput);
      EXPECT_FALSE(bad->objectId().isValid());
      delete bad;
    }
  }
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  const AcDbObjectId id = appendTo(db.modelSpaceId(), line);
  const std::string path = tempPath("finite.dxf");
  ASSERT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eOk);
  std::ifstream before(path, std::ios::binary);
  // The bytes of the good save, kept to compare the file with after the failed one.
  const std::string saved((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
  {
    AcDbObjectPointer<AcDbLine> open(id, AcDb::kForWrite);
    // The setter takes the infinite value on an entity that is already in the drawing, so here it
    // is the save that has to notice it.
    open->setEndPoint(AcGePoint3d(inf, 0, 0));
  }
  EXPECT_EQ(db.saveAs(wide(path).c_str(), false), Acad::eInvalidInput);
  ACHAR handle[17];
  id.handle().getIntoAsciiBuffer(handle);
  // Group 11 holds the x of a line's end point, the coordinate made infinite above.
  EXPECT_EQ(db.lastFileError(), L"group 11 of the object with handle " + std::wstring(handle) + L" is not a finite number");
  std::ifstream after(path, std::ios::binary);
  // The failed save used the same path, so equal bytes show that it did not touch the file.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), saved);
  std::remove(path.c_str());
}

// Counts in a file are hints: what is read is what the data holds, however
// many the count promised, and a huge count costs nothing.
TEST(DxfCounts, CountsAreCheckedAgainstTheDataThatFollows) {
  // The last two numbers are what the data holds, not what the groups claim: a count of 5 before
  // two points gives 2 vertices, and 2000000000 before one point gives 1. For polylines loops is 0
  // and is not compared.
  struct Case {
    const char* what;
    std::string groups;  // of one entity after "0\nTYPE\n"
    int vertices;        // vertices of the polyline, or vertices or edges of the hatch's first loop
    int loops;
  } cases[] = {
      {"fewer vertices than counted", "LWPOLYLINE\n100\nAcDbPolyline\n90\n5\n10\n1\n20\n2\n10\n3\n20\n4\n", 2, 0},
      {"a negative count", "LWPOLYLINE\n100\nAcDbPolyline\n90\n-1\n10\n1\n20\n2\n10\n3\n20\n4\n10\n5\n20\n6\n", 3, 0},
      {"a huge count", "LWPOLYLINE\n100\nAcDbPolyline\n90\n2000000000\n10\n1\n20\n2\n", 1, 0},
      {"no vertices at all", "LWPOLYLINE\n100\nAcDbPolyline\n90\n7\n", 0, 0},
      {"huge loop and vertex counts",
       "HATCH\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n91\n2000000000\n92\n2\n72\n0\n73\n1\n"
       "93\n2000000000\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n97\n0\n75\n0\n76\n1\n98\n0\n",
       3, 1},
      {"a negative edge count",
       "HATCH\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n2\nSOLID\n70\n1\n91\n-5\n92\n1\n93\n-3\n72\n1\n10\n0\n20\n0\n11\n1\n21\n0\n"
       "72\n1\n10\n1\n20\n0\n11\n0\n21\n1\n97\n0\n75\n0\n76\n1\n98\n0\n",
       2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = "0\nSECTION\n2\nENTITIES\n0\n" + c.groups + "0\nENDSEC\n0\nEOF\n";
    AcDbDatabase db(false, true);
    std::wstring error;
    ASSERT_EQ(korvel::dxf::readDatabase(db, text, error), Acad::eOk) << std::string(error.begin(), error.end());
    AcDbEntity* ent = nullptr;
    // The entities in these texts have no handle, so the one of interest is found by its class
    // among all the objects of the drawing.
    db.forEachStub([&](const AcDbStub& stub) {
      if (auto* e = AcDbEntity::cast(stub.object); e && (AcDbPolyline::cast(e) || AcDbHatch::cast(e))) ent = e;
    });
    ASSERT_NE(ent, nullptr);
    if (auto* pl = AcDbPolyline::cast(ent)) {
      EXPECT_EQ(static_cast<int>(pl->numVerts()), c.vertices);
    } else {
      auto* hatch = AcDbHatch::cast(ent);
      ASSERT_EQ(hatch->numLoops(), c.loops);
      // A loop of vertices, or one of edges.
      Adesk::Int32 type = 0;
      AcGePoint2dArray vertices;
      AcGeDoubleArray bulges;
      AcGeVoidPointerArray edges;
      AcGeIntArray edgeTypes;
      // The call for vertices fails on a loop made of edges, so its result tells which kind was
      // read.
      if (hatch->getLoopAt(0, type, vertices, bulges) == Acad::eOk) {
        EXPECT_EQ(vertices.length(), c.vertices);
      } else {
        ASSERT_EQ(hatch->getLoopAt(0, type, edges, edgeTypes), Acad::eOk);
        EXPECT_EQ(edgeTypes.length(), c.vertices);
        // These edges were handed over by getLoopAt and have to be deleted here.
        for (void* edge : edges) delete static_cast<AcGeCurve2d*>(edge);
      }
    }
    std::string saved, again;
    ASSERT_EQ(korvel::dxf::writeDatabase(db, saved), Acad::eOk);
    AcDbDatabase back(false, true);
    ASSERT_EQ(korvel::dxf::readDatabase(back, saved, error), Acad::eOk);
    ASSERT_EQ(korvel::dxf::writeDatabase(back, again), Acad::eOk);
    // The save must write counts that fit the data, so reading it and saving once more changes
    // nothing.
    EXPECT_EQ(again, saved);
  }
}

}  // namespace
