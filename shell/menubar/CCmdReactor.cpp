#include "shell/menubar/CCmdReactor.h"

#include "ed/frame.h"

namespace {

constexpr RECT kDockedRect{0, 0, 600, 25};

}  // namespace

CCmdReactor::~CCmdReactor() {
  if (!m_pMenuBar) return;
  acedGetAcadFrame()->ShowControlBar(m_pMenuBar.get(), FALSE, FALSE);
  m_pMenuBar->DestroyWindow();
  m_pMenuBar.reset();
}

void CCmdReactor::ShowMenuBar() {
  CFrameWnd* frame = acedGetAcadFrame();
  if (!m_pMenuBar) {
    auto bar = std::make_unique<CMenuBar>();
    // A bar that cannot be made is dropped without a word; the next call tries again.
    if (!bar->Create(frame, L"KORVEL 菜单")) return;
    bar->EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    frame->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_TOP, &kDockedRect);
    m_pMenuBar = std::move(bar);
  }
  frame->ShowControlBar(m_pMenuBar.get(), TRUE, FALSE);
}

void CCmdReactor::preXrefLockFile(AcDbObjectId) { ShowMenuBar(); }
