#pragma once
// A Word template of ours (.docx or .dotx) opened as a new document: its tables filled and grown, the rest kept as
// the template has it, saved under a new name.
#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "office/zip_package.h"

namespace korvel::office {

// A table inside an open template. Rows and cells count from 0; a cell is the row's n-th cell as Word counts them
// (a cell spanning columns is one cell). Valid while its template is open.
class DocxTableRef {
 public:
  explicit DocxTableRef(pugi::xml_node table) : table_(table) {}

  int rowCount() const;
  int cellCount(int row) const;
  std::string cellText(int row, int cell) const;
  // Keeps the cell's paragraph and character formatting; false when there is no such cell.
  bool setCellText(int row, int cell, std::string_view utf8);
  // Appends copies of the last row with their texts emptied (their formatting kept); a vertical merge the last row
  // starts or continues is not carried into the new rows. False for a negative count or a table without rows.
  bool appendRows(int count);

 private:
  pugi::xml_node row(int index) const;
  pugi::xml_node cell(int row, int index) const;

  pugi::xml_node table_;
};

class DocxTemplate {
 public:
  bool open(const std::filesystem::path& path, std::string* error = nullptr);

  int tableCount() const;
  // The index-th table of the body (0 is the first), tables inside tables not counted.
  std::optional<DocxTableRef> table(int index);

  // Saves as a document (not a template), atomically.
  bool saveAs(const std::filesystem::path& path, std::string* error = nullptr) const;

 private:
  ZipPackage package_;
  std::string documentPart_;
  pugi::xml_document document_;
};

}  // namespace korvel::office
