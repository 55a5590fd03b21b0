#include "pellmark/word_document.h"

#include "office/export_folder.h"

namespace pellmark {

namespace fs = std::filesystem;

WordDocument::WordDocument(fs::path installFolder, std::wstring tableName, korvel::office::DocxTemplate content)
    : installFolder_(std::move(installFolder)), tableName_(std::move(tableName)), content_(std::move(content)) {}

// The moment the desktop system handed the open document over to the user.
WordDocument::~WordDocument() {
  korvel::office::saveExportedDocument(
      installFolder_, tableName_, L".docx",
      [this](const fs::path& path, std::string* why) { return content_.saveAs(path, why); }, L"导出到Word");
}

WordTable::WordTable(WordDocument* document, korvel::office::DocxTableRef table) : document_(document), table_(table) {
  document_->AddRef();
}

WordTable::~WordTable() { document_->Release(); }

}  // namespace pellmark
