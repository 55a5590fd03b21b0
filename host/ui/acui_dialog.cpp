#include "ui/acui_dialog.h"

#include <atomic>
#include <cwchar>
#include <mutex>

namespace {

class MemoryProfile : public KorvelProfileStore {
 public:
  CString read(const CString& section, const CString& entry) override {
    std::lock_guard lock(mutex_);
    auto it = values_.find({section, entry});
    return it == values_.end() ? CString() : it->second;
  }
  void write(const CString& section, const CString& entry, const CString& value) override {
    std::lock_guard lock(mutex_);
    values_[{section, entry}] = value;
  }

 private:
  std::mutex mutex_;
  std::map<std::pair<CString, CString>, CString> values_;
};

MemoryProfile memoryProfile;
std::atomic<KorvelProfileStore*> activeProfile{&memoryProfile};

constexpr const wchar_t* kPlacementEntry = L"WindowPlacement";

int along(int start, int dialogStart, int dialogNow, int percent) {
  return start + (dialogNow - dialogStart) * percent / 100;
}

// Stored texts carry a mark in front, so that an empty text is told from a name never set.
constexpr wchar_t kDialogDataMark = L'=';

CString DialogDataSection(const CDialog& dialog) {
  CString section;
  section.Format(L"DialogData\\%u", dialog.m_nIDHelp);
  return section;
}

}  // namespace

BOOL CAdUiBaseDialog::GetDialogData(LPCTSTR valueName, CString& value) {
  const CString stored = korvelProfileStore().read(DialogDataSection(*this), valueName);
  if (stored.IsEmpty() || stored[0] != kDialogDataMark) return FALSE;
  value = stored.Mid(1);
  return TRUE;
}

BOOL CAdUiBaseDialog::SetDialogData(LPCTSTR valueName, LPCTSTR value) {
  korvelProfileStore().write(DialogDataSection(*this), valueName, CString(kDialogDataMark) + value);
  return TRUE;
}

KorvelProfileStore& korvelProfileStore() { return *activeProfile.load(); }

KorvelProfileStore* korvelSetProfileStore(KorvelProfileStore* store) {
  return activeProfile.exchange(store ? store : &memoryProfile);
}

void CResizableDialog::AddAnchor(UINT id, ANCHOR topLeft, ANCHOR bottomRight) {
  AddAnchor(GetDlgItem(static_cast<int>(id)), topLeft, bottomRight);
}

void CResizableDialog::AddAnchor(CWnd* control, ANCHOR topLeft, ANCHOR bottomRight) {
  if (!control) return;
  CRect start, client;
  control->GetWindowRect(&start);
  ScreenToClient(&start);
  GetClientRect(&client);
  anchors_[static_cast<UINT>(control->GetDlgCtrlID())] = Anchor{topLeft, bottomRight, start, client.Size()};
}

void CResizableDialog::OnSize(UINT type, int cx, int cy) {
  CAcUiDialog::OnSize(type, cx, cy);
  for (const auto& [id, a] : anchors_) {
    CWnd* control = GetDlgItem(static_cast<int>(id));
    if (!control) continue;
    int left = along(a.start.left, a.dialogSize.cx, cx, a.topLeft.x);
    int top = along(a.start.top, a.dialogSize.cy, cy, a.topLeft.y);
    bool sized = a.bottomRight.x >= 0;
    int right = sized ? along(a.start.right, a.dialogSize.cx, cx, a.bottomRight.x) : left + a.start.Width();
    int bottom = sized ? along(a.start.bottom, a.dialogSize.cy, cy, a.bottomRight.y) : top + a.start.Height();
    control->MoveWindow(left, top, right - left, bottom - top);
  }
}

void CResizableDialog::EnableSaveRestore(LPCTSTR section, BOOL) {
  section_ = section;
  saveRestore_ = true;
  CString placement = korvelProfileStore().read(section_, kPlacementEntry);
  int l = 0, t = 0, r = 0, b = 0, show = 0, flags = 0;
  if (std::swscanf(placement, L"%d,%d,%d,%d,%d,%d", &l, &t, &r, &b, &show, &flags) != 6 || r <= l || b <= t) return;
  CRect rect(l, t, r, b);
  if (minSize_.cx > 0) rect.right = std::max<LONG>(rect.right, rect.left + minSize_.cx);
  if (minSize_.cy > 0) rect.bottom = std::max<LONG>(rect.bottom, rect.top + minSize_.cy);
  MoveWindow(rect);
}

void CResizableDialog::OnDestroy() {
  if (saveRestore_) {
    CRect rect;
    GetWindowRect(&rect);
    CString placement;
    placement.Format(L"%d,%d,%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom, IsWindowVisible() ? 1 : 0, 0);
    korvelProfileStore().write(section_, kPlacementEntry, placement);
  }
  CAcUiDialog::OnDestroy();
}

void CAcUiDialog::CompleteEditorCommand(BOOL restoreDialogs) {
  editorCommand_ = false;
  if (restoreDialogs) ShowWindow(SW_SHOW);
}

void CAcUiDialog::CancelEditorCommand() {
  editorCommand_ = false;
  EndDialog(IDCANCEL);
}
