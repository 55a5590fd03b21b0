/*
 * Checks the registry helpers from both sides: values written by a helper are read back raw
 * through the Win32 calls, and raw values are read through a helper. The helpers take and give GBK
 * bytes, while the registry holds wide text. Output texts often start as "stale", so that a
 * failing read which leaves them unchanged is noticed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"
#include "win/regkeyguard.h"

namespace {

const std::string kProductKey = "SOFTWARE\\Brenmoor\\KORVEL\\V6";

class RegHelpersTest : public testing::Test {
protected:
  void SetUp() override { korvelSetRegistryPath(folder.file("registry")); }

  // Opening, unlike RegCreateKeyW, does not create the key, so the check cannot bring about what
  // it looks for.
  static bool keyExists(HKEY root, const std::wstring& key) {
    RegKeyGuard k;
    return RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, k.put()) == ERROR_SUCCESS;
  }

  // Goes round the helpers to store values they would refuse to write, such as a text of 2048
  // characters.
  static void setRaw(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type,
                     const std::vector<BYTE>& data) {
    RegKeyGuard k;
    ASSERT_EQ(RegCreateKeyW(root, key.c_str(), k.put()), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(k.get(), name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
  }

  // Asks for the size first and for the data in a second call. An empty result means that the key
  // or the value is missing.
  static std::vector<BYTE> rawValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD& type) {
    RegKeyGuard k;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, k.put()) != ERROR_SUCCESS) return {};
    DWORD size = 0;
    if (RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    std::vector<BYTE> data(size);
    RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, data.data(), &size);
    return data;
  }

  TempFolder folder;
};

TEST_F(RegHelpersTest, StringsRoundTripUnderTheirOwnHiveInGbk) {
  const std::string path = korvelToGbk(L"D:\\景观\\KORVEL V6\\");
  ASSERT_TRUE(RegWriteMachineString(kProductKey, "installPath", path));
  ASSERT_TRUE(RegWriteUserString(kProductKey, "installPath", "C:\\user\\"));

  std::string text = "stale";
  // Key and value names are matched without regard to case. The user's value of the same name,
  // written just before, must not show through here.
  ASSERT_TRUE(RegReadMachineString("software\\brenmoor\\korvel\\v6", "INSTALLPATH", text));
  EXPECT_EQ(text, path);
  ASSERT_TRUE(RegReadUserString(kProductKey, "installPath", text));
  EXPECT_EQ(text, "C:\\user\\");

  // Stored as wide text that the rest of the system reads as it is.
  DWORD type = REG_NONE;
  const std::vector<BYTE> data = rawValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brenmoor\\KORVEL\\V6", L"installPath", type);
  EXPECT_EQ(type, REG_SZ);
  const std::wstring expected = L"D:\\景观\\KORVEL V6\\";
  // The stored size includes the terminating zero, one more wide character than the text has.
  ASSERT_EQ(data.size(), (expected.size() + 1) * sizeof(wchar_t));
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(data.data())), expected);
}

TEST_F(RegHelpersTest, ReadingAMissingKeyFailsAndCreatesNoKey) {
  std::string text = "stale";
  EXPECT_FALSE(RegReadUserString("Software\\Autodesk\\AutoCAD\\R17.1", "CurVer", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, L"Software\\Autodesk\\AutoCAD\\R17.1"));
  EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, L"Software\\Autodesk"));
  EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, L"Software\\Autodesk\\AutoCAD\\R17.1"));

  // A present key without the value fails the same way.
  ASSERT_TRUE(RegWriteMachineString(kProductKey, "Ver", "6.00"));
  EXPECT_FALSE(RegReadMachineString(kProductKey, "installPath", text));
  EXPECT_EQ(text, "");
}

// The buffer holds 2048 bytes with the terminating zero, so 2047 characters fit and 2048 do not. A
// text that is too long gives a failure and an empty result, not a shortened text.
TEST_F(RegHelpersTest, ReadsAValueOnlyWhenItFitsTheBuffer) {
  struct Case {
    std::size_t length;  // bytes before the terminating zero
    bool read;
  };
  for (const Case c : {Case{2047, true}, Case{2048, false}, Case{5000, false}}) {
    const std::wstring value(c.length, L'a');
    std::vector<BYTE> data((value.size() + 1) * sizeof(wchar_t));
    std::memcpy(data.data(), value.c_str(), data.size());
    setRaw(HKEY_CURRENT_USER, L"Software\\X", L"ACAD", REG_SZ, data);
    std::string text = "stale";
    EXPECT_EQ(RegReadUserString("Software\\X", "ACAD", text), c.read ? TRUE : FALSE) << c.length;
    EXPECT_EQ(text, c.read ? std::string(c.length, 'a') : std::string()) << c.length;
  }
  // The limit counts GBK bytes: 1024 two-byte characters need 2049 bytes.
  ASSERT_TRUE(RegWriteUserString("Software\\X", "ACAD", korvelToGbk(std::wstring(1023, L'景'))));
  std::string text;
  // 1023 characters take 2046 bytes and the zero one more, 2047 in all, which fits.
  EXPECT_TRUE(RegReadUserString("Software\\X", "ACAD", text));
  EXPECT_EQ(text, korvelToGbk(std::wstring(1023, L'景')));
}

TEST_F(RegHelpersTest, WritesRefuseTextsLongerThanTheBuffer) {
  EXPECT_TRUE(RegWriteUserString("Software\\X", "v", std::string(2047, 'b')));
  EXPECT_FALSE(RegWriteUserString("Software\\X", "w", std::string(2048, 'b')));
  EXPECT_FALSE(RegWriteMachineString("Software\\X", "w", std::string(4096, 'b')));
  std::string text = "stale";
  // A refused write stores nothing in either hive, not even a shortened text.
  EXPECT_FALSE(RegReadUserString("Software\\X", "w", text));
  EXPECT_FALSE(RegReadMachineString("Software\\X", "w", text));
}

// The low byte is stored first, so 0x00004241 becomes 41 42 00 00 and reads as "AB", ending at the
// first zero byte. 0 reads as an empty text but still succeeds, so callers must tell failure by
// the result and not by the text. 0x44434241 has no zero byte and still ends after its four
// characters.
TEST_F(RegHelpersTest, NumbersAreWrittenAsDwordsAndReadAsTheirBytes) {
  ASSERT_TRUE(RegWriteUserDword("Software\\X", "ShowScreenMenu", 0x00004241u));
  DWORD type = REG_NONE;
  const std::vector<BYTE> data = rawValue(HKEY_CURRENT_USER, L"Software\\X", L"ShowScreenMenu", type);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(data, (std::vector<BYTE>{0x41, 0x42, 0x00, 0x00}));

  struct Case {
    DWORD number;
    std::string text;
  };
  for (const Case& c : {Case{0x00004241u, "AB"}, Case{0u, ""}, Case{0x44434241u, "ABCD"}}) {
    ASSERT_TRUE(RegWriteUserDword("Software\\X", "n", c.number));
    std::string text = "stale";
    EXPECT_TRUE(RegReadUserString("Software\\X", "n", text));
    EXPECT_EQ(text, c.text) << c.number;
  }
}

}  // namespace
