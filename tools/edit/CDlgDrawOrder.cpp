/*
 * Lets the user pick layers from one list into a second one and arrange them there, then hands the
 * second list's sequence to StackLayersInOrder on OK. Layer names are moved, not copied, between
 * the lists, so a name stands in one of them at a time. The lists themselves hold the whole state
 * until OK reads them, and Cancel drops it without touching the drawing.
 */
#include "tools/edit/CDlgDrawOrder.h"

#include "base/ArxLayer.h"
#include "common/dialog_frame.h"
#include "ed/frame.h"
#include "tools/edit/DrawOrderCommands.h"
#include "tools/frame/ToolsResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

CString trimmedText(const CListBox& list, int index) {
  CString text;
  list.GetText(index, text);
  text.Trim();
  return text;
}

// An empty text is dropped here, so the moving helpers below remove such an item from its list
// without adding it to the other.
void appendNonEmpty(CListBox& list, const CString& text) {
  if (!text.IsEmpty()) list.AddString(text);
}

// Moves the selected item of `from` to the end of `to`; `from` selects the same index again, or its last item.
void moveSelected(CListBox& from, CListBox& to) {
  // The text is read before the deletion, after which the index names the following item. With
  // four items and index 3 selected, three remain and index 2 is selected; when the only item
  // leaves, the result is -1, which clears the selection.
  const int index = from.GetCurSel();
  if (index < 0) return;
  const CString text = trimmedText(from, index);
  from.DeleteString(static_cast<UINT>(index));
  appendNonEmpty(to, text);
  from.SetCurSel(index < from.GetCount() ? index : from.GetCount() - 1);
}

// Appends every item of `from` to `to` in list order and empties `from`.
void moveAll(CListBox& from, CListBox& to) {
  // `from` is left unchanged during the loop, so the indices stay valid; it is emptied only
  // afterwards.
  for (int i = 0; i < from.GetCount(); ++i) appendNonEmpty(to, trimmedText(from, i));
  from.ResetContent();
}

}  // namespace

CDlgDrawOrder::CDlgDrawOrder(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  SetTemplateModule(ToolsResources());
  MapCommand(IDC_ADD_LAYER, &CDlgDrawOrder::OnAddLayer);
  // A double click in either list does the same as the single-item button that moves names out of
  // it.
  MapControl(LBN_DBLCLK, IDC_ALL_LAYERS, &CDlgDrawOrder::OnAddLayer);
  MapCommand(IDC_ADD_ALL, &CDlgDrawOrder::OnAddAllLayers);
  MapCommand(IDC_REMOVE_LAYER, &CDlgDrawOrder::OnRemoveLayer);
  MapControl(LBN_DBLCLK, IDC_ORDER, &CDlgDrawOrder::OnRemoveLayer);
  MapCommand(IDC_REMOVE_ALL, &CDlgDrawOrder::OnRemoveAllLayers);
  MapCommand(IDC_MOVE_UP, &CDlgDrawOrder::OnMoveUp);
  MapCommand(IDC_MOVE_DOWN, &CDlgDrawOrder::OnMoveDown);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawOrder::OnLButtonDownMessage);
}

void CDlgDrawOrder::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  // LBS_NOTIFY makes the lists send the double clicks mapped in the constructor. LBS_SORT is left
  // out on purpose of order: with it, AddString would place names alphabetically instead of at the
  // end.
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"调整显示次序";
  t.cx = 327;
  t.cy = 217;
  t.controls = {
      {0xffff, ControlKind::Static, L"当前图中所有层:", kChild, 13, 9, 70, 8},
      {0xffff, ControlKind::Static, L"需调整显示次序层:", kChild, 169, 9, 76, 8},
      {IDC_ALL_LAYERS, ControlKind::ListBox, L"", kList, 11, 22, 117, 169},
      {IDC_ORDER, ControlKind::ListBox, L"", kList, 167, 22, 117, 169},
      {IDC_ADD_LAYER, ControlKind::PushButton, L">", kButton, 134, 46, 27, 14},
      {IDC_ADD_ALL, ControlKind::PushButton, L">>", kButton, 134, 65, 27, 14},
      {IDC_REMOVE_LAYER, ControlKind::PushButton, L"<", kButton, 134, 137, 27, 14},
      {IDC_REMOVE_ALL, ControlKind::PushButton, L"<<", kButton, 134, 155, 27, 14},
      {IDC_MOVE_UP, ControlKind::PushButton, L"上移", kButton, 289, 55, 29, 16},
      {IDC_MOVE_DOWN, ControlKind::PushButton, L"下移", kButton, 289, 144, 29, 16},
      {IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 70, 198, 55, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 194, 198, 55, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawOrder::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_ORDER, m_listOrder);
  DDX_Control(pDX, IDC_ALL_LAYERS, m_listAllLayers);
  DDX_Control(pDX, IDC_MOVE_UP, m_btnMoveUp);
  DDX_Control(pDX, IDC_REMOVE_ALL, m_btnRemoveAll);
  DDX_Control(pDX, IDC_REMOVE_LAYER, m_btnRemoveLayer);
  DDX_Control(pDX, IDC_MOVE_DOWN, m_btnMoveDown);
  DDX_Control(pDX, IDC_ADD_ALL, m_btnAddAll);
  DDX_Control(pDX, IDC_ADD_LAYER, m_btnAddLayer);
}

