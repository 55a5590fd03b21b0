#include <chrono>
#include <memory>
#include <thread>

#include "catalogue_fixture.h"
#include "testing/catalogue_lock.h"
#include "ui/cstring.h"
#include "win/user_break.h"

namespace {

using Names = std::vector<std::wstring>;

// Locks the catalogue as another program does for a moment (a slow commit) and lets it go a second later, in a
// thread of its own that is joined when the one returned leaves scope.
std::jthread lockedForASecond(const std::filesystem::path& file) {
  auto lock = std::make_shared<CatalogueLock>(file);
  return std::jthread([lock]() mutable {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    lock.reset();
  });
}

TEST_F(CatalogueTest, WalksRowsInTableOrderBothWays) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(L"SELECT * FROM DwgSld", connectionString().c_str(), adOpenDynamic, adLockOptimistic, adCmdText);
  EXPECT_EQ(rs->GetRecordCount(), 3);
  Names forward, backward;
  for (rs->MoveFirst(); !rs->adoEOF; rs->MoveNext()) forward.push_back(_bstr_t(rs->GetCollect(L"名称")).str());
  EXPECT_EQ(forward, (Names{L"轿车", L"卡车", L"立面灯01"}));
  EXPECT_THROW(rs->MoveNext(), _com_error);
  for (rs->MoveLast(); rs->BOF == VARIANT_FALSE; rs->MovePrevious())
    backward.push_back(_bstr_t(rs->Fields->GetItem(L"名称")->Value).str());
  EXPECT_EQ(backward, (Names{L"立面灯01", L"卡车", L"轿车"}));
  try {
    rs->GetCollect(L"名称");
    FAIL() << "a field was read before the first row";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), adErrNoCurrentRecord);
  }
  rs->Close();
  EXPECT_EQ(rs->GetState(), adStateClosed);
}

TEST_F(CatalogueTest, ReadsFieldsByNameOrPositionWithTheirTypes) {
  _ConnectionPtr connection = openConnection();
  _RecordsetPtr rs = newRecordset();
  rs->Open(L"SELECT * FROM DwgSld WHERE 类型='平面车'", connection, adOpenDynamic, adLockOptimistic, adCmdText);
  EXPECT_EQ(rs->Fields->GetCount(), 7);
  EXPECT_EQ(rs->Fields->GetItem(1L)->GetName(), _bstr_t(L"名称"));
  EXPECT_EQ(rs->GetCollect(L"dwg文件").vt, VT_BSTR);
  EXPECT_EQ(static_cast<long>(rs->GetCollect(L"数量")), 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(rs->Collect[L"面积"]), 2.5);
  const _variant_t date = rs->GetCollect(L"日期");
  EXPECT_EQ(date.vt, VT_DATE);
  EXPECT_EQ(_bstr_t(date).str(), L"2024-05-01");
  try {
    rs->GetCollect(L"没有这列");
    FAIL() << "an unknown field was found";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), adErrItemNotFound);
  }
  rs->MoveNext();
  EXPECT_EQ(rs->GetCollect(L"Dwg文件").vt, VT_NULL);
  EXPECT_THROW(_bstr_t(rs->GetCollect(L"Dwg文件")), _com_error);
  rs->Close();
  connection->Close();
}

TEST_F(CatalogueTest, AddsRowsWithAddNewAndCommitsThePendingOne) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(L"SELECT * FROM 二级关联 ", connectionString().c_str(), adOpenDynamic, adLockOptimistic, adCmdText);
  rs->AddNew();
  rs->PutCollect(L"名称", L"台阶");
  rs->Collect[L"关联号"] = L"2";
  rs->AddNew();  // commits 台阶
  rs->Fields->GetItem(L"名称")->Value = _variant_t(L"挡土墙");
  rs->PutCollect(L"关联号", _variant_t::null());
  rs->Update();
  EXPECT_EQ(rs->GetRecordCount(), 5);
  rs->Close();
  EXPECT_EQ(column(L"二级关联", L"名称"), (Names{L"花坛", L"平面树1", L"运动场", L"台阶", L"挡土墙"}));
  EXPECT_EQ(column(L"二级关联", L"关联号"), (Names{L"1", L"1", L"2", L"2", L"<NULL>"}));
}

