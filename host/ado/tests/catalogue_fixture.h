#pragma once
// A small library catalogue built from SQL text in a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ado/ado.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

class CatalogueTest : public testing::Test {
protected:
  void SetUp() override {
    const std::string sql = (folder_ / "平面.sql").string();
    std::ofstream(sql) << R"(
CREATE TABLE 一级关联 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名称 TEXT);
CREATE TABLE 二级关联 (名称 TEXT, 关联号 TEXT);
CREATE TABLE DwgSld (类型 TEXT, 名称 TEXT, Dwg文件 TEXT, Sld文件 TEXT, 数量 INTEGER DEFAULT 1, 面积 REAL, 日期 DATE);
INSERT INTO 一级关联 (名称) VALUES ('园林绿化'), ('建筑'), ('常用');
INSERT INTO 二级关联 VALUES ('花坛', '1'), ('平面树1', '1'), ('运动场', '2');
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件, 面积, 日期) VALUES
  ('平面车', '轿车', '轿车.DWG', '轿车.SLD', 2.5, '2024-05-01'),
  ('平面车', '卡车', NULL, '卡车.SLD', NULL, NULL),
  ('立面灯', '立面灯01', '立面灯01.DWG', NULL, 0.5, '2024-05-02 13:30:00');
)";
    ASSERT_EQ(korvelCreateCatalogue(sql, (folder_ / "平面.db").string()), "");
  }

  // As the modules build it: install folder, backslashes, ".mdb".
  std::wstring connectionString(const wchar_t* name = L"平面.mdb") const {
    return L"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + korvelFromUtf8(folder_.string()) + L"\\" + name;
  }

  _ConnectionPtr openConnection() const {
    _ConnectionPtr connection;
    EXPECT_EQ(connection.CreateInstance("ADODB.Connection"), S_OK);
    connection->Open(connectionString().c_str());
    return connection;
  }

  static _RecordsetPtr newRecordset() {
    _RecordsetPtr rs;
    EXPECT_EQ(rs.CreateInstance(L"ADODB.Recordset"), S_OK);
    return rs;
  }

  // One column of every row, as text ("<NULL>" for NULL).
  std::vector<std::wstring> column(const wchar_t* table, const wchar_t* name) const {
    std::vector<std::wstring> values;
    _RecordsetPtr rs = newRecordset();
    rs->Open(AdoQuery(L"SELECT * FROM %t").table(table), connectionString().c_str(), adOpenDynamic, adLockReadOnly);
    for (; !rs->adoEOF; rs->MoveNext()) {
      const _variant_t v = rs->GetCollect(name);
      values.push_back(v.vt == VT_NULL ? L"<NULL>" : _bstr_t(v).str());
    }
    rs->Close();
    return values;
  }

  TempFolder temp_{"korvel-ado"};
  const std::filesystem::path folder_ = temp_.path();
};
