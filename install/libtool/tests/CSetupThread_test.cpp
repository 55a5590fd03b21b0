/*
 * Tests CSetupThread, which copies a source folder into the library and enters its slides in the
 * catalogue. SetUp fills the worker's public fields as its owner must before starting it. One test
 * then runs it on a real thread, while others call AddLibraryFiles directly on the test's thread.
 * Results are read from the target folder, from DwgSld over a separate connection and from the
 * messages a RecordingWindow collects. Posted messages arrive only when the test pumps, so each
 * check of the events follows a pump.
 */
#include "install/libtool/CSetupThread.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "ui/message_hub.h"

namespace {

// The dialog's stand-in: records the worker's messages.
class RecordingWindow : public CWnd {
 public:
  // A real window is created because the worker's messages need one to be delivered to.
  RecordingWindow() { Create(L"", L"Pinnow", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0); }
  std::vector<std::wstring> events;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The progress text is only pointed to by lParam, so it is copied here, before the sender can
    // reuse its buffer.
    if (message == WM_LIBCOPY_PROGRESS) events.push_back(L"progress " + std::wstring(reinterpret_cast<const wchar_t*>(lParam)));
    if (message == WM_LIBCOPY_DONE) events.push_back(L"done");
    if (message == WM_LIBCOPY_FAILED) events.push_back(L"failed");
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::wstring wide(const std::filesystem::path& p) { return korvelFromUtf8(p.string()); }

class LibraryCopy : public CatalogueTest {
 protected:
  void SetUp() override {
    makeCatalogue("平面", kPlanRows);
    source_ = folder_.path() / "来源" / "乔木";
    // Drawings are kept as .dxf files on this host.
    for (const char* name : {"Tree01.sld", "Tree01.dxf", "A.SLD.BAK", "readme.txt", "深层/Deep.sld", "O'Neil.sld"})
      folder_.write((std::filesystem::path("来源") / "乔木" / name).string(), name);
    ASSERT_TRUE(worker_.m_database.Open(mdb("平面")));
    worker_.m_pMainWnd = &window_;
    // Source and target both end in a backslash. The category fills the 类型 column and the
    // sub-folder begins the file paths in a row; both are 乔木 here, and
    // WithoutASubFolderTheRowsNameTheFilesAlone tells them apart.
    worker_.m_strSource = CString((wide(source_) + L"\\").c_str());
    worker_.m_strTarget = CString((wide(install()) + L"\\图库\\乔木\\").c_str());
    worker_.m_strCategory = L"乔木";
    worker_.m_strSubFolder = L"乔木";
  }
  // What the worker posted is delivered while its window still exists.
  void TearDown() override { korvelPumpMessages(); }
  // Sorted by name and then by ID, so the result does not depend on the order in which the worker
  // meets the files.
  std::vector<std::string> blockRows() {
    sqlite3* handle = nullptr;
    EXPECT_EQ(sqlite3_open((database() / "平面.db").string().c_str(), &handle), SQLITE_OK);
    std::vector<std::string> rows;
    sqlite3_exec(
        handle, "SELECT 类型 || '|' || 名称 || '|' || Dwg文件 || '|' || Sld文件 FROM DwgSld ORDER BY 名称, ID",
        [](void* out, int, char** values, char**) {
          static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(handle);
    return rows;
  }
  std::filesystem::path source_;
  // Declared before worker_ and therefore destroyed after it, so the worker's m_pMainWnd does not
  // outlive the window.
  RecordingWindow window_;
  CSetupThread worker_;
};

TEST_F(LibraryCopy, CopiesEveryFileAndCataloguesEachNewSlideOnce) {
  // On its own thread, as the dialog starts it; this thread delivers what it sends and posts.
  ASSERT_TRUE(worker_.CreateThread());
  // This comes before Join: a worker in the middle of a send cannot go on until this thread has
  // delivered the message, so a plain wait could block both.
  korvel_ui::MessageHub::instance().waitForWorkers();
  korvelPumpMessages();
  EXPECT_EQ(worker_.Join(), 0u);
  const std::filesystem::path target = install() / "图库" / "乔木";
  for (const char* name : {"Tree01.sld", "Tree01.dxf", "A.SLD.BAK", "readme.txt", "深层/Deep.sld", "O'Neil.sld"})
    EXPECT_TRUE(std::filesystem::is_regular_file(target / name)) << name;
  // TREE01 was catalogued already; the deeper slide's row names its own folder.
  const std::vector<std::string> expected = {
      "乔木|A|乔木\\A.dwg|乔木\\A.sld",
      "乔木|DEEP|乔木\\深层\\DEEP.dwg|乔木\\深层\\DEEP.sld",
      "乔木|O'NEIL|乔木\\O'NEIL.dwg|乔木\\O'NEIL.sld",
      "乔木|TREE01|乔木\\TREE01.dwg|乔木\\TREE01.sld",
  };
  // Deep.sld shows how a path is built: sub-folder 乔木, then 深层 below the source, then the block
  // name in capitals, giving 乔木\深层\DEEP.sld. A.SLD.BAK counts as a slide and is entered as A.sld,
  // while Tree01.dxf and readme.txt get no row.
  EXPECT_EQ(blockRows(), expected);
  // Fatal, because back() on an empty vector is undefined.
  ASSERT_FALSE(window_.events.empty());
  EXPECT_EQ(window_.events.back(), L"done");
  EXPECT_EQ(output_.text(), L"");
  // The same folder again copies anew and adds no second row.
  worker_.AddLibraryFiles();
  korvelPumpMessages();
  EXPECT_EQ(blockRows(), expected);
  EXPECT_EQ(window_.events.back(), L"done");
}

TEST_F(LibraryCopy, WithoutASubFolderTheRowsNameTheFilesAlone) {
  worker_.m_strSubFolder = L"";
  worker_.m_strTarget = CString((wide(install()) + L"\\图库\\").c_str());
  // Leaves Tree01.sld as the only slide, so exactly one new row can appear.
  std::filesystem::remove_all(source_ / "深层");
  std::filesystem::remove(source_ / "A.SLD.BAK");
  std::filesystem::remove(source_ / "O'Neil.sld");
  worker_.AddLibraryFiles();
  // A second TREE01 row is right here: a slide counts as known by its path, and TREE01.sld differs
  // from 乔木\TREE01.sld. The older row has the lower ID and comes first.
  EXPECT_EQ(blockRows(), (std::vector<std::string>{"乔木|TREE01|乔木\\TREE01.dwg|乔木\\TREE01.sld",
                                                   "乔木|TREE01|TREE01.dwg|TREE01.sld"}));
  EXPECT_TRUE(std::filesystem::is_regular_file(install() / "图库" / "Tree01.sld"));
}

TEST_F(LibraryCopy, AMissingSourceAbortedEntersNothing) {
  worker_.m_strSource = CString((wide(folder_.path() / "没有") + L"\\").c_str());
  worker_.AddLibraryFiles();  // no answer: the default button, Abort
  korvelPumpMessages();
  // The list holds the failure alone, with no progress before it. 图库 is absent as well, so the
  // source is checked before a target folder is made.
  EXPECT_EQ(window_.events, (std::vector<std::wstring>{L"failed"}));
  EXPECT_NE(output_.text().find(L"找不到安装文件的路径"), std::wstring::npos);
  EXPECT_EQ(blockRows().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(install() / "图库"));
}

TEST(CopyPaths, AppendFileNameAndSlideBlockName) {
  // A bare "C:" is left out of the result. Otherwise a backslash is added only where the folder
  // does not already end in a separator of either kind.
  EXPECT_EQ(CSetupThread::AppendFileName(L"C:", L"a.sld").str(), L"a.sld");
  EXPECT_EQ(CSetupThread::AppendFileName(L"C:\\图库", L"a.sld").str(), L"C:\\图库\\a.sld");
  EXPECT_EQ(CSetupThread::AppendFileName(L"C:\\图库\\", L"a.sld").str(), L"C:\\图库\\a.sld");
  EXPECT_EQ(CSetupThread::AppendFileName(L"C:/图库/", L"a.sld").str(), L"C:/图库/a.sld");
  struct Case {
    const wchar_t* file;
    const wchar_t* block;
  } cases[] = {{L"Tree01.sld", L"TREE01"}, {L"A.SLD.BAK", L"A"}, {L"Tree01.dwg", L""}, {L"readme.txt", L""}};
  // An empty name means that the file is no slide. The .sld part is matched in either case and
  // need not come last, so A.SLD.BAK gives A.
  for (const Case& c : cases) EXPECT_EQ(CSetupThread::SlideBlockName(c.file).str(), c.block) << c.file;
}

TEST_F(LibraryCopy, CreateFolderPathMakesEveryMissingFolder) {
  // Mixes both separators and names three folders that do not exist yet.
  const CString deep((wide(folder_.path()) + L"\\a\\b/c").c_str());
  EXPECT_TRUE(worker_.CreateFolderPath(deep));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / "a" / "b" / "c"));
  // The same path again, now existing and with a closing backslash, still counts as success.
  EXPECT_TRUE(worker_.CreateFolderPath(deep + L"\\"));
}

}  // namespace