TEST_F(CatalogueTest, AddedRowShowsTheCatalogueDefaults) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(L"SELECT * FROM DwgSld", connectionString().c_str(), adOpenDynamic, adLockOptimistic);
  rs->AddNew();
  rs->PutCollect(L"名称", L"新车");
  rs->MoveFirst();  // a move commits the new row
  rs->MoveLast();
  EXPECT_EQ(_bstr_t(rs->GetCollect(L"名称")).str(), L"新车");
  EXPECT_EQ(static_cast<long>(rs->GetCollect(L"数量")), 1);
}

TEST_F(CatalogueTest, ChangesTheCurrentRowOnUpdateOrMove) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(L"SELECT * FROM 一级关联 where 名称='建筑'", connectionString().c_str(), adOpenDynamic, adLockOptimistic, adCmdText);
  ASSERT_FALSE(rs->adoEOF);
  rs->PutCollect(L"名称", L"建筑物");
  rs->UpdateBatch(adAffectAll);
  rs->Close();
  rs->Open(L"SELECT * FROM 二级关联", connectionString().c_str(), adOpenDynamic, adLockOptimistic, adCmdText);
  for (; !rs->adoEOF; rs->MoveNext()) rs->PutCollect(L"关联号", L"3");
  rs->Close();
  EXPECT_EQ(column(L"一级关联", L"名称"), (Names{L"园林绿化", L"建筑物", L"常用"}));
  EXPECT_EQ(column(L"二级关联", L"关联号"), (Names{L"3", L"3", L"3"}));
}

TEST_F(CatalogueTest, DeletesTheCurrentRowOnly) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(L" SELECT * FROM 二级关联 WHERE 关联号=1 ", connectionString().c_str(), adOpenDynamic, adLockOptimistic, adCmdText);
  rs->MoveFirst();
  rs->Delete(adAffectCurrent);
  rs->Update();
  EXPECT_THROW(rs->GetCollect(L"名称"), _com_error);
  rs->Close();
  EXPECT_EQ(column(L"二级关联", L"名称"), (Names{L"平面树1", L"运动场"}));

  // Replace every row: delete and go back to the first until none is left.
  rs->Open(L"SELECT * FROM DwgSld ", connectionString().c_str(), adOpenDynamic, adLockOptimistic, adCmdText);
  for (rs->MoveFirst(); !rs->adoEOF; rs->MoveFirst()) rs->Delete(adAffectCurrent);
  EXPECT_TRUE(rs->BOF);
  EXPECT_EQ(rs->GetRecordCount(), 0);
  rs->AddNew();
  rs->PutCollect(L"名称", L" ");
  rs->Update();
  rs->Close();
  EXPECT_EQ(column(L"DwgSld", L"名称"), (Names{L" "}));
}

TEST_F(CatalogueTest, ValuesWithQuotesAndSqlAreStoredAndFoundExactly) {
  const Names hostile = {L"'; DROP TABLE DwgSld; --", L"名称=\"a\" OR 1=1 -- ;", L"it's", L"\\' OR ''='"};
  _ConnectionPtr connection = openConnection();
  _RecordsetPtr rs = newRecordset();
  rs->Open(AdoQuery(L"SELECT * FROM %t").table(L"dwgsld"), connection, adOpenDynamic, adLockOptimistic);
  for (const std::wstring& name : hostile) {
    rs->AddNew();
    rs->PutCollect(L"类型", name.c_str());
    rs->PutCollect(L"名称", name.c_str());
  }
  rs->Update();
  rs->Close();
  for (const std::wstring& name : hostile) {
    rs->Open(AdoQuery(L"SELECT * FROM %t Where 类型=? and 名称=?").table(L"DwgSld").value(name.c_str()).value(name.c_str()),
             connection, adOpenDynamic, adLockOptimistic);
    ASSERT_EQ(rs->GetRecordCount(), 1);
    EXPECT_EQ(_bstr_t(rs->GetCollect(L"名称")).str(), name);
    rs->Close();
  }
  EXPECT_EQ(column(L"DwgSld", L"类型").size(), 3 + hostile.size());
}

TEST_F(CatalogueTest, TableNamesAreCheckedAgainstTheCatalogue) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(L"一级关联", connectionString().c_str(), adOpenDynamic, adLockReadOnly, adCmdTable);
  EXPECT_EQ(rs->GetRecordCount(), 3);
  rs->Close();
  for (const wchar_t* table : {L"DwgSld; DROP TABLE 一级关联", L"missing", L"sqlite_master"}) {
    try {
      rs->Open(AdoQuery(L"SELECT * FROM %t").table(table), connectionString().c_str(), adOpenDynamic, adLockOptimistic);
      ADD_FAILURE() << "opened " << korvelToUtf8(table);
    } catch (const _com_error& e) {
      EXPECT_NE(std::wstring(e.Description()).find(L"no table named"), std::wstring::npos);
    }
  }
  EXPECT_EQ(column(L"一级关联", L"名称").size(), 3u);
}

