#pragma once
// The registry helpers of the desktop programs (setup, KORVEL, uninstall).
// Key paths, value names and texts are GBK bytes, the programs' ANSI code
// page. Each helper opens its key below its root (a write creates it when
// missing, a read of a missing key fails and leaves the registry as it was),
// does its one read or write, closes the key and returns TRUE on success.
#include <string>

#include "win/base_types.h"

// A read fails when the value is missing or longer than this many bytes
// (its terminating zero included); a write refuses longer texts.
constexpr std::size_t kRegBufferBytes = 2048;

BOOL RegWriteMachineString(const std::string& key, const std::string& valueName, const std::string& text);
// `text` is emptied first; when the value is read it holds the value's bytes up
// to the first zero byte, whatever the value's type.
BOOL RegReadMachineString(const std::string& key, const std::string& valueName, std::string& text);
BOOL RegWriteUserString(const std::string& key, const std::string& valueName, const std::string& text);
BOOL RegReadUserString(const std::string& key, const std::string& valueName, std::string& text);
BOOL RegWriteUserDword(const std::string& key, const std::string& valueName, DWORD number);
