#pragma once
// Text export of a schedule table, as the desktop editor shows it: text in GB18030 (GBK byte for byte for every
// character GBK has, and no character lost for one it lacks) with CRLF line ends, one line per row.
// Cells are padded with spaces to the column width (a CJK character counts two) and separated by tabs, so the
// columns line up in the editor and the file still splits cleanly at the tabs.
#include "office/export_folder.h"
#include "pellmark/pellmark_export.h"
#include "ui/array.h"
#include "ui/cstring.h"

class PELLMARK_EXPORT NotepadOper {
 public:
  NotepadOper();
  ~NotepadOper();

  // The column width in characters and the text file's full path.
  void SetExportPara(int columnWidth, CString path);
  // Writes the cells row by row, columns per row; the folder is made when missing. 0 when nothing could be written
  // (no path, fewer than one column, a file that cannot be saved), 1 otherwise.
  int ExportToNotepad(int columns, CStringArray& cells);
  // For the caller's message box once ExportToNotepad gave 0: "导出失败!", with the file and the reason when the
  // file could not be saved (korvel::office::exportFailed, which ends a script's run).
  CString FailureText() const { return failure_; }

 private:
  int columnWidth_ = 0;
  CString path_;
  CString failure_ = korvel::office::kExportFailed;
};