TEST_F(CatalogueTest, RawStatementsRunOneStatementOnly) {
  _RecordsetPtr rs = newRecordset();
  try {
    rs->Open(L"SELECT * FROM DwgSld; DELETE FROM DwgSld", connectionString().c_str(), adOpenDynamic, adLockOptimistic);
    FAIL() << "a second statement was accepted";
  } catch (const _com_error& e) {
    EXPECT_NE(std::wstring(e.Description()).find(L"Only one statement"), std::wstring::npos);
  }
  EXPECT_EQ(column(L"DwgSld", L"名称").size(), 3u);
}

TEST_F(CatalogueTest, TakesAndGivesTheFrameworkText) {
  const CString type = L"立面灯";
  _RecordsetPtr rs = newRecordset();
  rs->Open(AdoQuery(L"SELECT * FROM %t Where 类型=?").table(CString(L"DwgSld")).value(type), connectionString().c_str(),
           adOpenDynamic, adLockOptimistic);
  const CString name = (LPCTSTR)(_bstr_t)rs->GetCollect(L"名称");
  EXPECT_EQ(name, CString(L"立面灯01"));
  rs->PutCollect(L"Sld文件", name + L".SLD");
  rs->Update();
  const CString slide = (LPCTSTR)(_bstr_t)rs->Fields->GetItem(L"Sld文件")->GetValue();
  EXPECT_EQ(slide, CString(L"立面灯01.SLD"));
}

TEST_F(CatalogueTest, NumericKeysMatchTextColumns) {
  _RecordsetPtr rs = newRecordset();
  rs->Open(AdoQuery(L"SELECT * FROM %t WHERE 关联号=? ").table(L"二级关联").value(1), connectionString().c_str(),
           adOpenDynamic, adLockOptimistic);
  EXPECT_EQ(rs->GetRecordCount(), 2);
}

TEST_F(CatalogueTest, ReadOnlyRecordsetsRefuseChanges) {
  struct Case {
    const wchar_t* sql;
    long lock;
  } cases[] = {{L"SELECT * FROM DwgSld", adLockReadOnly},
               {L"SELECT 名称 FROM DwgSld", adLockOptimistic},
               {L"SELECT * FROM DwgSld, 一级关联", adLockOptimistic},
               {L"SELECT * FROM 二级关联 JOIN 一级关联 ON 二级关联.关联号 = 一级关联.ID", adLockOptimistic},
               {L"select * from 二级关联 a natural join DwgSld", adLockOptimistic},
               {L"SELECT * FROM \"二级关联\" LEFT OUTER JOIN 一级关联 ON 1", adLockOptimistic}};
  for (const Case& c : cases) {
    _RecordsetPtr rs = newRecordset();
    rs->Open(c.sql, connectionString().c_str(), adOpenDynamic, c.lock);
    try {
      rs->PutCollect(0L, L"x");
      ADD_FAILURE() << korvelToUtf8(c.sql);
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), adErrFeatureNotAvailable);
    }
  }
}

// A statement whose placeholders and given values or tables differ in number
// is the caller's error, seen before anything runs; nothing is bound as NULL.
TEST_F(CatalogueTest, StatementsMustUseEveryValueAndTableGiven) {
  struct Case {
    AdoQuery query;
    const wchar_t* message;
  } cases[] = {
      {AdoQuery(L"SELECT * FROM DwgSld WHERE 类型=? AND 名称=?").value(L"平面车"), L"takes 2 values, 1 were given"},
      {AdoQuery(L"SELECT * FROM DwgSld WHERE 类型=?").value(L"平面车").value(L"轿车"), L"takes 1 values, 2 were given"},
      {AdoQuery(L"DELETE FROM DwgSld WHERE 名称=?"), L"takes 1 values, 0 were given"},
      {AdoQuery(L"SELECT * FROM %t").table(L"DwgSld").table(L"一级关联"), L"fewer tables than were given"},
      {AdoQuery(L"SELECT * FROM DwgSld").table(L"DwgSld"), L"fewer tables than were given"},
      {AdoQuery(L"SELECT * FROM %t, %t").table(L"DwgSld"), L"more tables than were given"},
  };
  _ConnectionPtr connection = openConnection();
  for (const Case& c : cases) {
    _RecordsetPtr rs = newRecordset();
    try {
      rs->Open(c.query, connection, adOpenDynamic, adLockOptimistic);
      ADD_FAILURE() << "ran " << korvelToUtf8(c.query.sql());
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), adErrInvalidArgument);
      EXPECT_NE(std::wstring(e.Description()).find(c.message), std::wstring::npos) << korvelToUtf8(std::wstring(e.Description()));
    }
  }
  EXPECT_EQ(column(L"DwgSld", L"名称").size(), 3u);
}

