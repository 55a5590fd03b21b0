// The browser as the library's editor: categories and blocks added, renamed,
// changed and deleted in the catalogue, with the tree and the category's
// block lists kept in step.
#include <filesystem>

#include "blocklib/CDlgAddItem.h"
#include "blocklib/CDlgAddMetafile.h"
#include "blocklib/CDlgVendrix.h"
#include "blocklib/VendrixResources.h"
#include "blocklib/dialog_support.h"
#include "blocklib/library_tree.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

// The library file name of a chosen path; empty when the path has no
// separator or the name would not stay inside the library folder.
CString fileNameOf(const CString& path) {
  const bool separated = path.FindOneOf(L"\\/") >= 0;
  const CString name = korvelFileNameOf(path);
  return separated && korvelNameStaysInside(name.GetString()) ? name : CString();
}

// Copies `from` to the library copy `to` unless they are the same file (by
// name, or the same file reached another way), replacing a file of that name.
void copyIntoLibrary(const CString& from, const CString& to) {
  if (from.CompareNoCase(to) == 0) return;
  std::error_code ec;
  if (std::filesystem::equivalent(korvelHostPath(from.GetString()), korvelHostPath(to.GetString()), ec)) return;
  CopyFile(from, to, FALSE);
}

}  // namespace

void CDlgVendrix::OnAdd() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (item && m_tree.GetParentItem(item) && static_cast<int>(m_tree.GetItemData(item)) <= 0) {
    AddBlock(KindOf(item) == Kind::Block ? m_tree.GetParentItem(item) : item);
    return;
  }
  MessageBox(L"请正确操作!", L"图库中心", MB_OK);
}

void CDlgVendrix::OnDelete() {
  if (m_strCategory.IsEmpty() || !m_hCategory) {
    MessageBox(L"请正确操作!", L"图库中心", MB_OK);
    return;
  }
  DeleteSelectedBlock(m_preview.GetDwgFile());
}

void CDlgVendrix::AddCategory(HTREEITEM item) {
  if (!item) return;
  VendrixResourceScope resources;
  CDlgAddItem dialog(this);
  if (dialog.DoModal() != IDOK) return;
  OpenRootDatabase(item);
  const CString name = dialog.m_strName;
  if (m_tree.GetParentItem(item)) {
    // A level-1 category: its ID is its item data (looking it up by name
    // would take the first of two categories of the same name).
    const int id = static_cast<int>(m_tree.GetItemData(item));
    if (!m_db.AddLevel2Category(kLevel2Table, id, name)) return;
    if (m_tree.ItemHasChildren(item)) {
      m_tree.SelectItem(AppendLibraryItem(m_tree, name, item, 0));
    } else {
      LoadLevel2(item);
      m_tree.Expand(item, TVE_EXPAND);
    }
    return;
  }
  if (!m_db.AddLevel1Category(kLevel1Table, name)) return;
  AcArray<int> ids;
  CStringArray names;
  if (m_tree.ItemHasChildren(item)) {
    // The new row is the last one of its name: its ID becomes the item's data.
    long id = 0;
    if (m_db.GetIdsAndNames(kLevel1Table, ids, names)) {
      for (INT_PTR i = names.GetSize(); i-- > 0 && id == 0;)
        if (names[i] == name) id = ids[static_cast<int>(i)];
    }
    AppendLibraryItem(m_tree, name, item, id);
  } else {
    LoadLevel1(item);
    m_tree.Expand(item, TVE_EXPAND);
  }
}

void CDlgVendrix::RenameCategory(HTREEITEM item) {
  if (!item || KindOf(item) == Kind::Root || KindOf(item) == Kind::Block) return;
  VendrixResourceScope resources;
  CDlgAddItem dialog(this);
  dialog.m_nMode = 2;
  if (dialog.DoModal() != IDOK) return;
  OpenRootDatabase(item);
  const CString newName = dialog.m_strName;
  const CString oldName = m_tree.GetItemText(item);
  if (KindOf(item) == Kind::Level1) {
    if (m_db.RenameLevel1Category(kLevel1Table, oldName, newName)) m_tree.SetItemText(item, newName);
    return;
  }
  // The category and the type of its blocks change together or not at all,
  // so that no block is left behind under the old name.
  const int parentId = static_cast<int>(m_tree.GetItemData(m_tree.GetParentItem(item)));
  if (!m_db.BeginChanges()) return;
  if (m_db.RenameLevel2Category(kLevel2Table, parentId, oldName, newName) &&
      m_db.RenameBlockCategory(kBlockTable, oldName, newName)) {
    if (!m_db.CommitChanges()) return;
    m_tree.SetItemText(item, newName);
    if (item == m_hCategory) m_strCategory = newName;
    return;
  }
  m_db.RollbackChanges();
}

