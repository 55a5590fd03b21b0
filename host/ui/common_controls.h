#pragma once
// Progress bar, tab control, spin button and image list.
#include <vector>

#include "ui/wnd.h"

constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

// Progress bar. Its members go through messages, so a worker thread may move
// it: the call waits until the dialog's thread has delivered it.
class CProgressCtrl : public CWnd {
 public:
  CProgressCtrl() { kind_ = ControlKind::Progress; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The 16-bit range of PBM_SETRANGE.
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const { lower = lower_, upper = upper_; }
  int SetPos(int pos);
  int GetPos() const { return pos_; }
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void adoptState(CWnd& from) override;

 private:
  int clamp(int pos) const;
  int lower_ = 0;
  int upper_ = 100;
  int pos_ = 0;
  int step_ = 10;
};

// Tab control: tabs with texts and item data. A user's "@select ID INDEX|TEXT"
// sends TCN_SELCHANGING (a non-zero answer keeps the tab) then TCN_SELCHANGE.
class CTabCtrl : public CWnd {
 public:
  CTabCtrl() { kind_ = ControlKind::Tab; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  LONG InsertItem(int index, LPCTSTR text);
  LONG InsertItem(int index, LPCTSTR text, int image);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(tabs_.size()); }
  int GetCurSel() const { return cur_; }
  // Programmatic: no notification.
  int SetCurSel(int index);
  CString GetItemText(int index) const;
  BOOL GetItemRect(int index, LPRECT rect) const;
  void korvelChoose(int index);
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  void adoptState(CWnd& from) override;

 private:
  std::vector<CString> tabs_;
  int cur_ = -1;
};

// Up-down control. With UDS_SETBUDDYINT its position is written into its buddy.
class CSpinButtonCtrl : public CWnd {
 public:
  CSpinButtonCtrl() { kind_ = ControlKind::Spin; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const { lower = lower_, upper = upper_; }
  int SetPos(int pos);
  int GetPos() const { return pos_; }
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const { return buddy_; }
  int SetBase(int base) { return base_ = base; }

 protected:
  void adoptState(CWnd& from) override;

 private:
  int lower_ = 0;
  int upper_ = 100;
  int pos_ = 0;
  int base_ = 10;
  CWnd* buddy_ = nullptr;
};

// Image lists as data: image size, count and the bitmaps they came from.
// Images are not drawn by the headless runtime.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

struct KorvelImageList;
using HIMAGELIST = KorvelImageList*;

class CImageList : public CObject {
 public:
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // A strip of `cx`-wide images from bitmap resource `bitmapId`; `count` images.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask, int count = 1);
  BOOL DeleteImageList();
  int Add(UINT bitmapId, COLORREF mask, int count = 1);
  int GetImageCount() const { return count_; }
  BOOL SetImageCount(UINT count);
  BOOL Remove(int index);
  CSize imageSize() const { return CSize(cx_, cy_); }
  const std::vector<UINT>& bitmaps() const { return bitmaps_; }
  HIMAGELIST GetSafeHandle() const { return created_ ? reinterpret_cast<HIMAGELIST>(const_cast<CImageList*>(this)) : nullptr; }

 private:
  bool created_ = false;
  int cx_ = 0;
  int cy_ = 0;
  int count_ = 0;
  std::vector<UINT> bitmaps_;
};
