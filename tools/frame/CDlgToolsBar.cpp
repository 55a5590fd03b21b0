/*
 * Runs a docked bar whose buttons send command strings to the drawing. One table drives it:
 * OnCreate makes a button for each row, and OnCommand finds the clicked id in the same table and
 * sends that row's command. The bar object is held in this file: ToolsBox makes it when there is
 * none and otherwise just shows it, and DeleteToolsBar frees it.
 */
#include "tools/frame/CDlgToolsBar.h"

#include <memory>

#include "common/send_command_string.h"
#include "ed/docman.h"
#include "ed/frame.h"
#include "tools/frame/ToolsResources.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

constexpr ToolsBarButton kButtons[] = {
    {511, L"线段聚合", L"CONVERGEENTITY "},      {521, L"绘制线", L"DRAWTARVOLINE "},
    {500, L"线拟合", L"PEDITFPLINE "},           {515, L"半径修改", L"MODIFYRADIUS "},
    {501, L"倒圆切角", L"CLIPCIRCLEANGLE "},     {512, L"直线双偏移", L"LINEBOTHOFFEST "},
    {513, L"直线组偏移", L"LINETEAMOFFEST "},    {514, L"多义线挖空", L"OUTLINEOFPLINE "},
    {32784, L"Z值为零", L"SETZAXISCOORDINATE "}, {503, L"线宽调整", L"LINEWEIGHTADJUST "},
    {504, L"字高调整", L"TEXTADJUST "},          {531, L"特殊填充色块", L"FILLCOLORPATTERN "},
    {32785, L"填充图案编辑", L"EDITFILLHATCH "}, {529, L"制作无名块", L"MAKENONAMEBLOCK "},
    {505, L"沿线布置", L"DISPOSEALONGLINE "},    {508, L"块替换", L"REPLACEBLOCK "},
    {509, L"块缩放", L"SCALEBLOCK "},            {532, L"块统计", L"CALBLOCKNUM "},
    {519, L"改块颜色", L"MODIFYBLOCKCOLOR "},    {522, L"置前显示", L"DRAWFRONTORDER "},
    {523, L"置后显示", L"DRAWBACKORDER "},       {524, L"调整显示次序", L"ADJUSTDRAWORDER "},
};
// The header's m_buttons array has 22 elements and OnCreate indexes it by table row, so a new row
// here needs a larger array there.
static_assert(std::size(kButtons) == 22);

constexpr RECT kBarRect{0, 0, 80, 565};

std::unique_ptr<CDlgToolsBar> toolsBar;

}  // namespace

std::span<const ToolsBarButton> CDlgToolsBar::Buttons() { return kButtons; }

int CDlgToolsBar::Create(CWnd* parent, LPCTSTR title) {
  ToolsResourceScope resources;
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS);
  return CAcUiDockControlBar::Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kBarRect, parent, 0,
                                     nullptr)
             ? 1
             : 0;
}

int CDlgToolsBar::OnCreate(LPCREATESTRUCT createStruct) {
  if (CAcUiDockControlBar::OnCreate(createStruct) == -1) return -1;
  for (size_t row = 0; row < std::size(kButtons); ++row) {
    // Buttons are 22 high at a step of 25, leaving gaps of 3: the first spans 15 to 37, the second
    // starts at 40, and the last spans 540 to 562, inside the bar's height of 565.
    const LONG top = 15 + 25 * static_cast<LONG>(row);
    m_buttons[row].Create(kButtons[row].caption, WS_CHILD | WS_VISIBLE, RECT{5, top, 87, top + 22}, this,
                          kButtons[row].id);
  }
  return 0;
}

BOOL CDlgToolsBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Other notifications and ids outside the table go on to the base class.
  if (HIWORD(wParam) == BN_CLICKED)
    for (const ToolsBarButton& button : kButtons)
      if (button.id == LOWORD(wParam)) {
        SendCommand(button.command);
        return TRUE;
      }
  return CAcUiDockControlBar::OnCommand(wParam, lParam);
}

void CDlgToolsBar::SendCommand(CString cmd) { SendCommandString(cmd); }

void ToolsBox() {
  CFrameWnd* frame = acedGetAcadFrame();
  if (toolsBar) {
    frame->ShowControlBar(toolsBar.get(), TRUE, FALSE);
    return;
  }
  toolsBar = std::make_unique<CDlgToolsBar>();
  toolsBar->Create(frame, L"工具箱一");
  // Docking needs an existing window, so it follows Create; only the left and right edges are
  // allowed.
  toolsBar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  const CRect rect(kBarRect);
  toolsBar->DockControlBar(CBRS_ALIGN_RIGHT, &rect);
  toolsBar->RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, nullptr);
  frame->ShowControlBar(toolsBar.get(), TRUE, FALSE);
}

CDlgToolsBar* ToolsBar() { return toolsBar.get(); }

void DeleteToolsBar() {
  if (!toolsBar) return;
  acedGetAcadFrame()->ShowControlBar(toolsBar.get(), FALSE, FALSE);
  // The window is destroyed while its C++ object still exists; the object is deleted after that.
  toolsBar->DestroyWindow();
  toolsBar.reset();
}
