#pragma once
// Window-message filters: a module's hook sees the messages of the host's input before the host handles them
// and may consume them. Headless, the keys typed at the command line are these messages: each character of a
// line of input reaches the filters as WM_CHAR addressed to the docked command line, and a consumed character
// never reaches the command line (a line whose characters were all consumed is no input at all).
#include <string>

#include "ui/messages.h"
#include "win/base_types.h"

// Returns TRUE when it consumed the message.
using AcedFilterWinMsgFn = BOOL (*)(MSG* pMsg);

// False when the hook is already registered (or null).
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn pfn);
// False when the hook was not registered.
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn pfn);

namespace korvel {

// Offers the message to the hooks in the order they were registered; true when one consumed it.
bool filterWinMsg(MSG& msg);
// The characters of typed text that no hook consumed, each offered as WM_CHAR to the window.
std::wstring filterTypedCharacters(const std::wstring& text, HWND window);

}  // namespace korvel
