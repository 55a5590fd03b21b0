#pragma once
// An install folder of its own for each test: the library's own catalogues
// and drawings copied from the install image, recorded in a registry file of
// its own as the product's installPath, and the module's resources registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ado/createcatalogue.h"
#include "base/ArxRegedit.h"
#include "blocklib/VendrixResources.h"
#include "common/install_path.h"
#include "testing/temp_folder.h"
#include "ui/output_sink.h"
#include "rx/text_codec.h"
#include "win/registry.h"

class LibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    install_ = folder_.path() / "安装";
    const std::filesystem::path image = KORVEL_INSTALL_IMAGE;
    std::filesystem::create_directories(install_ / "Database");
    for (const char* root : {"平面", "立面", "三维"})
      std::filesystem::copy_file(image / "Database" / (std::string(root) + ".db"), install_ / "Database" / (std::string(root) + ".db"));
    std::filesystem::copy(image / "图库", install_ / "图库", std::filesystem::copy_options::recursive);
    korvelSetRegistryPath((folder_.path() / "registry").string());
    std::wstring value = korvelFromUtf8(install_.string()) + L"\\";
    ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"installPath", value.c_str()), 1);
    AddVendrixResources();
  }
  // A catalogue of the library schema with the given rows, in place of the root's own.
  void replaceCatalogue(const std::string& root, const std::string& rows) {
    const std::filesystem::path sql = folder_.path() / "rows.sql";
    std::ifstream schema(std::filesystem::path(KORVEL_SOURCE_DIR) / "data" / "catalogues" / "图库结构.sql");
    std::ofstream(sql) << schema.rdbuf() << '\n' << rows;
    const std::filesystem::path db = install_ / "Database" / (root + ".db");
    std::filesystem::remove(db);
    ASSERT_EQ(korvelCreateCatalogue(sql.string(), db.string()), "");
  }

  CString mdb(const std::string& root) const {
    return CString((korvelFromUtf8(install_.string()) + L"\\Database\\" + korvelFromUtf8(root) + L".mdb").c_str());
  }
  CString library() const { return CString((korvelFromUtf8(install_.string()) + L"\\图库\\").c_str()); }

  TempFolder folder_{"korvel-blocklib"};
  std::filesystem::path install_;
  KorvelCapturedOutput output_;
  KorvelOutputScope outputScope_{output_};
};