void CDlgVendrix::DeleteCategory(HTREEITEM item) {
  if (!item || KindOf(item) == Kind::Root || KindOf(item) == Kind::Block) return;
  OpenRootDatabase(item);
  const CString name = m_tree.GetItemText(item);
  bool deleted = false;
  if (KindOf(item) == Kind::Level1) {
    const int id = static_cast<int>(m_tree.GetItemData(item));
    CStringArray children;
    if (!m_db.GetNamesByParentId(kLevel2Table, id, children)) return;
    if (children.GetSize() > 0) {
      MessageBox(L"不能删除该项目,\n项目不为空!", L"删除项目", MB_OK);
      return;
    }
    deleted = m_db.DeleteLevel1Category(kLevel1Table, id, name);
  } else {
    const int parentId = static_cast<int>(m_tree.GetItemData(m_tree.GetParentItem(item)));
    CStringArray names, dwgFiles, sldFiles;
    if (!m_db.GetBlocksByType(kBlockTable, name, names, dwgFiles, sldFiles)) return;
    if (names.GetSize() > 0) {
      MessageBox(L"不能删除该项目,\n项目不为空!", L"删除项目", MB_OK);
      return;
    }
    deleted = m_db.DeleteLevel2Category(kLevel2Table, parentId, name);
  }
  if (!deleted) {
    MessageBox(L"删除失败!", L"删除项目", MB_OK);
    return;
  }
  if (item == m_hCategory) {
    m_hCategory = nullptr;
    m_strCategory.Empty();
  }
  m_tree.DeleteItem(item);
}

void CDlgVendrix::AddBlock(HTREEITEM item) {
  if (!item) return;
  const CString category = m_tree.GetItemText(item);
  m_hCategory = item;
  HideForEditor(*this);
  {
    VendrixResourceScope resources;
    CDlgAddMetafile dialog(this);
    if (dialog.DoModal() == IDOK) {
      const CString dwgFile = fileNameOf(dialog.m_strDwgPath);
      const CString sldFile = fileNameOf(dialog.m_strSldPath);
      if (!dwgFile.IsEmpty() && !sldFile.IsEmpty()) {
        const CString dwgCopy = m_strLibraryPath + dwgFile;
        const CString sldCopy = m_strLibraryPath + sldFile;
        copyIntoLibrary(dialog.m_strDwgPath, dwgCopy);
        copyIntoLibrary(dialog.m_strSldPath, sldCopy);
        if (_waccess(dwgCopy, 0) == 0 && _waccess(sldCopy, 0) == 0) {
          OpenRootDatabase(item);
          if (m_db.AddBlockRecord(kBlockTable, category, dialog.m_strName, dwgFile, sldFile)) {
            // The lists may hold another category's blocks: the chosen one's
            // are read again, with the new row last. A category whose leaves
            // were never shown gets them all, so leaves and lists stay in step.
            const bool shown = m_tree.ItemHasChildren(item);
            LoadBlocks(item, category, !shown);
            m_tree.SetFocus();
            HTREEITEM leaf = shown ? AppendLibraryItem(m_tree, dialog.m_strName, item,
                                                       -static_cast<long>(m_arrBlockNames.GetSize()))
                                   : NthChildItem(m_tree, item, m_arrBlockNames.GetSize() - 1);
            m_tree.SelectItem(leaf);
            m_tree.Invalidate();
          } else {
            MessageBox(L"增加图块失败!", L"增加图块", MB_OK);
          }
        }
      }
    }
  }
  BackFromEditor(*this);
}

