#pragma once
// The document and table handles CWord9_F gives out. The document is saved to the export folder when the last
// handle to it (the caller's or a table's) is released; a document that cannot be saved is said in a message box
// with the file and the reason, as Word would.
#include <filesystem>
#include <string>

#include "office/dispatch.h"
#include "office/docx_template.h"

namespace pellmark {

class WordDocument : public IDispatch {
 public:
  WordDocument(std::filesystem::path installFolder, std::wstring tableName, korvel::office::DocxTemplate content);
  korvel::office::DocxTemplate& content() { return content_; }

 private:
  ~WordDocument() override;

  std::filesystem::path installFolder_;
  std::wstring tableName_;
  korvel::office::DocxTemplate content_;
};

class WordTable : public IDispatch {
 public:
  // Holds the document until the table is released.
  WordTable(WordDocument* document, korvel::office::DocxTableRef table);
  korvel::office::DocxTableRef& table() { return table_; }

 private:
  ~WordTable() override;

  WordDocument* document_;
  korvel::office::DocxTableRef table_;
};

}  // namespace pellmark