TEST_F(CatalogueTest, AMissingCatalogueIsAnErrorAndIsNotCreated) {
  _ConnectionPtr connection;
  ASSERT_EQ(connection.CreateInstance("ADODB.Connection"), S_OK);
  try {
    connection->Open(connectionString(L"绿化.mdb").c_str());
    FAIL() << "a missing catalogue opened";
  } catch (const _com_error& e) {
    EXPECT_NE(std::wstring(e.Description()).find(L"Could not find file"), std::wstring::npos);
    EXPECT_NE(std::wstring(e.Description()).find(L"绿化.db"), std::wstring::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "绿化.db"));
  _RecordsetPtr rs = newRecordset();
  EXPECT_THROW(rs->Open(L"SELECT * FROM DwgSld", connectionString(L"绿化.mdb").c_str(), adOpenDynamic, adLockOptimistic),
               _com_error);

  std::ofstream(folder_ / "damaged.db") << "this is not a catalogue";
  EXPECT_THROW(connection->Open(connectionString(L"damaged.mdb").c_str()), _com_error);
  EXPECT_EQ(connection.CreateInstance("ADODB.Nothing"), REGDB_E_CLASSNOTREG);
}

// A catalogue that is not there (or a folder in its place) and one that is there but cannot be read are told
// apart: at the open (empty, no catalogue at all, or cut short) and at a later statement that meets a damaged page.
TEST_F(CatalogueTest, MissingAndDamagedCataloguesToldApart) {
  const auto openError = [this](const wchar_t* name) {
    _ConnectionPtr connection;
    EXPECT_EQ(connection.CreateInstance("ADODB.Connection"), S_OK);
    try {
      connection->Open(connectionString(name).c_str());
    } catch (const _com_error& e) {
      return e.Error();
    }
    return S_OK;
  };
  EXPECT_EQ(openError(L"绿化.mdb"), korvelErrCatalogueMissing);
  std::filesystem::create_directory(folder_ / "folder.db");
  EXPECT_EQ(openError(L"folder.mdb"), korvelErrCatalogueMissing);
  const std::string whole = readText((folder_ / "平面.db").string());
  writeText((folder_ / "empty.db").string(), "");
  EXPECT_EQ(openError(L"empty.mdb"), korvelErrCatalogueDamaged);
  writeText((folder_ / "text.db").string(), "this is not a catalogue");
  writeText((folder_ / "header.db").string(), std::string(100, '\0') + whole.substr(100));
  writeText((folder_ / "half.db").string(), whole.substr(0, whole.size() / 2));
  for (const wchar_t* name : {L"text.mdb", L"header.mdb", L"half.mdb"})
    EXPECT_EQ(openError(name), korvelErrCatalogueDamaged) << korvelToUtf8(name);
  EXPECT_EQ(korvelCatalogueFile(connectionString(L"half.mdb")), korvelFromUtf8((folder_ / "half.db").string()));

  _RecordsetPtr rs = newRecordset();
  rs->Open(L"SELECT rootpage FROM sqlite_master WHERE name = 'DwgSld'", connectionString().c_str(), adOpenDynamic,
           adLockReadOnly);
  const long page = static_cast<long>(rs->GetCollect(L"rootpage"));
  rs->Close();
  std::string damaged = whole;
  damaged.replace(static_cast<size_t>(page - 1) * 4096, 16, 16, '\xFF');
  writeText((folder_ / "平面.db").string(), damaged);
  EXPECT_EQ(openError(L"平面.mdb"), S_OK);
  try {
    column(L"DwgSld", L"名称");
    ADD_FAILURE() << "a damaged page was read";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), korvelErrCatalogueDamaged) << korvelToUtf8(std::wstring(e.Description()));
  }
}

