/*
 * Swaps the block behind a set of block references and rescales each one from its measured size.
 * OnPickTree sets the old block m_block and the list m_references, OnChooseReplacement the drawing
 * path and m_strBlockName, and OnOK checks the fields and calls ReplaceTrees. With the all box
 * ticked, OnOK puts the direct references to m_block in place of the picked list, so the pick then
 * serves to tell the block. ReplaceTrees goes reference by reference, and one that fails does not
 * stop the others.
 */
#include "roads/annotation/CDlgTrrReplace.h"

#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/CArxBlock.h"
#include "base/mirrored_scale.h"
#include "blocklib/library_pick.h"
#include "common/dialog_frame.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/display.h"
#include "ed/locked_count.h"
#include "roads/annotation/tree_replacement.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/failed_line.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

// Size of a reference as it stands in the drawing, corner to corner of its extents; 0.0 means that
// no extents could be had.
double Diagonal(const AcDbBlockReference& reference) {
  AcDbExtents extents;
  if (reference.getGeomExtents(extents) != Acad::eOk) return 0.0;
  return extents.minPoint().distanceTo(extents.maxPoint());
}

}  // namespace

CDlgTrrReplace::CDlgTrrReplace(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_PICK, &CDlgTrrReplace::OnPickTree);
  MapCommand(IDC_CHOOSE, &CDlgTrrReplace::OnChooseReplacement);
  MapMessage(WM_LBUTTONDOWN, &CDlgTrrReplace::OnLButtonDownMessage);
}

void CDlgTrrReplace::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"替换树";
  t.cx = 267;
  t.cy = 87;
  t.controls = {
      {0xffff, ControlKind::Static, L"被替换树:", kChild, 10, 10, 38, 10},
      {IDC_NAME, ControlKind::Edit, L"", kEdit, 49, 7, 183, 14},
      {IDC_PICK, ControlKind::PushButton, L">>", kChild | WS_TABSTOP, 235, 7, 22, 14},
      {0xffff, ControlKind::Static, L"替换树:", kChild, 18, 29, 30, 10},
      {IDC_PATH, ControlKind::Edit, L"", kEdit, 49, 26, 183, 14},
      {IDC_CHOOSE, ControlKind::PushButton, L"...", kChild | WS_TABSTOP, 235, 26, 22, 14},
      {0xffff, ControlKind::Static, L"比例因子:", kChild, 9, 47, 38, 10},
      {IDC_FACTOR, ControlKind::Edit, L"", kEdit | ES_CENTER, 49, 44, 65, 13},
      {IDC_ALL, ControlKind::CheckBox, L"全部", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 144, 46, 32, 11},
      {IDOK, ControlKind::PushButton, L"替换", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 143, 69, 54, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 204, 69, 54, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgTrrReplace::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FACTOR, m_editFactor);
  DDX_Control(pDX, IDC_PATH, m_editPath);
  DDX_Control(pDX, IDC_NAME, m_editName);
  DDX_Control(pDX, IDC_ALL, m_chkAll);
}

BOOL CDlgTrrReplace::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_chkAll.SetCheck(BST_CHECKED);
  m_editFactor.SetValue(1.0);
  return TRUE;
}

LRESULT CDlgTrrReplace::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgTrrReplace::OnPickTree() {
  // The selection needs the editor, so the dialog steps aside here and CompleteEditorCommand(TRUE)
  // brings it back; a return between the two would leave it hidden.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  m_references.removeAll();
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择树:", picked);
  for (AcDbObjectId id : picked)
    if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(id)) m_references.append(id);
  if (!m_references.isEmpty()) {
    AcDbObjectPointer<AcDbBlockReference> first(m_references[0], AcDb::kForRead);
    if (first) {
      m_block = first->blockTableRecord();
      if (AcDbObjectPointer<AcDbBlockTableRecord> block(m_block, AcDb::kForRead); block) {
        const ACHAR* name = nullptr;
        block->getName(name);
        m_editName.SetWindowText(name);
      }
      // The first pick decides the block: of picks A, B, A the list keeps the two A. A reference
      // that cannot be opened stays in the list and meets the open check in ReplaceTrees.
      AcDbObjectIdArray kept;
      for (AcDbObjectId id : m_references) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (!reference || reference->blockTableRecord() == m_block) kept.append(id);
      }
      m_references = kept;
    }
  }
  CompleteEditorCommand(TRUE);
}

