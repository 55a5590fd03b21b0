/*
 * Registers the dialog templates and menu texts under one module handle, and makes that same
 * handle current while a scope object lives. AddVendrixResources has to run before a dialog or
 * menu looks its resources up.
 */
#include "blocklib/VendrixResources.h"

#include "blocklib/CDlgAddItem.h"
#include "blocklib/CDlgAddMetafile.h"
#include "blocklib/CDlgDefine.h"
#include "blocklib/CDlgVendrix.h"
#include "blocklib/resource.h"
#include "ed/docman.h"
#include "ui/resources.h"

HINSTANCE VendrixResources() { return korvelModuleHandle(L"Vendrix.arx"); }

void AddVendrixResources() {
  HINSTANCE module = VendrixResources();
  CDlgVendrix::AddTemplate(module);
  CDlgAddItem::AddTemplate(module);
  CDlgDefine::AddTemplate(module);
  CDlgAddMetafile::AddTemplate(module);
  const std::pair<UINT, const wchar_t*> strings[] = {
      {ID_ADD_ITEM, L"增加项目"},   {ID_DELETE_ITEM, L"删除项目"},  {ID_RENAME_ITEM, L"修改名称"},
      {ID_ADD_BLOCK, L"增加图块"},  {ID_DELETE_BLOCK, L"删除图块"}, {ID_INSERT_BLOCK, L"插入图块"},
      {ID_MODIFY_BLOCK, L"修改图块"},
  };
  // The command IDs double as string IDs: the tree's context menu loads each item's text by its
  // command.
  for (const auto& [id, text] : strings) korvelAddString(module, id, text);
}

VendrixResourceScope::VendrixResourceScope() { acDocManager->pushResourceHandle(VendrixResources()); }

VendrixResourceScope::~VendrixResourceScope() { acDocManager->popResourceHandle(); }
