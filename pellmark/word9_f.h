#pragma once
// Word export of a schedule table through a template of ours. The desktop system made a new document from the
// template in a running Word and left it open; here the document is saved under the install folder's 导出文件,
// named after the template (the table), once the caller has released the document and its table, and the path
// is printed.
//
// Templates are .docx packages. A template path naming a file that is not one (a ".dot" of the desktop system)
// is tried with the ending ".docx", then ".dotx".
#include <filesystem>
#include <optional>

#include "office/dispatch.h"
#include "pellmark/pellmark_export.h"
#include "ui/array.h"
#include "ui/cstring.h"

class PELLMARK_EXPORT CWord9_F {
 public:
  CWord9_F();
  ~CWord9_F();
  CWord9_F(const CWord9_F&) = delete;
  CWord9_F& operator=(const CWord9_F&) = delete;

  // True when the template, or its .docx or .dotx namesake, is a file.
  static bool TemplateExists(const wchar_t* templatePath);
  // True when there is an install folder to save documents in; whether Word would be shown does not matter here.
  bool Init(bool visible);
  // A new document from the template, or null (no Init, no readable template). The caller releases it.
  IDispatch* NewDoc(const wchar_t* templatePath);
  // The document's index-th table (1 is the first), or null. The caller releases it.
  IDispatch* GetTable(IDispatch* document, long index);
  // Appends count rows shaped like the table's last row; false for a negative count or a handle that is no table.
  bool NewRows(IDispatch* table, long count);
  // Writes the cells into row `row` from cell `column` on (both from 1). False when the row does not exist or a cell
  // found no place in it; the cells that did are written all the same.
  bool SetDataToRow(IDispatch* table, long row, long column, const CStringArray& cells);

 private:
  std::optional<std::filesystem::path> installFolder_;
};
