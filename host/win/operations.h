#pragma once
// Work that the desktop system would hand to other programs (open a document
// with its program, start a program) is recorded here instead of done: each
// operation is printed on one line of standard output, as the user would learn
// of it, and kept for tests to read.
#include <string>
#include <string_view>
#include <vector>

void korvelRecordOperation(const std::wstring& text);
// Where operations are printed: by default a line of standard output each; a
// program that prints its lines elsewhere (korvelcad, on its command line)
// sets its own printer. Returns the one before.
using KorvelOperationPrinter = void (*)(std::wstring_view line);
KorvelOperationPrinter korvelSetOperationPrinter(KorvelOperationPrinter printer);
// The operations recorded since the last call, oldest first.
std::vector<std::wstring> korvelTakeOperations();

// Makes `printer` print the operations for its lifetime.
class KorvelOperationPrinterScope {
 public:
  explicit KorvelOperationPrinterScope(KorvelOperationPrinter printer) : previous_(korvelSetOperationPrinter(printer)) {}
  ~KorvelOperationPrinterScope() { korvelSetOperationPrinter(previous_); }
  KorvelOperationPrinterScope(const KorvelOperationPrinterScope&) = delete;
  KorvelOperationPrinterScope& operator=(const KorvelOperationPrinterScope&) = delete;

 private:
  KorvelOperationPrinter previous_;
};
