/*
 * Ties the command names to the library browser through one table. An INSERT command is a template
 * instance that carries its row number, reads prompt and category from that row and hands the
 * category to RunVendrixBrowser. The plain command passes no category, and the define command
 * builds one from a chooser dialog first. Since rows are addressed by number, a command's position
 * in the table and the number in its template argument must agree.
 */
#include "blocklib/VendrixCommands.h"

#include "blocklib/CDlgDefine.h"
#include "blocklib/CDlgVendrix.h"
#include "blocklib/VendrixResources.h"
#include "ed/frame.h"
#include "ed/printf.h"

namespace {

// One command function per INSERT command, alike but for the row of the table it opens.
template <int Row>
void CmdInsertLibraryBlock();

// Command, preset category and prompt, in the order of registration.
constexpr VendrixCommand kCommands[] = {
    {L"VENDRIX", nullptr, L"\n图库中心:", CmdVendrix},
    {L"INSERTPARTERRE", L"平面\\园林绿化\\花坛", L"\n花坛:", CmdInsertLibraryBlock<1>},
    {L"INSERTPMTREE", L"平面\\园林绿化\\平面树1", L"\n平面树1:", CmdInsertLibraryBlock<2>},
    {L"INSERTPMTREETWO", L"平面\\园林绿化\\平面树2", L"\n平面树2:", CmdInsertLibraryBlock<3>},
    {L"INSERTPMLAMP", L"平面\\园林绿化\\平面灯", L"\n平面灯:", CmdInsertLibraryBlock<4>},
    {L"INSERTPMCAR", L"平面\\园林绿化\\平面车", L"\n平面车:", CmdInsertLibraryBlock<5>},
    {L"INSERTPMPERSON", L"平面\\园林绿化\\平面人", L"\n平面人:", CmdInsertLibraryBlock<6>},
    {L"INSERTPMBOOTH", L"平面\\园林绿化\\绿化亭", L"\n绿化亭:", CmdInsertLibraryBlock<7>},
    {L"INSERTPMPLAYGROUND", L"平面\\建筑\\运动场", L"\n运动场:", CmdInsertLibraryBlock<8>},
    {L"INSERTARCHSKETCH", L"平面\\建筑\\建筑小品", L"\n建筑小品:", CmdInsertLibraryBlock<9>},
    {L"INSERTFIELDSKETCH", L"平面\\园林绿化\\场地小品", L"\n场地小品:", CmdInsertLibraryBlock<10>},
    {L"INSERTLMTREE", L"立面\\绿化\\立面树", L"\n立面树:", CmdInsertLibraryBlock<11>},
    {L"INSERTLMLAMP", L"立面\\绿化\\立面灯", L"\n立面灯:", CmdInsertLibraryBlock<12>},
    {L"INSERTLMCAR", L"立面\\绿化\\立面车", L"\n立面车:", CmdInsertLibraryBlock<13>},
    {L"INSERTLMPERSON", L"立面\\绿化\\立面人", L"\n立面人:", CmdInsertLibraryBlock<14>},
    {L"INSERTSWTREE", L"三维\\绿化\\三维树", L"\n三维树:", CmdInsertLibraryBlock<15>},
    {L"INSERTSWLAMP", L"三维\\绿化\\三维路灯", L"\n三维路灯:", CmdInsertLibraryBlock<16>},
    {L"INSERTSWCAR", L"三维\\绿化\\三维汽车", L"\n三维汽车:", CmdInsertLibraryBlock<17>},
    {L"INSERTSWPERSON", L"三维\\绿化\\三维行人", L"\n三维行人:", CmdInsertLibraryBlock<18>},
    {L"INSERTSWAIRPLANE", L"三维\\绿化\\三维飞机", L"\n三维飞机:", CmdInsertLibraryBlock<19>},
    {L"INSERTSWBOAT", L"三维\\绿化\\三维船", L"\n三维船:", CmdInsertLibraryBlock<20>},
    {L"INSERTSWBOOTH", L"三维\\绿化\\三维园林亭", L"\n三维园林亭:", CmdInsertLibraryBlock<21>},
    {L"INSERTSWAMUSEMENTPARK", L"三维\\设施\\三维游乐设施", L"\n三维游乐设施:", CmdInsertLibraryBlock<22>},
    {L"DEFINEVENDRIX", nullptr, L"\n自定义:", CmdDefineVendrix},
    {L"INSERTSIGHT", L"平面\\符号设施\\景点", L"\n景点:", CmdInsertLibraryBlock<24>},
    {L"INSERTNORTHPIN", L"平面\\常用\\指北针", L"\n指北针:", CmdInsertLibraryBlock<25>},
    {L"INSERTSCALE", L"平面\\常用\\比例尺", L"\n比例尺:", CmdInsertLibraryBlock<26>},
    {L"INSERTWINDOWROSE", L"平面\\常用\\风玫瑰", L"\n风玫瑰:", CmdInsertLibraryBlock<27>},
    {L"INSERTRULESIGN", L"平面\\符号设施\\分规符号", L"\n分规符号:", CmdInsertLibraryBlock<28>},
    {L"INSERTSERVEESTAB", L"平面\\符号设施\\服务设施", L"\n服务设施:", CmdInsertLibraryBlock<29>},
    {L"INSERTPROJECTESTAB", L"平面\\符号设施\\工程设施", L"\n工程设施:", CmdInsertLibraryBlock<30>},
    {L"INSERTROADSIGN", L"平面\\道路\\道路方向符", L"\n道路方向符:", CmdInsertLibraryBlock<31>},
    {L"INSERTLMBONSAI", L"立面\\绿化\\立面盆景", L"\n立面盆景:", CmdInsertLibraryBlock<32>},
    {L"INSERTLMSTONESTACK", L"立面\\绿化\\立面石堆", L"\n立面石堆:", CmdInsertLibraryBlock<33>},
    {L"INSERTLMVDRAWING", L"立面\\竖向详图\\道路详图", L"\n竖向详图:", CmdInsertLibraryBlock<34>},
    {L"INSERTYUANROADPLANE", L"平面\\做法图\\园路平面", L"\n园路平面:", CmdInsertLibraryBlock<35>},
    {L"INSERTYUANROADSPREAD", L"平面\\做法图\\园路铺装", L"\n园路铺装:", CmdInsertLibraryBlock<36>},
    {L"INSERTSIDESTEP", L"平面\\做法图\\台阶", L"\n台阶:", CmdInsertLibraryBlock<37>},
    {L"INSERTEARTHWALL", L"平面\\做法图\\挡土墙", L"\n挡土墙:", CmdInsertLibraryBlock<38>},
    {L"INSERTENFANTSTAGE", L"平面\\做法图\\儿童活动场", L"\n儿童活动场:", CmdInsertLibraryBlock<39>},
    {L"INSERTRILIEVO", L"平面\\做法图\\浮雕", L"\n浮雕:", CmdInsertLibraryBlock<40>},
    {L"INSERTRESTBOOTH", L"平面\\做法图\\休息亭", L"\n休息亭:", CmdInsertLibraryBlock<41>},
    {L"INSERTFLOWERFRAME", L"平面\\做法图\\花架", L"\n花架:", CmdInsertLibraryBlock<42>},
    {L"INSERTDESKCHAIR", L"平面\\做法图\\桌凳", L"\n桌凳:", CmdInsertLibraryBlock<43>},
    {L"INSERTCISTERN", L"平面\\做法图\\水池", L"\n水池:", CmdInsertLibraryBlock<44>},
    {L"INSERTROCKERY", L"平面\\做法图\\假山", L"\n假山:", CmdInsertLibraryBlock<45>},
    {L"INSERTZARCHSKETCH", L"平面\\做法图\\建筑小品Z", L"\n建筑小品:", CmdInsertLibraryBlock<46>},
    {L"INSERTZBORDER", L"平面\\做法图\\花坛Z", L"\n花坛:", CmdInsertLibraryBlock<47>},
    {L"INSERTZOUTSTRUCTURE", L"平面\\做法图\\室外构造", L"\n室外构造:", CmdInsertLibraryBlock<48>},
    {L"INSERTZARCHDETAILDRAW", L"平面\\做法图\\建筑大样", L"\n建筑大样:", CmdInsertLibraryBlock<49>},
    {L"INSERTZCORNICEDETAILDRAW", L"平面\\做法图\\檐口大样", L"\n檐口大样:", CmdInsertLibraryBlock<50>},
    {L"INSERTWSTYLEELEMENT", L"平面\\装饰\\西式元素", L"\n西式元素:", CmdInsertLibraryBlock<51>},
    {L"INSERTZPUMPDETAILDRAW", L"平面\\做法图\\水泵详图", L"\n水泵详图:", CmdInsertLibraryBlock<52>},
};

// Declared before the table and defined after it, because the table takes the addresses of the
// instances while the body reads the table. Row 1, for example, prints the prompt of
// INSERTPARTERRE and opens 平面\园林绿化\花坛. A row inserted in the middle shifts the ones below it,
// whose template arguments must then be raised by one.
template <int Row>
void CmdInsertLibraryBlock() {
  // The prompt goes through %s, so a percent sign in it would be printed and not read as a format.
  acutPrintf(L"%s", kCommands[Row].prompt);
  RunVendrixBrowser(kCommands[Row].preset);
}

}  // namespace

