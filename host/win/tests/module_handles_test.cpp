#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "win/module.h"

TEST(ModuleHandles, SameNameSameHandle) {
  HINSTANCE a = korvelModuleHandle(L"handles_a.arx");
  HINSTANCE b = korvelModuleHandle(L"handles_b.arx");
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(korvelModuleHandle(L"handles_a.arx"), a);
  EXPECT_EQ(std::wstring(korvelModuleName(a)), L"handles_a.arx");
  EXPECT_EQ(std::wstring(korvelModuleName(b)), L"handles_b.arx");
}

TEST(ModuleHandles, UnknownHandleHasNoName) {
  int notAModule = 0;
  EXPECT_EQ(korvelModuleName(nullptr), nullptr);
  EXPECT_EQ(korvelModuleName(reinterpret_cast<HINSTANCE>(&notAModule)), nullptr);
}

TEST(ModuleHandles, ListedInTheOrderFirstNamed) {
  HINSTANCE first = korvelModuleHandle(L"handles_first.arx");
  HINSTANCE second = korvelModuleHandle(L"handles_second.arx");
  korvelModuleHandle(L"handles_first.arx");
  const auto handles = korvelModuleHandles();
  auto at = [&](HINSTANCE h) { return std::find(handles.begin(), handles.end(), h) - handles.begin(); };
  EXPECT_LT(at(first), at(second));
  EXPECT_LT(at(second), static_cast<long>(handles.size()));
}
