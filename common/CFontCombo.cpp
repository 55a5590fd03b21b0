#include "common/CFontCombo.h"

#include <filesystem>

#include "win/module.h"
#include "win/paths.h"

namespace {

constexpr UINT_PTR kTipTimer = 1;
constexpr UINT kTipPeriodMs = 500;
constexpr int kRecentLimit = 6;
// The height of one list item in the host's text metric.
constexpr int kItemHeight = 16;

bool isShx(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".shx";
}

}  // namespace

CFontCombo::CFontCombo() {
  MapReflect(CBN_SETFOCUS, &CFontCombo::onSetFocus);
  MapReflect(CBN_KILLFOCUS, &CFontCombo::ValidateText);
  MapReflect(CBN_CLOSEUP, &CFontCombo::onCloseUp);
}

CFontCombo::~CFontCombo() { KillTimer(kTipTimer); }

int CFontCombo::EnumerateFonts() {
  // The install's own font folder, whichever host release runs the system.
  const std::string folder = korvelHostPath(korvelInstallFolder() + L"Fonts");
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && isShx(entry.path())) files.push_back(entry.path().filename());
  }
  for (const auto& file : files) AddFont(CString(korvelWideName(file).c_str()), 0);
  return 1;
}

void CFontCombo::AddFont(const CString& name, int type) {
  auto& font = m_fonts[name.str()];
  if (font) return;
  font = std::make_unique<CFontObj>();
  font->m_nType = type;
}

const CFontObj* CFontCombo::Font(const CString& name) const {
  auto it = m_fonts.find(name.str());
  return it == m_fonts.end() ? nullptr : it->second.get();
}

void CFontCombo::InitFontList() {
  if (!m_tip.IsWindow()) m_tip.Create(this);
  EnumerateFonts();
  for (const auto& [name, font] : m_fonts) {
    int at = 0;
    CString item;
    for (; at < GetCount(); ++at) {
      GetLBText(at, item);
      if (item.Collate(name.c_str()) > 0) break;
    }
    InsertString(at, name.c_str());
  }
  SetTimer(kTipTimer, kTipPeriodMs);
}

void CFontCombo::AddToRecentFonts(const CString& name) {
  auto it = m_fonts.find(name.str());
  if (it == m_fonts.end()) return;
  CFontObj& font = *it->second;
  if (font.m_bRecent) {
    const int found = FindString(-1, name);
    if (found < 0) return;
    DeleteString(static_cast<UINT>(found));
    InsertString(0, name);
    SetItemData(0, 1);
    SetCurSel(0);
    return;
  }
  font.m_bRecent = 1;
  InsertString(0, name);
  SetItemData(0, 1);
  if (GetCount() <= kRecentLimit || !GetItemData(kRecentLimit)) return;
  CString oldest;
  GetLBText(kRecentLimit, oldest);
  auto old = m_fonts.find(oldest.str());
  if (oldest.IsEmpty() || old == m_fonts.end()) return;
  old->second->m_bRecent = 0;
  DeleteString(kRecentLimit);
}

void CFontCombo::ValidateText() {
  if (GetCurSel() >= 0) return;
  CString text;
  GetWindowText(text);
  if (FindStringExact(-1, text) < 0) SetWindowText(m_strFocusText);
}

void CFontCombo::GetSelectedFont(CString& name) const {
  const int selected = GetCurSel();
  if (selected >= 0) GetLBText(selected, name);
}

void CFontCombo::onSetFocus() { GetWindowText(m_strFocusText); }

void CFontCombo::onCloseUp() {
  ValidateText();
  CString selected;
  GetSelectedFont(selected);
  AddToRecentFonts(selected);
  m_tip.ShowWindow(SW_HIDE);
}

void CFontCombo::OnTimer(UINT_PTR id) {
  const int selected = GetCurSel();
  if (id == kTipTimer && GetDroppedState() && selected >= 0) {
    // The dropped list opens below the combo, its first item on top.
    CRect combo;
    GetWindowRect(&combo);
    CString name;
    GetLBText(selected, name);
    m_tip.ShowTip(CPoint(combo.right + 5, combo.bottom + (selected + 1) * kItemHeight), name);
  }
  CComboBox::OnTimer(id);
}