// A catalogue another program holds locked (a write transaction at the stage that keeps readers out): the open
// waits a bounded time, however long the caller's timeout, and says the file is busy; so does a statement of a
// connection opened before the lock was taken (one that does not wait). Once the lock is let go the catalogue
// reads again.
TEST_F(CatalogueTest, LockedCatalogueIsSaidBusy) {
  _ConnectionPtr early;
  ASSERT_EQ(early.CreateInstance("ADODB.Connection"), S_OK);
  early->PutConnectionTimeout(0);
  early->Open(connectionString().c_str());
  {
    const CatalogueLock lock(folder_ / "平面.db");
    _ConnectionPtr late;
    ASSERT_EQ(late.CreateInstance("ADODB.Connection"), S_OK);
    late->PutConnectionTimeout(90);
    try {
      late->Open(connectionString().c_str());
      ADD_FAILURE() << "a locked catalogue was opened";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), korvelErrCatalogueBusy) << korvelToUtf8(std::wstring(e.Description()));
    }
    _RecordsetPtr rs = newRecordset();
    try {
      rs->Open(L"SELECT * FROM DwgSld", early, adOpenDynamic, adLockReadOnly);
      ADD_FAILURE() << "a locked catalogue was read";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), korvelErrCatalogueBusy) << korvelToUtf8(std::wstring(e.Description()));
    }
  }
  EXPECT_EQ(column(L"一级关联", L"名称"), (Names{L"园林绿化", L"建筑", L"常用"}));
}

// A catalogue another program locks for a moment (a second, a slow commit): the open and the read wait for it, in
// the seconds the host waits, and read the catalogue.
TEST_F(CatalogueTest, CatalogueLockedForAMomentIsReadAfterTheWait) {
  const std::jthread locked = lockedForASecond(folder_ / "平面.db");
  EXPECT_EQ(column(L"一级关联", L"名称"), (Names{L"园林绿化", L"建筑", L"常用"}));
}

// The user's break (Esc or Ctrl-C) ends the wait for a catalogue locked for a moment: the open says the file is
// busy instead of reading it once let go, and the break stays for the command that waited.
TEST_F(CatalogueTest, TheUserBreakEndsTheWaitForALockedCatalogue) {
  const std::jthread locked = lockedForASecond(folder_ / "平面.db");
  korvelRequestBreak();
  _ConnectionPtr connection;
  ASSERT_EQ(connection.CreateInstance("ADODB.Connection"), S_OK);
  try {
    connection->Open(connectionString().c_str());
    ADD_FAILURE() << "the wait went on after the break and the catalogue was opened";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), korvelErrCatalogueBusy) << korvelToUtf8(std::wstring(e.Description()));
  }
  EXPECT_TRUE(korvelTakeBreak());
}

TEST_F(CatalogueTest, AcceptsEitherProviderAndQuotedSources) {
  const std::wstring folder = korvelFromUtf8(folder_.string());
  for (const std::wstring& text : {L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source='" + folder + L"\\平面.MDB'",
                                   L" data source = \"" + folder + L"/平面.mdb\" ; Mode=ReadWrite"}) {
    _ConnectionPtr connection;
    ASSERT_EQ(connection.CreateInstance(L"adodb.connection"), S_OK);
    connection->PutConnectionTimeout(90);
    connection->PutMode(adModeReadWrite);
    connection->Open(text.c_str(), L"", L"", adAsyncConnect);
    EXPECT_EQ(connection->GetState(), adStateOpen);
    connection->Close();
  }
  _ConnectionPtr connection;
  ASSERT_EQ(connection.CreateInstance("ADODB.Connection"), S_OK);
  EXPECT_THROW(connection->Open(L"Provider=Microsoft.ACE.OLEDB.12.0;"), _com_error);
}

TEST_F(CatalogueTest, CataloguesAreBuiltWholeOrNotAtAll) {
  const std::string sql = (folder_ / "bad.sql").string();
  std::ofstream(sql) << "CREATE TABLE t (a TEXT);\nINSERT INTO nowhere VALUES (1);\n";
  const std::string reason = korvelCreateCatalogue(sql, (folder_ / "bad.db").string());
  EXPECT_NE(reason.find("nowhere"), std::string::npos) << reason;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "bad.db"));
}

}  // namespace
