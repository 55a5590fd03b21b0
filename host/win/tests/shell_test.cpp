#include <gtest/gtest.h>

#include "testing/temp_folder.h"
#include "ui/resources.h"
#include "rx/text_codec.h"
#include "win/module.h"
#include "win/operations.h"
#include "win/process.h"
#include "win/recordtext.h"
#include "win/shelllink.h"
#include "win/ticks.h"

namespace {

TEST(ShellLinks, ReadBackWhatWasSaved) {
  TempFolder folder;
  const std::wstring path = korvelFromUtf8(folder.path().string()) + L"\\KORVELfor2010.LNK";
  ShellLink link{L"C:\\Program Files\\AutoCAD 2010\\acad.exe", L"/p \"<<KORVEL V6>>\" /t acad.dwt", L"/opt/korvel/",
                 L"/opt/korvel/KORVELV6.0.ICO", 0, L"园林景观设计软件\n第二行"};
  ASSERT_TRUE(korvelSaveShellLink(path, link));
  const auto back = korvelLoadShellLink(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->target, link.target);
  EXPECT_EQ(back->arguments, link.arguments);
  EXPECT_EQ(back->workingDirectory, link.workingDirectory);
  EXPECT_EQ(back->iconPath, link.iconPath);
  EXPECT_EQ(back->description, link.description);

  EXPECT_FALSE(korvelLoadShellLink(korvelFromUtf8(folder.file("missing.lnk"))));
}

TEST(ShellLinks, RefuseDamagedFiles) {
  TempFolder folder;
  for (const char* text : {"", "KORVEL-LINK 2\n", "KORVEL-LINK 1\ntarget \"unclosed\n", "KORVEL-LINK 1\nicon \"a\" x\n",
                           "KORVEL-LINK 1\nwhat \"is this\"\n", "KORVEL-LINK 1\ntarget \"a\" \"b\"\n",
                           "KORVEL-LINK 1\ntarget \"\xff\"\n", "\x4c\x00\x00\x00\x01\x14\x02\x00"}) {
    writeText(folder.file("bad.lnk"), text);
    EXPECT_FALSE(korvelLoadShellLink(korvelFromUtf8(folder.file("bad.lnk")))) << text;
  }
}

TEST(Processes, ShellRequestsAreRecordedNotRun) {
  TempFolder folder;
  const std::wstring root = korvelFromUtf8(folder.path().string()) + L"\\";
  writeText(folder.file("Readme.htm"), "<html/>");
  ASSERT_TRUE(korvelSaveShellLink(root + L"KORVELfor2014.LNK", ShellLink{L"acad.exe", L"/t acad.dwt", L"", L"", 0, L""}));
  korvelTakeOperations();
  testing::internal::CaptureStdout();
  EXPECT_GT(ShellExecuteW(nullptr, L"OPEN", (root + L"readme.htm").c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
  EXPECT_LE(ShellExecuteW(nullptr, L"OPEN", (root + L"PlomHelp.chm").c_str(), nullptr, nullptr, SW_SHOWNORMAL), 32);
  EXPECT_GT(ShellExecuteW(nullptr, nullptr, L"KORVELfor2014.LNK", nullptr, root.c_str(), SW_SHOWMAXIMIZED), 32);
  STARTUPINFOW startup{};
  PROCESS_INFORMATION info{};
  wchar_t command[] = L"\\DelUS.bat";
  EXPECT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_SUSPENDED | IDLE_PRIORITY_CLASS, nullptr,
                             L"/", &startup, &info));
  const std::string printed = testing::internal::GetCapturedStdout();
  const auto operations = korvelTakeOperations();
  ASSERT_EQ(operations.size(), 4u);
  EXPECT_EQ(operations[0], L"ShellExecute \"OPEN\" " + korvelFromUtf8(korvelQuoteText(root + L"readme.htm")) + L" show 1");
  EXPECT_NE(operations[2].find(L"-> \"acad.exe\" \"/t acad.dwt\""), std::wstring::npos) << korvelToUtf8(operations[2]);
  EXPECT_EQ(operations[3], L"CreateProcess \"\" \"\\\\DelUS.bat\" in \"/\"");
  EXPECT_EQ(printed, korvelToUtf8(operations[0] + L"\n" + operations[1] + L"\n" + operations[2] + L"\n" + operations[3] + L"\n"));
}

TEST(Processes, RunsProgramsWithArgumentsAsGiven) {
  TempFolder folder;
  const std::string out = folder.file("out.txt");
  // The argument holds shell syntax that must reach the program untouched.
  EXPECT_EQ(korvelRunProgram({"/bin/sh", "-c", "printf '%s' \"$1\" > out.txt", "sh", "a;b $(x) 'c'"}, folder.path().string()), 0);
  EXPECT_EQ(readText(out), "a;b $(x) 'c'");
  EXPECT_EQ(korvelRunProgram({"/bin/sh", "-c", "exit 3"}), 3);
  testing::internal::CaptureStderr();
  EXPECT_EQ(korvelRunProgram({"/nonexistent/program"}), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/program"), std::string::npos);
}

TEST(Module, NamesTheProgramAndTheInstallFolder) {
  wchar_t buffer[4096];
  const DWORD length = GetModuleFileNameW(nullptr, buffer, 4096);
  ASSERT_GT(length, 0u);
  EXPECT_NE(std::wstring(buffer).find(L"host_win_tests"), std::wstring::npos);
  wchar_t small[5];
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(small[4], L'\0');

  TempFolder folder;
  korvelSetInstallFolder(korvelFromUtf8(folder.path().string()));
  EXPECT_EQ(korvelInstallFolder(), korvelFromUtf8(folder.path().string()) + L"/");
  ASSERT_GT(GetModuleFileNameW(korvelModuleHandle(L"tarvoSoft.arx"), buffer, 4096), 0u);
  EXPECT_EQ(std::wstring(buffer), korvelInstallFolder() + L"tarvoSoft.arx");
}

TEST(Ticks, AdvanceAcrossASleep) {
  const ULONGLONG before = GetTickCount64();
  Sleep(5);
  EXPECT_GE(GetTickCount64(), before + 5);
}

}  // namespace
