#pragma once
// A catalogue of the block-library schema with rows of the test's own, in a
// temporary folder, named as the tool names it ("平面.mdb" for the file "平面.db").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ado/createcatalogue.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"
#include "ui/cstring.h"
#include "ui/output_sink.h"

class CatalogueTest : public testing::Test {
 protected:
  // The Database folder of the test's install folder holds the catalogue `root` with `rows`.
  void makeCatalogue(const std::string& root, const std::string& rows) {
    std::filesystem::create_directories(database());
    const std::filesystem::path sql = folder_.path() / (root + ".sql");
    std::ifstream schema(std::filesystem::path(KORVEL_SOURCE_DIR) / "data" / "catalogues" / "图库结构.sql");
    std::ofstream(sql) << schema.rdbuf() << '\n' << rows;
    ASSERT_EQ(korvelCreateCatalogue(sql.string(), (database() / (root + ".db")).string()), "");
  }
  std::filesystem::path install() const { return folder_.path() / "安装"; }
  std::filesystem::path database() const { return install() / "Database"; }
  CString mdb(const std::string& root) const {
    return CString((korvelFromUtf8(database().string()) + L"\\" + korvelFromUtf8(root) + L".mdb").c_str());
  }

  TempFolder folder_{"korvel-pinnow"};
  KorvelCapturedOutput output_;
  KorvelOutputScope outputScope_{output_};
};

// The catalogue rows of the tests: two level-1 categories, two level-2
// categories under the first and one block already catalogued.
inline const char* kPlanRows =
    "INSERT INTO 一级关联 (ID, 名称) VALUES (1, '植物'), (2, '小品');\n"
    "INSERT INTO 二级关联 (名称, 关联号) VALUES ('乔木', 1), ('灌木', 1);\n"
    "INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES ('乔木', 'TREE01', '乔木\\TREE01.dwg', '乔木\\TREE01.sld');\n";
