#pragma once
// A registry file of its own for each test, with helpers that write and inspect it directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/temp_folder.h"
#include "win/registry.h"
#include "win/regkeyguard.h"

class RegistryFixture : public testing::Test {
 protected:
  void SetUp() override { korvelSetRegistryPath(folder_.file("registry")); }

  static void storeBytes(HKEY hive, const wchar_t* key, const wchar_t* name, DWORD type, const std::vector<BYTE>& data) {
    RegKeyGuard k;
    ASSERT_EQ(RegCreateKeyW(hive, key, k.put()), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(k.get(), name, 0, type, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
  }
  static void storeText(HKEY hive, const wchar_t* key, const wchar_t* name, const std::wstring& text) {
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    storeBytes(hive, key, name, REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t)));
  }
  static bool keyExists(HKEY hive, const wchar_t* key) {
    RegKeyGuard k;
    return RegOpenKeyExW(hive, key, 0, KEY_READ, k.put()) == ERROR_SUCCESS;
  }

  TempFolder folder_;
};
