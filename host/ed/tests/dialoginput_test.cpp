#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ed/colordialog.h"
#include "ed/dialoginput.h"
#include "ed/getfile.h"
#include "ed/prompts.h"
#include "session.h"
#include "ed/printf.h"
#include "ui/message_box.h"
#include "ui/output_sink.h"
#include "win/operations.h"
#include "win/process.h"

namespace {

using DialogInput = Session;

TEST_F(DialogInput, BoxesAnswerFromTheScriptBetweenPrompts) {
  korvel::DialogConnection connection;
  script(L"1,1\n@msgbox no\n2,2\n");
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, L"\n起点:", p), RTNORM);
  EXPECT_EQ(AfxMessageBox(L"继续?", MB_YESNO), IDNO);
  ASSERT_EQ(acedGetPoint(nullptr, L"\n终点:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 2);
  EXPECT_NE(output.find(L"\n@msgbox no\n"), std::wstring::npos) << output;
  EXPECT_FALSE(line().failed());
}

TEST_F(DialogInput, ABoxWithoutAnActionTakesItsDefaultAndLeavesThePointAlone) {
  korvel::DialogConnection connection;
  script(L"3,3\n");
  EXPECT_EQ(AfxMessageBox(L"提示", MB_OK), IDOK);
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 3);
}

TEST_F(DialogInput, RejectedActionEndsAScript) {
  korvel::DialogConnection connection;
  script(L"@msgbox maybe\n");
  AfxMessageBox(L"继续?", MB_YESNO);
  EXPECT_TRUE(line().failed());
  EXPECT_NE(line().failure().find(L"@msgbox maybe"), std::wstring::npos);
}

TEST_F(DialogInput, FileChooserTakesTheFileAction) {
  korvel::DialogConnection connection;
  script(L"@file /tmp/图库/竹.dwg\n");
  resbuf rb{};
  ASSERT_EQ(acedGetFileD(L"选择dwg文件", L"", L"dwg", 0, &rb), RTNORM);
  EXPECT_STREQ(rb.resval.rstring, L"/tmp/图库/竹.dwg");
  std::free(rb.resval.rstring);
  EXPECT_EQ(acedGetFileD(L"选择幻灯片文件", L"", L"sld", 0, &rb), RTCAN);
}

TEST_F(DialogInput, ColourChooserTakesTheColourActionAndKeepsTheColourWhenCancelled) {
  korvel::DialogConnection connection;
  script(L"@color 3\n@color 256\n");
  int colour = 1;
  ASSERT_TRUE(acedSetColorDialog(colour, true, 7));
  EXPECT_EQ(colour, 3);
  ASSERT_TRUE(acedSetColorDialog(colour, true, 7));
  EXPECT_EQ(colour, 256);
  colour = 1;
  EXPECT_FALSE(acedSetColorDialog(colour, true, 7));
  EXPECT_EQ(colour, 1);
  EXPECT_FALSE(line().failed());
}

TEST_F(DialogInput, ColourChooserRejectsWhatIsNoColourIndex) {
  korvel::DialogConnection connection;
  script(L"@color 256\n");
  int colour = 1;
  EXPECT_FALSE(acedSetColorDialog(colour, false, 7)) << "ByLayer needs metacolours";
  EXPECT_EQ(colour, 1);
  EXPECT_TRUE(line().failed());
}

// What a dialog, a box, a menu or a chooser shows, and what is handed to another program, is a line of its own:
// the output that follows starts on the next line whether or not it begins with a line break, and no empty line
// comes between.
TEST_F(DialogInput, ShownLinesEndBeforeWhatFollows) {
  korvel::DialogConnection connection;
  struct Case {
    const wchar_t* shown;
    std::function<void()> show;
  };
  const Case cases[] = {
      {L"[dialog 202]  -> Cancel", [] { korvelShow(L"[dialog 202]  -> Cancel"); }},
      {L"[message box] KORVEL: 已完成 [ok] -> ok (default)", [] { AfxMessageBox(L"已完成", MB_OK); }},
      {L"ShellExecute \"OPEN\" \"/nowhere/PlomHelp.chm\" show 1",
       [] { ShellExecuteW(nullptr, L"OPEN", L"/nowhere/PlomHelp.chm", nullptr, nullptr, SW_SHOWNORMAL); }},
  };
  for (const Case& c : cases) {
    for (const wchar_t* next : {L"命令: ", L"\n命令: "}) {
      script(L"");
      output.clear();
      acutPrintf(L"命令: OPENPLOMHELP");
      acutPrintf(L"\n打开 PlomHelp.chm");
      c.show();
      acutPrintf(next);
      EXPECT_EQ(output, L"命令: OPENPLOMHELP\n打开 PlomHelp.chm\n" + std::wstring(c.shown) + L"\n命令: ");
    }
  }
  korvelTakeOperations();
}

}  // namespace
