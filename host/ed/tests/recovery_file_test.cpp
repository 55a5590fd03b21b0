#include "ed/recovery_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/database.h"
#include "rx/text_codec.h"
#include "session.h"
#include "testing/temp_folder.h"
#include "win/paths.h"
#include "win/registry.h"

namespace {

// The current document's drawing, named `name` in a folder of the test's own
// (unnamed when empty), with the registry in that folder too.
class RecoverySession : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    registry_ = korvelRegistryPath();
    korvelSetRegistryPath(folder_.file("registry"));
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    acDocManager->curDocument()->setDatabase(db_.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    Session::TearDown();
    db_.reset();
    korvelSetRegistryPath(registry_);
  }

  void name(const std::string& file) { acDocManager->curDocument()->setFileName(korvelFromUtf8(folder_.file(file))); }
  // A line drawn by LINE: a change not yet saved.
  void drawALine() {
    script(L"0,0\n10,0\n\n");
    line().runCommand(L"LINE");
  }
  std::wstring in(const std::string& file) const { return korvelFromUtf8(folder_.file(file)); }

  TempFolder folder_{"korvel-recovery"};

 private:
  std::string registry_;
  std::unique_ptr<AcDbDatabase> db_;
};

TEST_F(RecoverySession, NothingUnsavedWritesNothing) {
  name("site.dxf");
  const korvel::RecoveryWrite kept = korvel::writeRecoveryFile();
  EXPECT_EQ(kept.file, L"");
  EXPECT_EQ(kept.error, L"");
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(RecoverySession, EachWriteTakesAFreshNameBesideTheDrawing) {
  name("site.dxf");
  folder_.write("site.dxf", "the drawing as saved");
  drawALine();
  EXPECT_EQ(korvel::writeRecoveryFile().file, in("site.recovered.dxf"));
  EXPECT_EQ(korvel::writeRecoveryFile().file, in("site.recovered-2.dxf"));
  EXPECT_EQ(readText(folder_.file("site.dxf")), "the drawing as saved");
  AcDbDatabase recovered(false);
  ASSERT_EQ(recovered.readDwgFile(in("site.recovered-2.dxf").c_str()), Acad::eOk);
}

TEST_F(RecoverySession, ItsFilesAreThoseNamedAfterItInNumberOrder) {
  name("site.dxf");
  for (const char* file : {"site.recovered-10.dxf", "site.recovered-2.dxf", "site.recovered.dxf",
                           "site.recovered-x.dxf", "site.recovered-.dxf", "site.recovered-2.dxf.bak",
                           "other.recovered.dxf", "site.dxf"})
    folder_.write(file, "");
  const std::vector<std::wstring> expected = {in("site.recovered.dxf"), in("site.recovered-2.dxf"),
                                              in("site.recovered-10.dxf")};
  EXPECT_EQ(korvel::recoveryFiles(), expected);
  korvel::tellOfRecoveryFiles();
  EXPECT_NE(output.find(L"图形 site.dxf 有恢复文件(会话被中断时未保存的改动):\n  " + expected[0] + L"\n  " +
                        expected[1] + L"\n  " + expected[2] + L"\n用 OPEN 打开即可查看"),
            std::wstring::npos)
      << output;
}

TEST_F(RecoverySession, NoFilesNoWord) {
  name("site.dxf");
  folder_.write("other.recovered.dxf", "");
  korvel::tellOfRecoveryFiles();
  EXPECT_EQ(output, L"");
}

TEST_F(RecoverySession, AnUnnamedDrawingsGoesBesideTheRegistry) {
  drawALine();
  EXPECT_EQ(korvel::writeRecoveryFile().file, in("Drawing1.recovered.dxf"));
  EXPECT_EQ(korvel::recoveryFiles(), std::vector<std::wstring>{in("Drawing1.recovered.dxf")});
}

// A drawing whose folder cannot take its recovery file: a folder that is a
// file, a name too long for the recovery mark (83 characters of 3 bytes, so
// that a name cut short to fit 255 bytes would fall within one).
TEST_F(RecoverySession, WhatItsFolderCannotTakeGoesToTheRecoveryFolderBesideTheRegistry) {
  folder_.write("plain-file", "not a folder");
  std::string longName;
  for (int i = 0; i < 83; ++i) longName += "景";
  for (const std::string& drawing : {std::string("plain-file/site.dxf"), longName + ".dxf"}) {
    name(drawing);
    drawALine();
    const korvel::RecoveryWrite first = korvel::writeRecoveryFile();
    const korvel::RecoveryWrite second = korvel::writeRecoveryFile();
    EXPECT_EQ(first.error, L"") << drawing;
    EXPECT_NE(first.notBeside.find(in(drawing.substr(0, drawing.size() - 4) + ".recovered.dxf")), std::wstring::npos)
        << first.notBeside;
    for (const std::wstring& file : {first.file, second.file}) {
      const std::filesystem::path path = korvelHostPath(file);
      EXPECT_EQ(path.parent_path(), folder_.path() / "korvelcad_recovery") << path;
      EXPECT_LE(path.filename().string().size(), 255u) << path;
      EXPECT_TRUE(korvelDecodeUtf8(path.filename().string())) << path;
    }
    EXPECT_EQ(korvel::recoveryFiles(), (std::vector<std::wstring>{first.file, second.file})) << drawing;
  }
  // A drawing of the same name in another folder has recovery files of its own.
  folder_.write("other/site.dxf", "");
  name("other/site.dxf");
  EXPECT_EQ(korvel::recoveryFiles(), std::vector<std::wstring>{});
}

// A name too long for the recovery mark that is not UTF-8 (GBK bytes, as
// a folder copied from another system holds) keeps its bytes as they are,
// cut short to fit: the recovery file's name still begins as the drawing's.
TEST_F(RecoverySession, ALongNameNotInUtf8KeepsItsStartInTheRecoveryFolder) {
  std::string stem;
  for (int i = 0; i < 123; ++i) stem += "\xBE\xB0";
  acDocManager->curDocument()->setFileName(korvelWideName(folder_.path() / (stem + ".dxf")));
  drawALine();
  const korvel::RecoveryWrite kept = korvel::writeRecoveryFile();
  ASSERT_EQ(kept.error, L"");
  const std::filesystem::path path = korvelHostPath(kept.file);
  EXPECT_EQ(path.parent_path(), folder_.path() / "korvelcad_recovery") << path;
  EXPECT_LE(path.filename().string().size(), 255u) << path;
  EXPECT_EQ(path.filename().string().rfind(stem.substr(0, 200), 0), 0u) << path;
  EXPECT_EQ(korvel::recoveryFiles(), std::vector<std::wstring>{kept.file});
}

TEST_F(RecoverySession, NowhereToWriteItIsSaid) {
  folder_.write("plain-file", "not a folder");
  korvelSetRegistryPath(folder_.file("plain-file/registry"));
  name("plain-file/site.dxf");
  drawALine();
  const korvel::RecoveryWrite kept = korvel::writeRecoveryFile();
  EXPECT_EQ(kept.file, L"");
  EXPECT_NE(kept.error.find(in("plain-file/site.recovered.dxf")), std::wstring::npos) << kept.error;
  EXPECT_NE(kept.error.find(in("plain-file/korvelcad_recovery/site-")), std::wstring::npos) << kept.error;
}

}  // namespace
