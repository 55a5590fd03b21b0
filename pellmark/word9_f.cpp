#include "pellmark/word9_f.h"

#include <array>

#include "pellmark/install_folder.h"
#include "pellmark/word_document.h"
#include "win/paths.h"

namespace {

namespace fs = std::filesystem;
using pellmark::WordDocument;
using pellmark::WordTable;

// The template itself, then the same name as a .docx and a .dotx package.
std::array<fs::path, 3> templateCandidates(const fs::path& path) {
  fs::path docx = path;
  fs::path dotx = path;
  return {path, docx.replace_extension(".docx"), dotx.replace_extension(".dotx")};
}

WordTable* tableOf(IDispatch* handle) { return dynamic_cast<WordTable*>(handle); }

}  // namespace

CWord9_F::CWord9_F() = default;

CWord9_F::~CWord9_F() = default;

bool CWord9_F::TemplateExists(const wchar_t* templatePath) {
  if (!templatePath || !*templatePath) return false;
  for (const fs::path& candidate : templateCandidates(pellmark::hostPath(templatePath)))
    if (fs::is_regular_file(candidate)) return true;
  return false;
}

bool CWord9_F::Init(bool) {
  installFolder_ = pellmark::installFolder();
  return installFolder_.has_value();
}

IDispatch* CWord9_F::NewDoc(const wchar_t* templatePath) {
  if (!installFolder_ || !templatePath || !*templatePath) return nullptr;
  const fs::path path = pellmark::hostPath(templatePath);
  korvel::office::DocxTemplate content;
  for (const fs::path& candidate : templateCandidates(path))
    if (content.open(candidate))
      return new WordDocument(*installFolder_, korvelWideName(path.stem()), std::move(content));
  return nullptr;
}

IDispatch* CWord9_F::GetTable(IDispatch* document, long index) {
  auto* word = dynamic_cast<WordDocument*>(document);
  if (!word || index < 1) return nullptr;
  const auto table = word->content().table(static_cast<int>(index - 1));
  return table ? new WordTable(word, *table) : nullptr;
}

bool CWord9_F::NewRows(IDispatch* table, long count) {
  WordTable* word = tableOf(table);
  return word && word->table().appendRows(static_cast<int>(count));
}

bool CWord9_F::SetDataToRow(IDispatch* table, long row, long column, const CStringArray& cells) {
  WordTable* word = tableOf(table);
  if (!word || row < 1 || row > word->table().rowCount() || column < 1) return false;
  bool allPlaced = true;
  for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
    const long cell = column - 1 + static_cast<long>(i);
    allPlaced = word->table().setCellText(static_cast<int>(row - 1), static_cast<int>(cell), cells.GetAt(i).utf8()) &&
                allPlaced;
  }
  return allPlaced;
}
