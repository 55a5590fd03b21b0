/*
 * Lays out the attribute rows that two dialogs share, from one local table that gives each row its
 * label, id, control kind, style and list entries. The loop turns a row into two templates, label
 * first and control second, and moves down by a fixed step, so the order in the table is the order
 * on screen.
 */
#include "plots/PlotAttributeControls.h"

#include <string>

void AddPlotAttributeControls(std::vector<ControlTemplate>& controls, int top, bool areaCheck) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  struct Row {
    const wchar_t* label;
    int id;
    ControlKind kind;
    DWORD style;
    std::vector<std::wstring> items;
  };
  // Ids 208 to 214 have to stay consecutive and in this order, because they stand for the numeric
  // keys that follow the area in the record.
  const Row rows[] = {
      {L"地块编号", kIdNumber, ControlKind::Edit, kEdit, {}},
      {L"用地性质", kIdLandStatus, ControlKind::ComboBox, kList, {L"规划用地", L"现状用地"}},
      {L"用地分类", kIdLandKind, ControlKind::ComboBox, kList, {L"城市用地", L"村镇用地"}},
      {L"用地类别", kIdClass, ControlKind::PushButton, kChild | WS_TABSTOP, {}},
      {L"用地面积(ha)", kIdArea, ControlKind::Edit, kEdit, {}},
      {L"地块平均标高", 208, ControlKind::Edit, kEdit, {}},
      {L"地块坡度", 209, ControlKind::Edit, kEdit, {}},
      {L"建筑密度(%)", 210, ControlKind::Edit, kEdit, {}},
      {L"建筑控制高度(m)", 211, ControlKind::Edit, kEdit, {}},
      {L"容积率(万m2/ha)", 212, ControlKind::Edit, kEdit, {}},
      {L"绿地率(%)", 213, ControlKind::Edit, kEdit, {}},
      {L"人口密度(人/ha)", 214, ControlKind::Edit, kEdit, {}},
      {L"道路开口方向", kIdRoadOpening, ControlKind::Edit, kEdit, {}},
  };
  // With top = 10 the area, the fifth row, lands at 10 + 4 * 14 = 66, and the thirteenth and last
  // at 178.
  int y = top;
  for (const Row& row : rows) {
    if (areaCheck && row.id == kIdArea)
      controls.push_back({kIdAreaCheck, ControlKind::PushButton, row.label, kChild | WS_TABSTOP, 12, y, 74, 13});
    else
      controls.push_back({-1, ControlKind::Static, row.label, kChild, 14, y + 2, 72, 10});
    // The height of a combo box includes its dropped list, hence 60; the other controls take 13 of
    // the 14 units of a row and leave a gap of one.
    const int height = row.kind == ControlKind::ComboBox ? 60 : 13;
    // The class button starts with the text "R1"; the other controls start empty.
    controls.push_back({row.id, row.kind, row.id == kIdClass ? L"R1" : L"", row.style, 90, y, 86, height, row.items});
    y += 14;
  }
}

CString PlotWindowText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}