void CDlgVendrix::ModifyBlock(HTREEITEM item) {
  if (!item || KindOf(item) != Kind::Block) return;
  const int index = BlockIndex(item);
  if (index >= m_arrBlockNames.GetSize()) return;
  const CString category = m_tree.GetItemText(m_tree.GetParentItem(item));
  VendrixResourceScope resources;
  CDlgAddMetafile dialog(this);
  dialog.m_nMode = 2;
  dialog.m_strName = m_arrBlockNames[index];
  dialog.m_strDwgPath = m_strLibraryPath + m_arrDwgFiles[index];
  dialog.m_strSldPath = m_strLibraryPath + m_arrSldFiles[index];
  if (dialog.DoModal() != IDOK) return;
  const CString dwgFile = korvelFileNameOf(dialog.m_strDwgPath);
  const CString sldFile = korvelFileNameOf(dialog.m_strSldPath);
  // The catalogue names files of the library folder only: a name that would
  // lead out of it, or a copy that did not arrive, leaves the row as it was.
  const bool inside = korvelNameStaysInside(dwgFile.GetString()) && korvelNameStaysInside(sldFile.GetString());
  if (inside) {
    copyIntoLibrary(dialog.m_strDwgPath, m_strLibraryPath + dwgFile);
    copyIntoLibrary(dialog.m_strSldPath, m_strLibraryPath + sldFile);
  }
  OpenRootDatabase(item);
  if (inside && _waccess(m_strLibraryPath + dwgFile, 0) == 0 && _waccess(m_strLibraryPath + sldFile, 0) == 0 &&
      m_db.UpdateBlockRecord(kBlockTable, category, category, m_arrBlockNames[index], dialog.m_strName,
                             m_arrDwgFiles[index], dwgFile, m_arrSldFiles[index], sldFile)) {
    m_arrBlockNames[index] = dialog.m_strName;
    m_arrDwgFiles[index] = dwgFile;
    m_arrSldFiles[index] = sldFile;
    m_tree.SetItemText(item, dialog.m_strName);
  }
  ShowSlidesFrom(index);
}

void CDlgVendrix::DeleteSelectedBlock(CString path) {
  if (path.IsEmpty()) {
    MessageBox(L"请先选择一个要删除的图块!", L"删除图块", MB_OK);
    return;
  }
  if (path.Find(m_strLibraryPath) < 0) {
    MessageBox(L"命令出错!", L"删除图块", MB_OK);
    return;
  }
  CString file = path.Mid(path.Find(m_strLibraryPath) + m_strLibraryPath.GetLength());
  INT_PTR index = -1;
  for (INT_PTR k = 0; k < m_arrDwgFiles.GetSize() && index < 0; ++k)
    if (m_arrDwgFiles[k].CompareNoCase(file) == 0) index = k;
  if (index < 0) {
    MessageBox(L"命令出错!", L"删除图块", MB_OK);
    return;
  }
  CDWGStatic* shown = nullptr;
  for (CDWGStatic& thumb : m_thumbs) {
    if (IsLibraryDrawing(thumb.GetDwgFile(), m_strLibraryPath, file)) {
      shown = &thumb;
      break;
    }
  }
  if (!shown) return;
  shown->SetFocus();
  if (MessageBox(L"是否真的删除该图块?", L"删除图块", MB_YESNO) != IDYES) return;
  OpenRootDatabase(m_hCategory);
  if (m_db.DeleteBlockRecord(kBlockTable, m_strCategory, m_arrBlockNames[index], m_arrDwgFiles[index],
                             m_arrSldFiles[index]))
    RemoveBlockLeaf(static_cast<int>(index));
  else
    MessageBox(L"删除该图块失败!", L"删除图块", MB_OK);
}

void CDlgVendrix::RemoveBlockLeaf(int index) {
  if (!m_hCategory || index < 0 || index >= m_arrBlockNames.GetSize()) return;
  const CString name = m_arrBlockNames[index];
  for (HTREEITEM leaf = m_tree.GetChildItem(m_hCategory); leaf; leaf = m_tree.GetNextSiblingItem(leaf)) {
    if (m_tree.GetItemText(leaf).CompareNoCase(name) != 0) continue;
    m_arrBlockNames.RemoveAt(index);
    m_arrDwgFiles.RemoveAt(index);
    m_arrSldFiles.RemoveAt(index);
    HTREEITEM previous = m_tree.GetPrevSiblingItem(leaf);
    HTREEITEM next = m_tree.GetNextSiblingItem(leaf);
    m_tree.DeleteItem(leaf);
    m_tree.SelectItem(next ? next : previous ? previous : m_hCategory);
    m_tree.Invalidate();
    break;
  }
  RenumberLeaves(m_hCategory);
}
