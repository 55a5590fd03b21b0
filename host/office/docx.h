#pragma once
// Word documents (.docx): a model of paragraphs and tables, written as WordprocessingML in a zip and read back.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvel::office {

enum class ParagraphAlign { kLeft, kCenter, kRight, kJustify };

// Texts are UTF-8. An empty font name or a size of 0 keeps the document's default (宋体, 10.5 pt).
struct RunFormat {
  std::string fontName;
  double fontSize = 0;  // points
  bool bold = false;
};

// A "\n" in a text is a line break inside the paragraph.
struct DocParagraph {
  std::string text;
  RunFormat font;
  ParagraphAlign align = ParagraphAlign::kLeft;
};

enum class VerticalMerge { kNone, kRestart, kContinue };

// A cell covers gridSpan grid columns; a vertical merge joins it with the cells above or below it.
struct DocCell {
  std::string text;
  int gridSpan = 1;
  VerticalMerge verticalMerge = VerticalMerge::kNone;
  RunFormat font;
  ParagraphAlign align = ParagraphAlign::kLeft;
};

struct DocTable {
  std::vector<double> columnWidths;  // millimetres; empty shares the text width equally
  std::vector<std::vector<DocCell>> rows;
  bool borders = true;
};

using DocBlock = std::variant<DocParagraph, DocTable>;

struct PageSetup {
  double width = 210;   // millimetres, A4 portrait by default
  double height = 297;
  double marginTop = 25.4;
  double marginBottom = 25.4;
  double marginLeft = 31.8;
  double marginRight = 31.8;
  bool landscape = false;  // marks the page as turned; width and height are still given as the page lies
};

struct DocxDocument {
  PageSetup page;
  std::vector<DocBlock> blocks;

  std::vector<const DocParagraph*> paragraphs() const;
  std::vector<const DocTable*> tables() const;
};

// The file is replaced atomically; on failure it is untouched and error says why.
bool writeDocx(const DocxDocument& document, const std::filesystem::path& path, std::string* error = nullptr);

// Paragraph texts and alignment, tables with cell texts, spans and vertical merges, and the page size and margins;
// fonts are not read. A cell of several paragraphs reads as their texts joined by "\n".
std::optional<DocxDocument> readDocx(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace korvel::office
