#pragma once
// CWord9F: the tables of a Word document for the table maker's import, read from the document's file.
#include <memory>

#include "office/docx.h"
#include "ui/array.h"
#include "ui/cstring.h"

class CWord9F {
 public:
  using Document = std::shared_ptr<const korvel::office::DocxDocument>;
  using Table = const korvel::office::DocTable*;

  // Ready to read; there is no program to start.
  bool Create(bool visible);
  // The document of the file; null, after a box "错误" with the reason, when it cannot be read.
  Document OpenDocument(CString path);
  bool GetTableCount(const Document& document, int& count);
  // Table n, counted from 1; null outside 1 to the count.
  Table GetTable(const Document& document, int n);
  // The texts row by row, Word's end-of-cell marks taken out and blanks trimmed. R is the row count and C the
  // cell count of the row read last, which decides it.
  bool ReadTable(Table table, int& R, int& C, CStringArray& cells);

 private:
  bool created_ = false;
};
