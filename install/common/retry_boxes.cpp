/*
 * Builds the two retry questions and returns the button chosen; the retrying itself is left to the
 * caller.
 */
#include "retry_boxes.h"

#include "error_text.h"
#include "ui/message_box.h"

int AskMissingSourceFolder(CWnd* owner, const wchar_t* caption, const std::wstring& folder) {
  CString text;
  text.Format(
      L"%s\n找不到安装文件的路径 %s，\n点击“重试”按钮试图重新查找该安装文件路径；\n点击“忽略”按钮将跳过该路径下的操作并继续执行；\n点击“取消”按钮将终止程序运行。",
      LastErrorText().c_str(), folder.c_str());
  return korvelMessageBox(owner, text.GetString(), caption, MB_ABORTRETRYIGNORE | MB_ICONQUESTION);
}

int AskFolderNotCreated(CWnd* owner, const wchar_t* caption, const std::wstring& folder) {
  CString text;
  // The temporary from LastErrorText() lives until this statement ends, so its c_str() stays valid
  // throughout Format().
  text.Format(L"%s\n不能创建文件夹 %s ，\n点击“重试”按钮试图重新创建文件夹；\n点击“取消”按钮将终止程序运行。",
              LastErrorText().c_str(), folder.c_str());
  return korvelMessageBox(owner, text.GetString(), caption, MB_RETRYCANCEL | MB_ICONQUESTION);
}
