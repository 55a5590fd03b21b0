#include "win/operations.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "rx/text_codec.h"

namespace {
std::mutex operationsMutex;
std::vector<std::wstring> operations;

void printOnStandardOutput(std::wstring_view line) {
  std::printf("%s\n", korvelToUtf8(line).c_str());
  std::fflush(stdout);
}

std::atomic<KorvelOperationPrinter> printer{printOnStandardOutput};
}  // namespace

void korvelRecordOperation(const std::wstring& text) {
  std::lock_guard guard(operationsMutex);
  operations.push_back(text);
  printer.load()(text);
}

KorvelOperationPrinter korvelSetOperationPrinter(KorvelOperationPrinter next) {
  return printer.exchange(next ? next : printOnStandardOutput);
}

std::vector<std::wstring> korvelTakeOperations() {
  std::lock_guard guard(operationsMutex);
  std::vector<std::wstring> taken;
  taken.swap(operations);
  return taken;
}