// The row of DEFINEVENDRIX, the one command between the INSERT rows that opens no category.
constexpr int kDefineRow = 23;
// Stops the build when DEFINEVENDRIX leaves row 23, as it would if a command were added above it.
// The check covers this row alone; the numbers of the INSERT rows have to be kept in step by hand.
static_assert(kCommands[kDefineRow].function == CmdDefineVendrix && !kCommands[kDefineRow].preset);

// The span refers to the static table itself, so it stays valid for as long as the module is
// loaded.
std::span<const VendrixCommand> VendrixCommandTable() { return kCommands; }

void RunVendrixBrowser(const wchar_t* preset) {
  // Constructed before the dialog and therefore destroyed after it, so the module's resources are
  // current while the dialog is built, runs and is torn down.
  VendrixResourceScope resources;
  CDlgVendrix browser(acedGetAcadFrame());
  // Without a preset the member keeps the value the dialog's constructor gave it. The path has to
  // be set before DoModal, which returns only when the dialog has closed.
  if (preset) browser.m_strPresetPath = preset;
  browser.DoModal();
}

void CmdVendrix() {
  acutPrintf(L"%s", kCommands[0].prompt);
  RunVendrixBrowser(nullptr);
}

// Asks for the three levels of a category and opens the browser there. The resource scope here is
// still active when RunVendrixBrowser pushes its own; the two are popped in reverse order, so the
// nesting is balanced.
void CmdDefineVendrix() {
  acutPrintf(L"%s", kCommands[kDefineRow].prompt);
  VendrixResourceScope resources;
  CDlgDefine chooser(acedGetAcadFrame());
  // Leaving the chooser in any way but OK opens no browser, and the scope's destructor still pops
  // the resources.
  if (chooser.DoModal() != IDOK) return;
  CString preset;
  // Joins the levels in the form the table's presets have: 平面, 园林绿化 and 花坛 give 平面\园林绿化\花坛.
  preset.Format(L"%s\\%s\\%s", chooser.m_strRoot.GetString(), chooser.m_strLevel1.GetString(),
                chooser.m_strLevel2.GetString());
  RunVendrixBrowser(preset);
}
