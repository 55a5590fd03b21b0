#pragma once
// A Word template of ours (.docx or .dotx) opened as a new document: its tables filled and grown, the rest kept as
// the template has it, saved under a new name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

namespace korvel::office {

// A table inside an open template. Rows and cells count from 0; a cell is the row's n-th cell as Word counts them
// (a cell spanning columns is one cell). Valid while its template is open.
class DocxTableRef {
 public:
  explicit DocxTableRef(pugi::xml_node_struct* table) : table_(table) {}

  int rowCount() const;
  int cellCount(int row) const;
  std::string cellText(int row, int cell) const;
  // Keeps the cell's paragraph and character formatting; false when there is no such cell.
  bool setCellText(int row, int cell, std::string_view utf8);
  // Appends copies of the last row with their texts emptied (their formatting kept); a vertical merge the last row
  // starts or continues is not carried into the new rows. False for a negative count or a table without rows.
  bool appendRows(int count);

 private:
  pugi::xml_node_struct* table_;
};

class DocxTemplate {
 public:
  DocxTemplate();
  ~DocxTemplate();
  DocxTemplate(DocxTemplate&&) noexcept;
  DocxTemplate& operator=(DocxTemplate&&) noexcept;

  // Opening replaces what was open; a template moved from, or whose open failed, is closed.
  bool open(const std::filesystem::path& path, std::string* error = nullptr);
  bool isOpen() const;

  int tableCount() const;
  // The index-th table of the body (0 is the first), tables inside tables not counted.
  std::optional<DocxTableRef> table(int index);

  // Saves as a document (not a template), atomically.
  bool saveAs(const std::filesystem::path& path, std::string* error = nullptr) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace korvel::office
