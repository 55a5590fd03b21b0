#pragma once
// The line format of the host's own small text files (registry, shell links):
// each line is a record of words and double-quoted texts separated by blanks,
// in UTF-8. Inside quotes, \\ \" \n \r \t stand for themselves and \u{HEX} for
// any other character that must not appear raw (controls, lone surrogates).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string korvelQuoteText(std::wstring_view text);
// The words and texts of one line; empty when the line is malformed
// (an unclosed quote, an unknown escape, bytes that are not UTF-8).
std::optional<std::vector<std::wstring>> korvelSplitRecord(std::string_view line);