void CDlgTrrReplace::OnChooseReplacement() {
  CString current;
  m_editPath.GetWindowText(current);
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  {
    // The resource scope ends before the editor command is completed. Path and block name are set
    // together; if no drawing is picked, both stay as they were.
    RoadResourceScope resources;
    if (const std::optional<LibraryPick> pick = PickLibraryDrawing(current, kTreeCategories, L"替换树")) {
      m_editPath.SetWindowText(pick->dwg);
      m_strBlockName = pick->name;
    }
  }
  CompleteEditorCommand(TRUE);
}

// Each refusal returns before EndDialog, with no member changed yet. The factor test is a negated
// greater-than, which turns away a NaN as well as 0 and negative values.
void CDlgTrrReplace::OnOK() {
  CString name, path;
  m_editName.GetWindowText(name);
  m_editPath.GetWindowText(path);
  if (name.IsEmpty()) return korvelRefuseOk(m_editName, L"没有被替换树");
  if (path.IsEmpty()) return korvelRefuseOk(m_editPath, L"没有替换树");
  // A factor of 0 or below would shrink the trees to nothing.
  if (!(m_editFactor.GetValue() > 0)) return korvelRefuseOk(m_editFactor, L"比例因子必须大于0");
  m_strPath = path;
  m_bAll = m_chkAll.GetCheck() == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
  // The edit keeps its window until DoModal ends, so the factor can still be read after EndDialog.
  m_dFactor = m_editFactor.GetValue();
  if (m_bAll) {
    m_references.removeAll();
    if (AcDbObjectPointer<AcDbBlockTableRecord> block(m_block, AcDb::kForRead); block)
      block->getBlockReferenceIds(m_references, true, false);
  }
  ReplaceTrees(m_references, m_strPath, m_dFactor);
}

void CDlgTrrReplace::ReplaceTrees(AcDbObjectIdArray references, CString dwgPath, double factor) {
  const CString name = ReplacementBlockName(m_strBlockName, dwgPath);
  AcDbObjectId replacement;
  {
    AcDbBlockTable* table = nullptr;
    if (acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    // Found and not found may both go on; another status returns before any tree is changed. The
    // table is closed at once, so the import further down does not run with it held open here.
    const Acad::ErrorStatus found = table->getAt(name, replacement);
    table->close();
    if (found != Acad::eOk && found != Acad::eKeyNotFound) return;
  }
  // A block that already has this name in the drawing is used as it stands, without importing the
  // file.
  if (replacement.isNull()) replacement = CArxBlock::Arx_wblockInster(dwgPath, name);
  if (replacement.isNull()) {
    CString line;
    line.Format(L"无法读入替换树“%s”，树保持原样。", dwgPath.GetString());
    korvelFailedLine(line.GetString());
    return;
  }
  acedSetStatusBarProgressMeter(L"请稍候...", 0, references.length());
  int locked = 0, kept = 0;
  for (int i = 0; i < references.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    AcDbObjectPointer<AcDbBlockReference> reference(references[i], AcDb::kForWrite);
    // Locked layers are counted apart from other failures because each count has its own message:
    // of ten references with two locked and one whose scale cannot be told, locked ends at 2, kept
    // at 1, and seven are switched.
    if (reference.openStatus() == Acad::eOnLockedLayer) {
      ++locked;
      continue;
    }
    if (!reference) {
      ++kept;
      continue;
    }
    // Old size, block and factors must be read before the switch. The second Diagonal then
    // measures the new block under the same old scale factors, which makes the two sizes
    // comparable.
    const double before = Diagonal(*reference.object());
    const AcDbObjectId old = reference->blockTableRecord();
    const AcGeScale3d factors = reference->scaleFactors();
    reference->setBlockTableRecord(replacement);
    double scale = 0.0;
    // A tree whose new scale cannot be told, or is one no reference holds, keeps its old block; a mirrored tree
    // stays mirrored.
    if (!ReplacedTreeScale(before, factors.sx, Diagonal(*reference.object()), factor, scale) ||
        reference->setScaleFactors(ScaleKeepingMirrors(factors, scale)) != Acad::eOk) {
      // The block had to be switched to be measured, so giving up means switching it back.
      reference->setBlockTableRecord(old);
      ++kept;
    }
  }
  acedRestoreStatusBar();
  korvelTellLocked(locked);
  if (kept) {
    CString line;
    line.Format(L"其中 %d 棵树无法换成新树，保持原样。", kept);
    korvelFailedLine(line.GetString());
  }
}

void ReplaceTree() {
  RoadResourceScope resources;
  CDlgTrrReplace dlg(acedGetAcadFrame());
  dlg.DoModal();
}
