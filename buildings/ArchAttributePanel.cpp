/*
 * Lays out a building's attribute controls in a host dialog and moves a record between them and an
 * ArchValues. The host adds the templates first and calls Bind during its data exchange; Read,
 * Show and UpdateFloorArea work on the bound controls and so come after it. The id table, Read and
 * Show share one field order, and a change to it must be made in all three. Apart from the two
 * lists, values travel as plain text without conversion.
 */
#include "buildings/ArchAttributePanel.h"

#include "ui/ddx.h"

namespace {

// The index is the field's place in the record, not the order of the ids: the large units come
// before the small ones although their id is higher, 249 against 244.
constexpr UINT kFieldIds[kArchFieldCount] = {
    ArchAttributePanel::IDC_NAME,      ArchAttributePanel::IDC_NUMBER,       ArchAttributePanel::IDC_FLOORS,
    ArchAttributePanel::IDC_UNITS_LARGE, ArchAttributePanel::IDC_UNITS_MEDIUM, ArchAttributePanel::IDC_UNITS_SMALL,
    ArchAttributePanel::IDC_HEIGHT,    ArchAttributePanel::IDC_CLASS,        ArchAttributePanel::IDC_STATUS,
    ArchAttributePanel::IDC_FOOTPRINT, ArchAttributePanel::IDC_FLOOR_AREA,   ArchAttributePanel::IDC_REMARK,
};

CString TextOf(const CWnd& control) {
  CString text;
  control.GetWindowText(text);
  return text;
}

CString ListText(const CComboBox& list) {
  CString text;
  // Without a selection the index is negative, and the field reads as empty text.
  if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
  return text;
}

// Selects the first entry beginning with the stored text. A stored text that begins no entry is added to
// the list and selected, so that writing the record back keeps it rather than another building's choice.
void SelectByPrefix(CComboBox& list, const CString& text) {
  // The search starts at the top of the list and matches beginnings, so a stored 居 selects 居住. An
  // empty text is not added as an entry; if it matches nothing, the present selection stays.
  int found = list.FindString(-1, text);
  if (found < 0 && !text.IsEmpty()) found = list.AddString(text);
  if (found >= 0) list.SetCurSel(found);
}

}  // namespace

const UINT* ArchAttributePanel::FieldIds() { return kFieldIds; }

void ArchAttributePanel::AddTemplateControls(std::vector<ControlTemplate>& controls, int left, int top) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  // The drop-down list style allows no typing, so a value outside the fixed entries can enter only
  // through SelectByPrefix.
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  // Labels sit two units lower than the given y, so that their text lines up with the taller edit
  // field of the same row. They share the id 0xffff because no code addresses them.
  const auto label = [&](const wchar_t* text, int x, int y, int cx) {
    controls.push_back({0xffff, ControlKind::Static, text, kChild, left + x, top + y + 2, cx, 10});
  };
  const auto edit = [&](int id, int x, int y, int cx) {
    controls.push_back({id, ControlKind::Edit, L"", kEdit, left + x, top + y, cx, 13});
  };
  controls.push_back({0xffff, ControlKind::GroupBox, L"建筑属性", kChild, left, top, 230, 170});
  label(L"建筑名称:", 8, 12, 40);
  edit(IDC_NAME, 50, 12, 170);
  label(L"建筑编号:", 8, 28, 40);
  edit(IDC_NUMBER, 50, 28, 60);
  label(L"建筑层数:", 118, 28, 40);
  edit(IDC_FLOORS, 160, 28, 60);
  label(L"套型数:", 8, 44, 40);
  label(L"大", 50, 44, 10);
  edit(IDC_UNITS_LARGE, 60, 44, 40);
  label(L"中", 106, 44, 10);
  edit(IDC_UNITS_MEDIUM, 116, 44, 40);
  label(L"小", 162, 44, 10);
  edit(IDC_UNITS_SMALL, 172, 44, 48);
  label(L"建筑高度:", 8, 60, 40);
  edit(IDC_HEIGHT, 50, 60, 60);
  label(L"建筑分类:", 8, 76, 40);
  // For a combo box the height of 60 includes the dropped-down list, not just the closed field, so
  // it may overlap the rows below.
  controls.push_back({IDC_CLASS, ControlKind::ComboBox, L"", kList, left + 50, top + 76, 60, 60, {L"居住", L"工业", L"公建"}});
  label(L"建筑性质:", 118, 76, 40);
  controls.push_back({IDC_STATUS, ControlKind::ComboBox, L"", kList, left + 160, top + 76, 60, 60, {L"新建", L"原有", L"规划"}});
  label(L"占地面积:", 8, 92, 40);
  edit(IDC_FOOTPRINT, 50, 92, 150);
  label(L"m2", 204, 92, 16);
  label(L"建筑面积:", 8, 108, 40);
  edit(IDC_FLOOR_AREA, 50, 108, 150);
  label(L"m2", 204, 108, 16);
  label(L"备注:", 8, 124, 40);
  controls.push_back({IDC_REMARK, ControlKind::Edit, L"", kEdit | ES_MULTILINE, left + 50, top + 124, 170, 38});
}

void ArchAttributePanel::Bind(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_NAME, m_name);
  DDX_Control(pDX, IDC_NUMBER, m_number);
  DDX_Control(pDX, IDC_FLOORS, m_floors);
  DDX_Control(pDX, IDC_UNITS_LARGE, m_unitsLarge);
  DDX_Control(pDX, IDC_UNITS_MEDIUM, m_unitsMedium);
  DDX_Control(pDX, IDC_UNITS_SMALL, m_unitsSmall);
  DDX_Control(pDX, IDC_HEIGHT, m_height);
  DDX_Control(pDX, IDC_CLASS, m_class);
  DDX_Control(pDX, IDC_STATUS, m_status);
  DDX_Control(pDX, IDC_FOOTPRINT, m_footprint);
  DDX_Control(pDX, IDC_FLOOR_AREA, m_floorArea);
  DDX_Control(pDX, IDC_REMARK, m_remark);
}

// The values are positional, so this order has to stay that of kFieldIds; two swapped entries
// would still compile, as all are texts.
ArchValues ArchAttributePanel::Read() const {
  return {TextOf(m_name),       TextOf(m_number),    TextOf(m_floors),      TextOf(m_unitsLarge),
          TextOf(m_unitsMedium), TextOf(m_unitsSmall), TextOf(m_height),    ListText(m_class),
          ListText(m_status),   TextOf(m_footprint), TextOf(m_floorArea),  TextOf(m_remark)};
}

void ArchAttributePanel::Show(const ArchValues& values) {
  // The two null places are the class and status lists. They are set by selecting an entry,
  // because setting the window text does not change a drop-down list.
  CWnd* const texts[kArchFieldCount] = {&m_name,   &m_number,    &m_floors,    &m_unitsLarge,
                                        &m_unitsMedium, &m_unitsSmall, &m_height, nullptr,
                                        nullptr,   &m_footprint, &m_floorArea, &m_remark};
  for (int f = 0; f < kArchFieldCount; ++f)
    if (texts[f]) texts[f]->SetWindowText(values[f]);
  SelectByPrefix(m_class, values[kArchSort]);
  SelectByPrefix(m_status, values[kArchQuality]);
}

void ArchAttributePanel::UpdateFloorArea() {
  CString text;
  // %G keeps six significant digits and drops trailing zeros: 3 floors of 412.346 make 1237.038
  // and show as 1237.04. The result replaces whatever the floor area field held.
  text.Format(L"%G", m_floors.GetValue() * m_footprint.GetValue());
  m_floorArea.SetWindowText(text);
}
