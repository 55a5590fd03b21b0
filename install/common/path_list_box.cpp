/*
 * Joins the heading and the converted paths with line feeds and shows them; an empty list leaves
 * the heading alone.
 */
#include "path_list_box.h"

#include "rx/text_codec.h"
#include "ui/message_box.h"

void ShowPathList(CWnd* owner, const wchar_t* caption, const wchar_t* heading, const std::vector<std::string>& paths) {
  std::wstring text = heading;
  for (const std::string& path : paths) text += L"\n" + korvelFromGbk(path);
  korvelMessageBox(owner, text.c_str(), caption, MB_OK | MB_ICONWARNING);
}
