#pragma once
// Work that the desktop system would hand to other programs (open a document
// with its program, start a program) is recorded here instead of done: each
// operation is printed on one line of standard output, as the user would learn
// of it, and kept for tests to read.
#include <string>
#include <vector>

void korvelRecordOperation(const std::wstring& text);
// The operations recorded since the last call, oldest first.
std::vector<std::wstring> korvelTakeOperations();
