#pragma once
// An install folder of its own for each test, recorded in a registry file of its own as the product's installPath.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "office/tests/office_dump.h"
#include "ui/array.h"
#include "rx/text_codec.h"
#include "win/registry.h"
#include "win/regkeyguard.h"

class PellmarkTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = korvel::office::test_support::freshFolder("pellmark-" + name);
    install_ = root_ / "安装";
    std::filesystem::create_directories(install_);
    korvelSetRegistryPath((root_ / "registry").string());
    // Recorded as the installer writes it: backslashes and a trailing one.
    std::wstring value = korvelFromUtf8(install_.string()) + L"\\";
    for (wchar_t& ch : value)
      if (ch == L'/') ch = L'\\';
    setInstallPath(value);
  }

  static void setInstallPath(const std::wstring& value) {
    RegKeyGuard key;
    ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brenmoor\\KORVEL\\V6", key.put()), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key.get(), L"installPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }

  // A path as the modules build it: the install folder followed by a relative part with backslashes.
  std::wstring modulePath(const std::wstring& relative) const {
    return korvelFromUtf8(install_.string()) + L"\\" + relative;
  }

  std::filesystem::path exportFolder() const { return install_ / "导出文件"; }

  static CStringArray strings(const std::vector<const wchar_t*>& texts) {
    CStringArray out;
    for (const wchar_t* text : texts) out.Add(text);
    return out;
  }

  std::filesystem::path root_;
  std::filesystem::path install_;
};
