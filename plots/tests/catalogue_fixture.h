#pragma once
// An install folder of its own for each test, holding the land-use class catalogue, recorded in a registry file
// of its own as the product's installPath; the catalogue's rows can be replaced by a test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ado/createcatalogue.h"
#include "base/ArxRegedit.h"
#include "common/install_path.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"
#include "ui/array.h"
#include "ui/output_sink.h"
#include "win/registry.h"

class CatalogueFolder : public testing::Test {
 protected:
  void SetUp() override {
    install_ = folder_.path() / "安装";
    std::filesystem::create_directories(install_ / "Database");
    std::filesystem::copy_file(std::filesystem::path(KORVEL_INSTALL_IMAGE) / "Database" / "地块类别.db", catalogue());
    korvelSetRegistryPath((folder_.path() / "registry").string());
    const std::wstring value = korvelFromUtf8(install_.string()) + L"\\";
    ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"installPath", value.c_str()), 1);
  }

  std::filesystem::path catalogue() const { return install_ / "Database" / "地块类别.db"; }
  // The catalogue path as the module names it.
  CString mdb() const {
    return CString((korvelFromUtf8(install_.string()) + L"\\Database\\地块类别.mdb").c_str());
  }
  // The catalogue's tables with only the given rows.
  void replaceRows(const std::string& rows) {
    const std::filesystem::path sql = folder_.path() / "rows.sql";
    std::ofstream(sql) << kSchema << '\n' << rows;
    std::filesystem::remove(catalogue());
    ASSERT_EQ(korvelCreateCatalogue(sql.string(), catalogue().string()), "");
  }

  static std::vector<std::wstring> TextsOf(const CStringArray& values) {
    std::vector<std::wstring> out;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) out.push_back(values[i].str());
    return out;
  }

  static constexpr const char* kSchema = R"(
CREATE TABLE 地块主表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 地块代号 TEXT, 地块名称 TEXT, 地块颜色 TEXT);
CREATE TABLE 城市地块数据表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 地块代号 TEXT, 地块名称 TEXT, 地块颜色 TEXT);
CREATE TABLE 村镇地块数据表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 地块代号 TEXT, 地块名称 TEXT, 地块颜色 TEXT);
CREATE TABLE 城市建设用地平衡表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 地块代号 TEXT, 地块名称 TEXT);
)";

  TempFolder folder_{"korvel-plots"};
  std::filesystem::path install_;
  KorvelCapturedOutput output_;
  KorvelOutputScope outputScope_{output_};
};
