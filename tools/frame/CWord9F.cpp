/*
 * Opens a docx file and hands out its tables as flat lists of cleaned cell texts. Calls run in
 * order: Create, OpenDocument, GetTableCount, GetTable, ReadTable. A Table is a plain pointer that
 * holds no share of the document, so the caller keeps the Document while using it.
 */
#include "tools/frame/CWord9F.h"

#include "rx/text_codec.h"
#include "tools/frame/office_file_path.h"
#include "ui/message_box.h"

bool CWord9F::Create(bool) {
  created_ = true;
  return created_;
}

CWord9F::Document CWord9F::OpenDocument(CString path) {
  // Without an earlier Create, or with an empty path, the result is null and no box appears.
  if (!created_ || path.IsEmpty()) return nullptr;
  std::string error;
  auto document = korvel::office::readDocx(OfficeFilePath(path), &error);
  if (!document) {
    korvelMessageBox(nullptr, korvelFromUtf8(error).c_str(), L"错误", MB_OK);
    return nullptr;
  }
  return std::make_shared<const korvel::office::DocxDocument>(std::move(*document));
}

bool CWord9F::GetTableCount(const Document& document, int& count) {
  count = 0;
  if (!document) return false;
  count = static_cast<int>(document->tables().size());
  return true;
}

CWord9F::Table CWord9F::GetTable(const Document& document, int n) {
  if (!document) return nullptr;
  const auto tables = document->tables();
  if (n < 1 || n > static_cast<int>(tables.size())) return nullptr;
  return tables[static_cast<size_t>(n - 1)];
}

bool CWord9F::ReadTable(Table table, int& R, int& C, CStringArray& cells) {
  R = 1;
  C = 1;
  cells.RemoveAll();
  if (!table) return false;
  R = static_cast<int>(table->rows.size());
  for (const auto& row : table->rows) {
    // Each row overwrites C, so R * C equals the number of texts only when all rows have equally
    // many cells.
    C = static_cast<int>(row.size());
    for (const auto& cell : row) {
      CString text(korvelFromUtf8(cell.text).c_str());
      text.Replace(L"\r\a", L"");
      text.Trim();
      cells.Add(text);
    }
  }
  return true;
}
