#include "ui/ddx.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cerrno>
#include <cwchar>
#include <limits>

#include "ge/drawing_bound.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/list_box.h"
#include "ui/message_box.h"

namespace {

// The framework's own parse-failure texts.
constexpr const wchar_t* kEnterInteger = L"请输入一个整数。";
constexpr const wchar_t* kEnterNumber = L"请输入一个数字。";

void failWith(CDataExchange* dx, int id, const wchar_t* text) {
  korvelMessageBox(dx->m_pDlgWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
  if (CWnd* control = dx->m_pDlgWnd->GetDlgItem(id)) {
    if (auto* dialog = dynamic_cast<CDialog*>(dx->m_pDlgWnd))
      dialog->korvelRefuseOk(*control, text);
    else
      control->SetFocus();
  }
  dx->Fail();
}

CString controlText(CDataExchange* dx, int id) {
  CString text;
  dx->m_pDlgWnd->GetDlgItemText(id, text);
  return text.Trim();
}

template <typename T>
void exchangeInteger(CDataExchange* dx, int id, T& value, bool isSigned) {
  if (!dx->m_bSaveAndValidate) {
    CString text;
    if (isSigned) {
      text.Format(L"%lld", static_cast<long long>(value));
    } else {
      text.Format(L"%llu", static_cast<unsigned long long>(value));
    }
    dx->m_pDlgWnd->SetDlgItemText(id, text);
    return;
  }
  CString text = controlText(dx, id);
  wchar_t* end = nullptr;
  errno = 0;
  long long parsed = isSigned ? std::wcstoll(text, &end, 10) : static_cast<long long>(std::wcstoull(text, &end, 10));
  bool negativeUnsigned = !isSigned && text.Find(L'-') >= 0;
  if (text.IsEmpty() || *end || negativeUnsigned) return failWith(dx, id, kEnterInteger);
  // A number the member cannot hold is refused, not wrapped around.
  const long long lowest = static_cast<long long>(std::numeric_limits<T>::min());
  const unsigned long long highest = static_cast<unsigned long long>(std::numeric_limits<T>::max());
  const bool outside = errno == ERANGE || (isSigned ? parsed < lowest || (parsed > 0 && static_cast<unsigned long long>(parsed) > highest)
                                                    : static_cast<unsigned long long>(parsed) > highest);
  if (outside) {
    CString range;
    range.Format(L"请输入一个介于 %lld 和 %llu 之间的整数。", lowest, highest);
    return failWith(dx, id, range);
  }
  value = static_cast<T>(parsed);
}

template <typename T>
void exchangeReal(CDataExchange* dx, int id, T& value, int digits) {
  if (!dx->m_bSaveAndValidate) {
    CString text;
    text.Format(L"%.*g", digits, static_cast<double>(value));
    dx->m_pDlgWnd->SetDlgItemText(id, text);
    return;
  }
  CString text = controlText(dx, id);
  wchar_t* end = nullptr;
  double parsed = std::wcstod(text, &end);
  // Decimal only: the library would also take hexadecimal, "inf" and "nan".
  if (text.IsEmpty() || *end || !std::isfinite(parsed) || text.FindOneOf(L"xXpP") >= 0)
    return failWith(dx, id, kEnterNumber);
  if (!korvel::withinDrawingBound(parsed)) return failWith(dx, id, korvel::drawingBoundMessage().c_str());
  value = static_cast<T>(parsed);
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int id) { return m_pDlgWnd->GetDlgItem(id); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (!control.m_hWnd) control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  if (dx->m_bSaveAndValidate) {
    dx->m_pDlgWnd->GetDlgItemText(id, value);
  } else {
    dx->m_pDlgWnd->SetDlgItemText(id, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeInteger(dx, id, value, true); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeInteger(dx, id, value, false); }
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeInteger(dx, id, value, true); }
void DDX_Text(CDataExchange* dx, int id, short& value) { exchangeInteger(dx, id, value, true); }
void DDX_Text(CDataExchange* dx, int id, double& value) { exchangeReal(dx, id, value, DBL_DIG); }
void DDX_Text(CDataExchange* dx, int id, float& value) { exchangeReal(dx, id, value, FLT_DIG); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(dx->m_pDlgWnd->IsDlgButtonChecked(id));
  } else {
    dx->m_pDlgWnd->CheckDlgButton(id, static_cast<UINT>(value));
  }
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  const auto& controls = dx->m_pDlgWnd->children();
  CWnd* first = dx->m_pDlgWnd->GetDlgItem(id);
  auto it = std::find(controls.begin(), controls.end(), first);
  if (it == controls.end()) return;
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (auto at = it; at != controls.end(); ++at) {
    if (at != it && ((*at)->GetStyle() & WS_GROUP)) break;
    auto* radio = dynamic_cast<CButton*>(*at);
    if (!radio || radio->korvelKind() != ControlKind::RadioButton) continue;
    if (dx->m_bSaveAndValidate) {
      if (radio->GetCheck() == BST_CHECKED) value = index;
    } else {
      radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
    }
    ++index;
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  auto* combo = dynamic_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
  if (!combo) return;
  if (dx->m_bSaveAndValidate) {
    index = combo->GetCurSel();
  } else {
    combo->SetCurSel(index);
  }
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  auto* combo = dynamic_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
  if (!combo) return;
  if (dx->m_bSaveAndValidate) {
    combo->GetWindowText(value);
  } else if (combo->SelectString(-1, value) == CB_ERR && !combo->isDropList()) {
    combo->SetWindowText(value);
  }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  auto* combo = dynamic_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
  if (!combo) return;
  if (dx->m_bSaveAndValidate) {
    combo->GetWindowText(value);
    return;
  }
  int found = combo->FindStringExact(-1, value);
  if (found >= 0) {
    combo->SetCurSel(found);
  } else if (!combo->isDropList()) {
    combo->SetWindowText(value);
  }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  auto* list = dynamic_cast<CListBox*>(dx->m_pDlgWnd->GetDlgItem(id));
  if (!list) return;
  if (dx->m_bSaveAndValidate) {
    index = list->GetCurSel();
  } else {
    list->SetCurSel(index);
  }
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  auto* list = dynamic_cast<CListBox*>(dx->m_pDlgWnd->GetDlgItem(id));
  if (!list) return;
  if (dx->m_bSaveAndValidate) {
    list->GetText(list->GetCurSel(), value);
  } else {
    list->SelectString(-1, value);
  }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate && value.GetLength() > maxChars) {
    CString text;
    text.Format(L"请在此项中输入不超过 %d 个字符。", maxChars);
    korvelMessageBox(dx->m_pDlgWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
    CString text;
    text.Format(L"请输入一个介于 %d 和 %d 之间的整数。", minValue, maxValue);
    korvelMessageBox(dx->m_pDlgWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minValue, double maxValue) {
  if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) {
    CString text;
    text.Format(L"请输入一个介于 %G 和 %G 之间的数。", minValue, maxValue);
    korvelMessageBox(dx->m_pDlgWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
}
