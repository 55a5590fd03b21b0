// The xdata record: written and read back on the same drawing and on a drawing saved and read again, keys and values
// kept whole whatever they contain, applications kept apart, and clear statuses when a record cannot be written or
// read. Records sit on xrecords here; the class treats every drawing object alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/dictionary.h"
#include "db/open.h"
#include "db/xrecord.h"
#include "pellmark/app_xdata.h"
#include "testing/python_script.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace {

struct Drawing : ::testing::Test {
  AcDbDatabase db;
  TempFolder folder{"pellmark"};
  std::filesystem::path path = folder.path() / "drawing.dxf";

  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addObject(const ACHAR* name) {
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(dict, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(name, record, id), Acad::eOk);
    record->close();
    dict->close();
    return id;
  }

  // Saves the drawing and reads it into `loaded`; returns the id of the object with the same handle there.
  AcDbObjectId reopen(AcDbDatabase& loaded, AcDbObjectId id) {
    EXPECT_EQ(db.saveAs(korvelFromUtf8(path.string()).c_str(), false), Acad::eOk);
    EXPECT_EQ(loaded.readDwgFile(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
    AcDbObjectId back;
    EXPECT_EQ(loaded.getAcDbObjectId(back, false, id.handle()), Acad::eOk);
    return back;
  }

  using Keys = std::vector<std::pair<const ACHAR*, const ACHAR*>>;

  void write(const ACHAR* app, AcDbObjectId id, const Keys& keys) {
    ArxDbgAppXdataX record(app, &db);
    for (const auto& [key, value] : keys) EXPECT_TRUE(record.setString(key, value));
    EXPECT_EQ(record.setXdata(id), Acad::eOk);
  }

  static CString read(const ACHAR* app, AcDbObjectId id, const ACHAR* key) {
    ArxDbgAppXdataX record(app, id.database());
    EXPECT_EQ(record.getXdata(id), Acad::eOk);
    CString value = L"<missing>";
    record.getString(key, value);
    return value;
  }

  // The object's raw xdata of an application, one "code:text" item per entry.
  static std::vector<std::wstring> rawItems(AcDbObjectId id, const ACHAR* app) {
    AcDbObjectPointer<AcDbObject> object(id);
    std::vector<std::wstring> items;
    resbuf* chain = object->xData(app);
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
      items.push_back(std::to_wstring(rb->restype) + L":" + rb->resval.rstring);
    acutRelRb(chain);
    return items;
  }
};

// What an outside reader (ezdxf) finds: its audit's error count, then the xdata items of the object with the
// handle under the application, one "code:value" line each.
std::string outsideView(const std::filesystem::path& drawing, AcDbHandle handle, const std::string& app) {
  ACHAR hex[32];
  handle.getIntoAsciiBuffer(hex, 32);
  return runPythonScript("import sys, ezdxf\n"
                         "doc = ezdxf.readfile(sys.argv[1])\n"
                         "print('errors', len(doc.audit().errors))\n"
                         "for tag in doc.entitydb[sys.argv[2]].get_xdata(sys.argv[3]):\n"
                         "    print(f'{tag.code}:{tag.value}')\n",
                         {drawing.string(), korvelToUtf8(hex), app});
}

const std::vector<std::pair<const ACHAR*, const ACHAR*>> kRoadRecord = {
    {L"道路等级", L"主干道"},
    {L"道路总宽度", L"24.0000"},
    {L"分隔", L"a,b;c=d|e\\f{g}h\"i\"^j\nk\tl"},
    {L"空值", L""},
    {L"UCSX", L"-12.5"},
};

TEST_F(Drawing, RecordIsLaidOutAsOneGroupPerKeyUnderItsApplication) {
  AcDbObjectId id = addObject(L"road");
  ArxDbgAppXdataX record(L"道路中心线", &db);
  record.setString(L"道路等级", L"主干道");
  record.setString(L"道路总宽度", L"24");
  record.setString(L"道路等级", L"次干道");
  ASSERT_EQ(record.setXdata(id), Acad::eOk);
  EXPECT_TRUE(db.isRegisteredApp(L"道路中心线"));
  EXPECT_EQ(rawItems(id, L"道路中心线"),
            (std::vector<std::wstring>{L"1001:道路中心线", L"1002:{", L"1000:道路等级", L"1000:次干道", L"1002:}",
                                       L"1002:{", L"1000:道路总宽度", L"1000:24", L"1002:}"}));
}

TEST_F(Drawing, KeysAndValuesComeBackWholeOnTheSameAndOnAReopenedDrawing) {
  AcDbObjectId id = addObject(L"road");
  write(L"道路中心线", id, kRoadRecord);

  AcDbDatabase loaded(false, true);
  AcDbObjectId back = reopen(loaded, id);
  for (AcDbObjectId where : {id, back})
    for (const auto& [key, value] : kRoadRecord) EXPECT_EQ(read(L"道路中心线", where, key), CString(value)) << key;
}

TEST_F(Drawing, AnOutsideReaderFindsTheRecordInTheSavedDrawing) {
  AcDbObjectId id = addObject(L"road");
  write(L"道路中心线", id, {{L"道路等级", L"主干道"}, {L"分隔", L"{a}|b,c;d=e"}});
  ASSERT_EQ(db.saveAs(korvelFromUtf8(path.string()).c_str(), false), Acad::eOk);
  EXPECT_EQ(outsideView(path, id.handle(), "道路中心线"),
            "errors 0\n1002:{\n1000:道路等级\n1000:主干道\n1002:}\n1002:{\n1000:分隔\n1000:{a}|b,c;d=e\n1002:}\n");
}

TEST_F(Drawing, LongValuesSpanSeveralStringsAndSurviveAFile) {
  AcDbObjectId id = addObject(L"pipe");
  std::wstring longChinese(300, L'管');
  std::wstring longLatin(1000, L'x');
  write(L"管线", id, {{L"说明", longChinese.c_str()}, {L"备注", longLatin.c_str()}});
  for (const std::wstring& item : rawItems(id, L"管线")) EXPECT_LE(korvelToUtf8(item.substr(5)).size(), 255u);

  AcDbDatabase loaded(false, true);
  AcDbObjectId back = reopen(loaded, id);
  EXPECT_EQ(read(L"管线", back, L"说明"), CString(longChinese.c_str()));
  EXPECT_EQ(read(L"管线", back, L"备注"), CString(longLatin.c_str()));
}

TEST_F(Drawing, TwoApplicationsOnOneObjectLeaveEachOtherAlone) {
  AcDbObjectId id = addObject(L"plot");
  write(L"地块类", id, {{L"地块类别", L"R2"}});
  write(L"规划红线", id, {{L"红线", L"1"}});
  write(L"地块类", id, {{L"地块面积", L"1.25"}});

  EXPECT_EQ(read(L"规划红线", id, L"红线"), CString(L"1"));
  EXPECT_EQ(read(L"地块类", id, L"地块面积"), CString(L"1.25"));
  // Written without loading first, the record replaced the application's keys.
  EXPECT_EQ(read(L"地块类", id, L"地块类别"), CString(L"<missing>"));
  EXPECT_EQ(read(L"规划红线", id, L"地块面积"), CString(L"<missing>"));
}

TEST_F(Drawing, ARecordLoadedChangedAndWrittenBackKeepsItsOtherKeys) {
  AcDbObjectId id = addObject(L"building");
  write(L"建筑类", id, {{L"建筑编号", L"1"}, {L"建筑分类", L"居住"}});

  ArxDbgAppXdataX change(L"建筑类", &db);
  ASSERT_EQ(change.getXdata(id), Acad::eOk);
  change.setString(L"建筑分类", L"公建");
  ASSERT_EQ(change.setXdata(id), Acad::eOk);
  EXPECT_EQ(read(L"建筑类", id, L"建筑编号"), CString(L"1"));
  EXPECT_EQ(read(L"建筑类", id, L"建筑分类"), CString(L"公建"));
}

TEST_F(Drawing, TheRecordKeepsItsCopyAfterTheObjectIsClosed) {
  AcDbObjectId id = addObject(L"hedge");
  write(L"绿篱", id, {{L"绿篱类型", L"自然式"}});

  ArxDbgAppXdataX reader(L"绿篱", &db);
  {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    ASSERT_EQ(reader.getXdata(object.object()), Acad::eOk);
  }
  CString value;
  EXPECT_TRUE(reader.getString(L"绿篱类型", value));
  EXPECT_EQ(value, CString(L"自然式"));
}

TEST_F(Drawing, MissingKeysAndApplicationsReadAsAbsent) {
  AcDbObjectId id = addObject(L"tree");
  write(L"绿化树", id, {{L"绿化树名", L"银杏"}});

  EXPECT_EQ(read(L"绿化树", id, L"胸径"), CString(L"<missing>"));
  EXPECT_EQ(read(L"从未注册", id, L"绿化树名"), CString(L"<missing>"));
  // A record that loaded nothing forgets what an earlier object gave it.
  ArxDbgAppXdataX reused(L"绿化树", &db);
  ASSERT_EQ(reused.getXdata(id), Acad::eOk);
  ASSERT_EQ(reused.getXdata(addObject(L"bare")), Acad::eOk);
  CString value = L"unchanged";
  EXPECT_FALSE(reused.getString(L"绿化树名", value));
  EXPECT_EQ(value, CString(L"unchanged"));
}

TEST_F(Drawing, AnEmptyRecordRemovesTheApplicationsXdata) {
  AcDbObjectId id = addObject(L"fill");
  write(L"地块填充", id, {{L"填充", L"1"}});
  write(L"地块填充", id, {});
  EXPECT_TRUE(rawItems(id, L"地块填充").empty());
}

TEST_F(Drawing, KeysThatCannotBeStoredAreRefused) {
  ArxDbgAppXdataX record(L"管线顶点", &db);
  std::wstring tooLong(100, L'键');
  EXPECT_FALSE(record.setString(nullptr, L"v"));
  EXPECT_FALSE(record.setString(L"", L"v"));
  EXPECT_FALSE(record.setString(tooLong.c_str(), L"v"));
  EXPECT_FALSE(record.setString(L"k", nullptr));
  CString value;
  EXPECT_FALSE(record.getString(L"", value));
  EXPECT_FALSE(record.getString(nullptr, value));
}

TEST_F(Drawing, WritingFailsClearlyAndChangesNothing) {
  AcDbObjectId id = addObject(L"target");
  ArxDbgAppXdataX record(L"建筑围墙", &db);
  record.setString(L"围墙", L"1");

  EXPECT_EQ(record.setXdata(static_cast<AcDbObject*>(nullptr)), Acad::eNullObjectPointer);
  {
    AcDbObjectPointer<AcDbObject> forRead(id, AcDb::kForRead);
    EXPECT_EQ(record.setXdata(forRead.object()), Acad::eNotOpenForWrite);
    EXPECT_EQ(record.setXdata(id), Acad::eWasOpenForRead);
  }
  EXPECT_FALSE(db.isRegisteredApp(L"建筑围墙"));

  ArxDbgAppXdataX badName(L"", &db);
  badName.setString(L"k", L"v");
  EXPECT_EQ(badName.setXdata(id), Acad::eInvalidInput);
  ArxDbgAppXdataX tooBig(L"建筑围墙", &db);
  tooBig.setString(L"k", std::wstring(17000, L'x').c_str());
  EXPECT_EQ(tooBig.setXdata(id), Acad::eXdataSizeExceeded);
  EXPECT_TRUE(rawItems(id, L"建筑围墙").empty());

  {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    ASSERT_EQ(object->erase(), Acad::eOk);
    EXPECT_EQ(record.setXdata(object.object()), Acad::eWasErased);
  }
  EXPECT_EQ(record.setXdata(id), Acad::eWasErased);
  EXPECT_EQ(record.getXdata(id), Acad::eWasErased);
}

TEST_F(Drawing, ReadingNeedsAnOpenObject) {
  ArxDbgAppXdataX record(L"道路中心线", &db);
  EXPECT_EQ(record.getXdata(static_cast<const AcDbObject*>(nullptr)), Acad::eNullObjectPointer);
  EXPECT_EQ(record.getXdata(AcDbObjectId()), Acad::eNullObjectId);
}

TEST_F(Drawing, AnObjectNotYetInTheDrawingGetsItsApplicationRegisteredInTheRecordsDatabase) {
  AcDbObjectPointer<AcDbXrecord> fresh;
  ASSERT_EQ(fresh.create(), Acad::eOk);
  ArxDbgAppXdataX record(L"车人道线", &db);
  record.setString(L"车道", L"左");
  ASSERT_EQ(record.setXdata(fresh.object()), Acad::eOk);
  EXPECT_TRUE(db.isRegisteredApp(L"车人道线"));
  ArxDbgAppXdataX back(L"车人道线", &db);
  ASSERT_EQ(back.getXdata(fresh.object()), Acad::eOk);
  CString value;
  EXPECT_TRUE(back.getString(L"车道", value));
  EXPECT_EQ(value, CString(L"左"));
}

}  // namespace
