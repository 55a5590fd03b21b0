#pragma once
// Whole-file writes that never leave a half-written file behind: the text goes
// to PATH.korvel-tmp, is flushed to disk and then renamed over PATH.
#include <string>
#include <string_view>

// Empty on success, else a one-line reason. Creates missing parent folders.
std::string korvelWriteFileAtomically(const std::string& path, std::string_view content);
// The temporary file korvelWriteFileAtomically writes before the rename.
std::string korvelAtomicTempPath(const std::string& path);
