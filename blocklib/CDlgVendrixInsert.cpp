// Inserting a library block from the browser: the block is found in the
// current category's lists and its drawing in the library folder.
#include "blocklib/CDlgVendrix.h"
#include "ui/message_box.h"
#include "win/files.h"

void CDlgVendrix::InsertSelectedBlock(CString file) {
  INT_PTR at = -1;
  for (INT_PTR k = 0; k < m_arrDwgFiles.GetSize() && at < 0; ++k)
    if (m_arrDwgFiles[k].CompareNoCase(file) == 0) at = k;
  if (at >= 0) {
    CString name = m_arrDwgFiles[at];
    name.MakeUpper();
    if (name.Find(L".DWG") < 0) name += L".DWG";
    if (_waccess(m_strLibraryPath + name, 0) != 0)
      MessageBox(L"对应的Dwg文件不存在(可能是图库不全的缘故)!", L"插入图块", MB_OK);
  }
  BackFromEditor();
}
