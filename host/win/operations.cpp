#include "win/operations.h"

#include <cstdio>
#include <mutex>

#include "rx/text_codec.h"

namespace {
std::mutex operationsMutex;
std::vector<std::wstring> operations;
}  // namespace

void korvelRecordOperation(const std::wstring& text) {
  std::lock_guard guard(operationsMutex);
  operations.push_back(text);
  std::printf("%s\n", korvelToUtf8(text).c_str());
  std::fflush(stdout);
}

std::vector<std::wstring> korvelTakeOperations() {
  std::lock_guard guard(operationsMutex);
  std::vector<std::wstring> taken;
  taken.swap(operations);
  return taken;
}
