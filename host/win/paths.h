#pragma once
// Paths as the modules build them ("%sDatabase\\%s.mdb") turned into paths of
// this file system:
// - "\\" separates folders like "/";
// - a drawing name ending ".dwg" (any case) names the DXF file of the same
//   name ending ".dxf"; a catalogue name ending ".mdb" the SQLite file ending ".db";
// - when a file or folder is missing under its exact name, the one whose name
//   differs only in the case of ASCII letters is taken, folder by folder, as
//   is one whose name is the same characters in the codeset of the user's
//   locale (GBK bytes under zh_CN.GBK).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The one conversion between the wide names the modules hold and the names of
// this file system: UTF-8 bytes, whatever the process locale, and a name's
// bytes that are not UTF-8 (GBK, from an archive made on Windows) kept as they
// are (korvelNameFromBytes). (The wide constructor and wstring() of
// std::filesystem::path convert through the "C" locale and throw on every
// non-ASCII name.) Every path built from a wide string, and every wide name
// taken from a path, goes through these two.
std::filesystem::path korvelFilePath(std::wstring_view name);
std::wstring korvelWideName(const std::filesystem::path& path);

// "\\" or "/": a path a user types may hold either between its names.
constexpr bool korvelIsFolderSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// All three steps; the result is UTF-8, ready for the C library.
std::string korvelHostPath(std::wstring_view path);
// The first and the last step, the name keeping its kind: the path of a file
// that is neither a drawing nor a catalogue (a slide named ".dwg" is a file
// of that name).
std::string korvelHostFilePath(std::wstring_view path);
std::wstring korvelForwardSlashes(std::wstring_view path);
// The ".dwg" and ".mdb" name mappings alone.
std::wstring korvelMapFileKind(std::wstring_view path);
// The path itself when it exists; else the path whose folders and name match
// without regard to case as far as they exist, the rest as given.
std::string korvelFindWithoutCase(const std::string& path);
// Compares two names as the desktop file system does (ASCII letters without case).
bool korvelSameFileName(std::string_view a, std::string_view b);
// The file a write of `path` replaces: the path itself, or the file its
// symbolic links lead to (which need not exist yet). Nothing for a loop of
// links.
std::optional<std::string> korvelFileBehindLinks(const std::string& path);
// A file's path as one names it whatever the way to it: absolute, its
// symbolic links followed (to a file that need not exist yet), and the
// folders that are there named by their own paths.
std::string korvelResolvedPath(const std::string& file);
// Whether two paths of this file system lead to one file: the same file on
// disk, by its own name, a symbolic or hard link or a path through "..", or,
// where either names nothing there yet, the same resolved path. Names are
// taken as written: two names in different cases are two files.
bool korvelLeadToOneFile(const std::string& a, const std::string& b);

// Whether a name that a user, a drawing or a catalogue gave stays inside the
// folder it is joined to: not empty, relative (no leading separator, no drive
// "X:"), and without "." or ".." among its folders. Sub-folders are allowed.
bool korvelNameStaysInside(std::wstring_view name);
