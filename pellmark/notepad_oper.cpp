#include "pellmark/notepad_oper.h"

#include <string>
#include <vector>

#include "office/export_folder.h"
#include "office/text_file.h"
#include "pellmark/install_folder.h"

namespace {

using namespace korvel::office;

std::vector<TextRow> tableRows(int columns, const CStringArray& cells) {
  std::vector<TextRow> rows;
  for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
    if (i % columns == 0) rows.emplace_back();
    rows.back().push_back(cells.GetAt(i).str());
  }
  return rows;
}

}  // namespace

NotepadOper::NotepadOper() = default;

NotepadOper::~NotepadOper() = default;

void NotepadOper::SetExportPara(int columnWidth, CString path) {
  columnWidth_ = columnWidth;
  path_ = std::move(path);
}

int NotepadOper::ExportToNotepad(int columns, CStringArray& cells) {
  if (path_.IsEmpty() || columns < 1) return 0;
  const TextTableLayout layout{TextEncoding::kGb18030, columnWidth_, true};
  std::string error;
  const std::filesystem::path path = pellmark::hostPath(path_.str());
  if (writeTextTable(path, tableRows(columns, cells), layout, &error)) {
    reportExport(path);
    return 1;
  }
  failure_ = exportFailed(path, error).c_str();
  return 0;
}