BOOL CDlgDrawOrder::OnInitDialog() {
  // Attaches the list members through DoDataExchange, so it must precede their first use. Only the
  // list of all layers is filled; the order list starts empty.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_listAllLayers.ResetContent();
  CStringArray layers;
  ArxLayer::Arx_GetCLayerNameArr(layers);
  for (int i = 0; i < layers.GetSize(); ++i) m_listAllLayers.AddString(layers[i]);
  CenterWindow();
  return TRUE;
}

void CDlgDrawOrder::OnOK() {
  CStringArray order;
  for (int i = 0; i < m_listOrder.GetCount(); ++i) order.Add(trimmedText(m_listOrder, i));
  // EndDialog only asks the modal loop to finish, so the stacking below still runs before DoModal
  // returns. With nothing picked, StackLayersInOrder receives an empty array.
  EndDialog(IDOK);
  StackLayersInOrder(order);
}

void CDlgDrawOrder::OnAddLayer() { moveSelected(m_listAllLayers, m_listOrder); }

void CDlgDrawOrder::OnAddAllLayers() {
  moveAll(m_listAllLayers, m_listOrder);
  m_listOrder.SetCurSel(0);
}

void CDlgDrawOrder::OnRemoveLayer() { moveSelected(m_listOrder, m_listAllLayers); }

void CDlgDrawOrder::OnRemoveAllLayers() {
  moveAll(m_listOrder, m_listAllLayers);
  // Selects the last item; for an empty list the index is -1, which means no selection.
  m_listAllLayers.SetCurSel(m_listAllLayers.GetCount() - 1);
}

void CDlgDrawOrder::OnMoveUp() {
  const int index = m_listOrder.GetCurSel();
  if (index <= 0) return;
  // The copy goes in above the neighbour, which pushes the original down by one. For A, B, C with
  // C selected (index 2): inserting at 1 gives A, C, B, C, deleting index 3 leaves A, C, B, and
  // index 1 keeps C selected.
  m_listOrder.InsertString(index - 1, trimmedText(m_listOrder, index));
  m_listOrder.DeleteString(static_cast<UINT>(index + 1));
  m_listOrder.SetCurSel(index - 1);
}

void CDlgDrawOrder::OnMoveDown() {
  const int index = m_listOrder.GetCurSel();
  if (index < 0 || index >= m_listOrder.GetCount() - 1) return;
  // Here the copy lands below the original, whose index therefore stays valid for the deletion.
  // For A, B, C with A selected: inserting at 2 gives A, B, A, C, and deleting index 0 leaves B,
  // A, C with A at index 1. For the last item but one, index + 2 equals the count, which appends.
  m_listOrder.InsertString(index + 2, trimmedText(m_listOrder, index));
  m_listOrder.DeleteString(static_cast<UINT>(index));
  m_listOrder.SetCurSel(index + 1);
}

LRESULT CDlgDrawOrder::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void AdjustDrawOrder() {
  // Declared before the dialog so that it is destroyed after it and covers the dialog's whole
  // life. DoModal's result is not needed, because OnOK has already applied the order.
  ToolsResourceScope resources;
  CDlgDrawOrder dialog(acedGetAcadFrame());
  dialog.DoModal();
}
