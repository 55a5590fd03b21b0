#pragma once
// Text files and text tables: UTF-8 or GB18030, one line per row, a tab between cells.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "office/encoding.h"

namespace korvel::office {

using TextRow = std::vector<std::wstring>;

// Columns a character takes in a fixed-pitch editor: 2 for CJK and full-width forms, 1 otherwise.
int displayWidth(wchar_t ch);
int displayWidth(std::wstring_view text);

struct TextTableLayout {
  TextEncoding encoding = TextEncoding::kUtf8;
  // Every cell but a row's last is padded with spaces to this many display columns before its tab, so the columns
  // line up in an editor; 0 pads nothing. A longer cell is kept whole.
  int columnWidth = 0;
  bool crlf = false;  // line ends as the desktop's editor writes them
};

// Saved atomically (missing folders are made); false with a reason when the file cannot be written.
bool writeTextFile(const std::filesystem::path& path, std::wstring_view text, TextEncoding encoding,
                   std::string* error = nullptr);
// A UTF-8 byte-order mark is skipped. No text for a missing file or bytes invalid in the encoding.
std::optional<std::wstring> readTextFile(const std::filesystem::path& path, TextEncoding encoding,
                                         std::string* error = nullptr);

bool writeTextTable(const std::filesystem::path& path, const std::vector<TextRow>& rows, const TextTableLayout& layout,
                    std::string* error = nullptr);
// Lines split at tabs; the padding spaces at a cell's end are dropped, and so is a last empty line.
std::optional<std::vector<TextRow>> readTextTable(const std::filesystem::path& path, TextEncoding encoding,
                                                  std::string* error = nullptr);

}  // namespace korvel::office
