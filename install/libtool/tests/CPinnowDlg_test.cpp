/*
 * Plays scripted user actions into CPinnowDlg and checks the dialog's result, the copied files,
 * the catalogue rows and the printed messages. The fixture prepares an install folder with
 * catalogues and a source folder named 乔木; run then queues the actions, sets the install path and
 * enters DoModal. A separate fixture points the registry into the temporary folder to test how
 * CPinnowApp finds the install folder. The counting helpers are tested without a dialog.
 */
#include "install/libtool/CPinnowDlg.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "catalogue_fixture.h"
#include "install/libtool/CPinnowApp.h"
#include "win/registry.h"
#include "ui/input_source.h"
#include "ui/resources.h"
#include "win/module.h"

namespace {

class PinnowDialog : public CatalogueTest {
 protected:
  void SetUp() override {
    makeCatalogue("平面", kPlanRows);
    makeCatalogue("立面", "");
    // The template has to be registered before DoModal can build the dialog from it.
    CPinnowDlg::AddTemplate(korvelModuleHandle(L"Pinnow.exe"));
    for (const char* name : {"Tree01.sld", "Tree01.dxf", "readme.txt"})
      folder_.write((std::filesystem::path("来源") / "乔木" / name).string(), name);
  }
  // Plays the actions and returns the dialog's result. The input scope is a local that lasts
  // through DoModal, so the queue serves this one dialog. A script that runs out with the dialog
  // still open ends it with IDCANCEL, which the refusal tests rely on.
  INT_PTR run(std::initializer_list<std::wstring> actions) {
    KorvelQueuedInput input(actions);
    KorvelInputScope scope(input);
    dialog_.m_strInstallPath = CString((korvelFromUtf8(install().string()) + L"\\").c_str());
    return dialog_.DoModal();
  }
  int rows(const char* where) {
    sqlite3* handle = nullptr;
    sqlite3_open((database() / "平面.db").string().c_str(), &handle);
    // Stays -1 when the query yields no row, for example when the catalogue cannot be read, so a
    // failed read is not taken for a count of 0.
    int count = -1;
    // The condition is pasted into the SQL, so it must be a complete expression. The callback
    // stores the count and, through the comma, returns 0, which tells sqlite3_exec to go on.
    sqlite3_exec(handle, (std::string("SELECT COUNT(*) FROM DwgSld WHERE ") + where).c_str(),
                 [](void* out, int, char** values, char**) { return *static_cast<int*>(out) = std::stoi(values[0]), 0; },
                 &count, nullptr);
    sqlite3_close(handle);
    return count;
  }
  // The folder as the user types it, with backslashes.
  std::wstring source() const {
    std::wstring path = korvelFromUtf8((folder_.path() / "来源" / "乔木").string());
    for (wchar_t& c : path)
      if (c == L'/') c = L'\\';
    return path;
  }
  CPinnowDlg dialog_;
};

TEST_F(PinnowDialog, StartCopiesTheFolderAndCataloguesItsNewSlideUnderTheChosenCategory) {
  const std::wstring folder = source();
  // 灌木 is the second child of the first level-1 category, listed at start.
  EXPECT_EQ(run({L"@set 1006 " + folder, L"@select 1005 灌木", L"@click 1002"}), IDOK);
  EXPECT_TRUE(std::filesystem::is_regular_file(install() / "图库" / "乔木" / "Tree01.sld"));
  // A file that is no slide is copied too; only the catalogue is limited to slides.
  EXPECT_TRUE(std::filesystem::is_regular_file(install() / "图库" / "乔木" / "readme.txt"));
  // TREE01 was catalogued already under 乔木\TREE01.sld: no second row.
  EXPECT_EQ(rows("名称='TREE01'"), 1);
  EXPECT_NE(output_.text().find(L"Pinnow: 乔木 添加完成"), std::wstring::npos) << output_.text();
}

TEST_F(PinnowDialog, AFolderTypedWithSlashesIsAddedAsOneWithBackslashes) {
  std::wstring folder = source() + L"/";
  // Turns the whole path round, including the slash just added. The message must still name 乔木, so
  // the closing separator may not yield an empty folder name.
  std::replace(folder.begin(), folder.end(), L'\\', L'/');
  EXPECT_EQ(run({L"@set 1006 " + folder, L"@select 1005 灌木", L"@click 1002"}), IDOK);
  EXPECT_TRUE(std::filesystem::is_regular_file(install() / "图库" / "乔木" / "Tree01.dxf"));
  EXPECT_NE(output_.text().find(L"Pinnow: 乔木 添加完成"), std::wstring::npos) << output_.text();
}

TEST_F(PinnowDialog, ACategoryWithoutChildrenOnlyFocusesTheLevelTwoList) {
  // 小品 has ID 2, which no level-two row refers to. The click leaves the dialog open until the
  // script runs out, and the absent 图库 folder shows that no copy began.
  EXPECT_EQ(run({L"@set 1006 " + source(), L"@select 1004 小品", L"@click 1002"}), IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(install() / "图库"));
}

TEST_F(PinnowDialog, AFolderEndingInDotDotIsRefused) {
  // The last part of the typed path names the folder below 图库, and 图库\.. would be the install
  // folder itself.
  EXPECT_EQ(run({L"@set 1006 " + source() + L"\\..", L"@click 1002"}), IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(install() / "图库"));
}

TEST(PinnowCount, CountFilesCountsFilesDirectlyOrAtEveryDepth) {
  TempFolder folder("korvel-pinnow-count");
  for (const char* name : {"a.sld", "b.dxf", "深/c.sld", "深/更深/d.sld"}) folder.write(name, name);
  const CString path(korvelFromUtf8(folder.path().string()).c_str());
  // Only a.sld and b.dxf lie directly in the folder. With the two files further down the full
  // count is 4, with or without a closing backslash on the path.
  EXPECT_EQ(CPinnowDlg::CountFiles(path, false), 2);
  EXPECT_EQ(CPinnowDlg::CountFiles(path + L"\\", true), 4);
  EXPECT_EQ(CPinnowDlg::CountFiles(L"  ", true), 0);
  // Entries include folders: four files plus 深 and 深/更深 make 6.
  EXPECT_EQ(CPinnowDlg::CountEntries(path + L"\\"), 6);
}

}  // namespace

namespace {

class PinnowStart : public CatalogueTest {
 protected:
  // Must run before the first registry call, so that keys are read and written below the temporary
  // folder and not in the user's registry.
  void SetUp() override { korvelSetRegistryPath((folder_.path() / "registry").string()); }
};

TEST_F(PinnowStart, WithoutAnInstallFolderTheProgramAsksForTheInstallAndEnds) {
  EXPECT_FALSE(CPinnowApp().InitInstance());
  EXPECT_NE(output_.text().find(L"Pinnow: 请先安装KORVEL V6.0软件"), std::wstring::npos);
}

TEST_F(PinnowStart, ReadsTheInstallFolderOfTheProductKey) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brenmoor\\KORVEL\\V6", 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const std::wstring value = L"D:\\KORVEL";
  // The size of a REG_SZ value is in bytes and includes the closing null: D:\KORVEL has 9
  // characters, so 10 times sizeof(wchar_t).
  ASSERT_EQ(RegSetValueEx(key, L"installPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  RegCloseKey(key);
  CString path;
  ASSERT_TRUE(CPinnowApp::ReadInstallPath(path));
  EXPECT_EQ(path.str(), L"D:\\KORVEL");
}

}  // namespace
