#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "testing/atomic_leftovers.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"
#include "win/regkeyguard.h"

namespace {

constexpr const wchar_t* kProductKey = L"SOFTWARE\\Brenmoor\\KORVEL\\V6";

class RegistryTest : public testing::Test {
protected:
  void SetUp() override { korvelSetRegistryPath(file()); }
  // Makes the registry read its file afresh, as another process would.
  void reopen() { korvelSetRegistryPath(file()); }
  std::string file() const { return folder.file("registry"); }

  static std::vector<BYTE> bytesOf(const std::wstring& text) {
    std::vector<BYTE> bytes((text.size() + 1) * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.c_str(), bytes.size());
    return bytes;
  }

  static void setValue(HKEY root, const wchar_t* key, const wchar_t* name, DWORD type, const std::vector<BYTE>& data) {
    RegKeyGuard k;
    ASSERT_EQ(RegCreateKeyW(root, key, k.put()), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(k.get(), name, 0, type, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
  }

  static LONG queryValue(HKEY root, const wchar_t* key, const wchar_t* name, DWORD& type, std::vector<BYTE>& data) {
    RegKeyGuard k;
    if (const LONG status = RegOpenKeyExW(root, key, 0, KEY_READ, k.put()); status != ERROR_SUCCESS) return status;
    DWORD size = 0;
    if (const LONG status = RegQueryValueExW(k.get(), name, nullptr, &type, nullptr, &size); status != ERROR_SUCCESS)
      return status;
    data.resize(size);
    return RegQueryValueExW(k.get(), name, nullptr, &type, data.data(), &size);
  }

  TempFolder folder;
};

TEST_F(RegistryTest, KeysMatchWithoutRegardToCaseAndKeepTheirCase) {
  setValue(HKEY_LOCAL_MACHINE, kProductKey, L"installPath", REG_SZ, bytesOf(L"/opt/korvel/"));
  DWORD type = 0;
  std::vector<BYTE> data;
  ASSERT_EQ(queryValue(HKEY_LOCAL_MACHINE, L"software\\BRENMOOR\\korvel\\v6", L"INSTALLPATH", type, data), ERROR_SUCCESS);
  EXPECT_EQ(data, bytesOf(L"/opt/korvel/"));
  EXPECT_EQ(queryValue(HKEY_CURRENT_USER, kProductKey, L"installPath", type, data), ERROR_FILE_NOT_FOUND);

  RegKeyGuard software;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_READ, software.put()), ERROR_SUCCESS);
  wchar_t name[64];
  DWORD chars = 64;
  ASSERT_EQ(RegEnumKeyExW(software.get(), 0, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"Brenmoor");
  EXPECT_EQ(chars, 8u);
  chars = 64;
  EXPECT_EQ(RegEnumKeyExW(software.get(), 1, name, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryTest, CreatingAKeyToReadItLeavesTheKeyInTheFile) {
  RegKeyGuard k;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                            k.put(), &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  DWORD size = 8192;
  std::vector<BYTE> buffer(size);
  EXPECT_EQ(RegQueryValueExW(k.get(), L"installPath", nullptr, nullptr, buffer.data(), &size), ERROR_FILE_NOT_FOUND);
  reopen();
  RegKeyGuard again;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, again.put()), ERROR_SUCCESS);
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\brenmoor", 0, nullptr, 0, KEY_WRITE, nullptr, k.put(),
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
}

TEST_F(RegistryTest, ValuesOfEachTypeSurviveTheFile) {
  const DWORD dword = 28;
  const ULONGLONG qword = 0x0123456789abcdefull;
  std::vector<BYTE> multi;
  for (const wchar_t* s : {L"第一", L"two \"quoted\"", L""}) {
    const auto b = bytesOf(s);
    multi.insert(multi.end(), b.begin(), b.end());
  }
  const std::wstring unterminated = L"no terminator";
  struct Case {
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> data;
  } cases[] = {
      {L"ContourLayer", REG_SZ, bytesOf(L"等高线 \\ \"q\" \n\t end")},
      {L"", REG_SZ, bytesOf(L"default value")},
      {L"Path", REG_EXPAND_SZ, bytesOf(L"%HOME%\\korvel")},
      {L"Profiles", REG_MULTI_SZ, multi},
      {L"NoStartUpDialog", REG_DWORD, std::vector<BYTE>(reinterpret_cast<const BYTE*>(&dword), reinterpret_cast<const BYTE*>(&dword) + 4)},
      {L"Big", REG_QWORD, std::vector<BYTE>(reinterpret_cast<const BYTE*>(&qword), reinterpret_cast<const BYTE*>(&qword) + 8)},
      {L"Blob", REG_BINARY, {0x00, 0xff, 0x10, 0x00}},
      {L"Empty", REG_BINARY, {}},
      {L"Odd", REG_SZ, std::vector<BYTE>(reinterpret_cast<const BYTE*>(unterminated.data()),
                                         reinterpret_cast<const BYTE*>(unterminated.data()) + unterminated.size() * sizeof(wchar_t))},
      {L"名称 with ]\"[ and \\", REG_DWORD, {1, 2, 3}},
  };
  for (const Case& c : cases) setValue(HKEY_CURRENT_USER, L"Software\\Test", c.name, c.type, c.data);
  reopen();
  for (const Case& c : cases) {
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_EQ(queryValue(HKEY_CURRENT_USER, L"Software\\Test", c.name, type, data), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(data, c.data) << c.name;
  }
}

TEST_F(RegistryTest, QueryFollowsTheBufferSizeRules) {
  const auto text = bytesOf(L"28");
  setValue(HKEY_LOCAL_MACHINE, kProductKey, L"ContourColor", REG_SZ, text);
  RegKeyGuard k;
  ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, kProductKey, k.put()), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExW(k.get(), L"ContourColor", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, text.size());
  EXPECT_EQ(type, REG_SZ);

  std::vector<BYTE> small(4, 0xAA);
  size = 4;
  EXPECT_EQ(RegQueryValueExW(k.get(), L"ContourColor", nullptr, nullptr, small.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, text.size());

  wchar_t buffer[4096];
  size = sizeof buffer;
  ASSERT_EQ(RegQueryValueExW(k.get(), L"ContourColor", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buffer, L"28");
  EXPECT_EQ(size, text.size());

  EXPECT_EQ(RegQueryValueExW(k.get(), L"ContourColor", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), nullptr),
            ERROR_INVALID_PARAMETER);
  size = sizeof buffer;
  EXPECT_EQ(RegQueryValueExW(k.get(), L"Missing", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, EnumeratesValuesInCreationOrder) {
  const DWORD one = 1;
  setValue(HKEY_CURRENT_USER, L"Software\\Enum", L"b", REG_SZ, bytesOf(L"x"));
  setValue(HKEY_CURRENT_USER, L"Software\\Enum", L"a", REG_DWORD, std::vector<BYTE>(reinterpret_cast<const BYTE*>(&one), reinterpret_cast<const BYTE*>(&one) + 4));
  RegKeyGuard k;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Enum", 0, KEY_READ, k.put()), ERROR_SUCCESS);
  wchar_t name[8];
  DWORD chars = 8, type = 0;
  ASSERT_EQ(RegEnumValueW(k.get(), 0, name, &chars, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"b");
  chars = 1;
  EXPECT_EQ(RegEnumValueW(k.get(), 1, name, &chars, nullptr, &type, nullptr, nullptr), ERROR_MORE_DATA);
  chars = 8;
  ASSERT_EQ(RegEnumValueW(k.get(), 1, name, &chars, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"a");
  EXPECT_EQ(type, REG_DWORD);
  chars = 8;
  EXPECT_EQ(RegEnumValueW(k.get(), 2, name, &chars, nullptr, &type, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryTest, DeletesOnlyKeysWithoutSubKeys) {
  setValue(HKEY_CURRENT_USER, L"Software\\A\\B", L"v", REG_SZ, bytesOf(L"1"));
  RegKeyGuard b;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\A\\B", 0, KEY_ALL_ACCESS, b.put()), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\A"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "software\\a\\b"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\A\\B"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegSetValueExW(b.get(), L"v", 0, REG_BINARY, nullptr, 0), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\A"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, nullptr), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, DeletesValues) {
  setValue(HKEY_CURRENT_USER, L"Software\\V", L"gone", REG_SZ, bytesOf(L"1"));
  RegKeyGuard k;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\V", 0, KEY_ALL_ACCESS, k.put()), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(k.get(), L"GONE"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(k.get(), L"gone"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, HandleRightsAndValidityAreChecked) {
  setValue(HKEY_CURRENT_USER, L"Software\\R", L"v", REG_SZ, bytesOf(L"1"));
  RegKeyGuard readOnly;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\R", 0, KEY_READ, readOnly.put()), ERROR_SUCCESS);
  const auto data = bytesOf(L"2");
  EXPECT_EQ(RegSetValueExW(readOnly.get(), L"v", 0, REG_SZ, data.data(), static_cast<DWORD>(data.size())), ERROR_ACCESS_DENIED);
  HKEY bogus = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x12345678));
  EXPECT_EQ(RegSetValueExW(bogus, L"v", 0, REG_SZ, data.data(), static_cast<DWORD>(data.size())), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(bogus), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, AnInterruptedWriteLeavesTheFileWhole) {
  setValue(HKEY_LOCAL_MACHINE, kProductKey, L"installPath", REG_SZ, bytesOf(L"/opt/korvel/"));
  const std::string before = readText(file());
  // A write that stopped before its rename leaves only the temporary file.
  writeText(folder.file(".korvel-save-Qx7Lm2Va"), "KORVEL-REGISTRY 1\nkey \"HKEY_LOCAL_MACH");
  reopen();
  DWORD type = 0;
  std::vector<BYTE> data;
  ASSERT_EQ(queryValue(HKEY_LOCAL_MACHINE, kProductKey, L"installPath", type, data), ERROR_SUCCESS);
  EXPECT_EQ(data, bytesOf(L"/opt/korvel/"));
  EXPECT_EQ(readText(file()), before);
  setValue(HKEY_LOCAL_MACHINE, kProductKey, L"Ver", REG_SZ, bytesOf(L"6.00"));
  EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

TEST_F(RegistryTest, ADamagedFileIsKeptAsideAndTheRegistryStartsEmpty) {
  const std::string damaged = "KORVEL-REGISTRY 1\nkey \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\"\nvalue \"x\" dword 12z\n";
  writeText(file(), damaged);
  reopen();
  testing::internal::CaptureStderr();
  DWORD type = 0;
  std::vector<BYTE> data;
  EXPECT_EQ(queryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE", L"x", type, data), ERROR_FILE_NOT_FOUND);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  EXPECT_NE(message.find(file() + ".bad"), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
  EXPECT_EQ(readText(file() + ".bad"), damaged);

  setValue(HKEY_LOCAL_MACHINE, L"SOFTWARE", L"y", REG_SZ, bytesOf(L"new"));
  EXPECT_EQ(readText(file() + ".bad"), damaged);
  reopen();
  EXPECT_EQ(queryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE", L"y", type, data), ERROR_SUCCESS);
}

// A folder where the registry file should be (a path typed one level short) is neither set aside nor replaced:
// it reads as an empty registry, changes are refused, and nothing is made beside it.
TEST_F(RegistryTest, AFolderAtTheRegistryPathIsLeftAlone) {
  EXPECT_EQ(korvelRegistryPathRefusal(), "");
  std::filesystem::create_directory(file());
  writeText(file() + "/registry", "KORVEL-REGISTRY 1\n");
  reopen();
  EXPECT_EQ(korvelRegistryPathRefusal(), "the registry " + file() + " is a folder, not a file");
  testing::internal::CaptureStderr();
  DWORD type = 0;
  std::vector<BYTE> data;
  EXPECT_EQ(queryValue(HKEY_LOCAL_MACHINE, kProductKey, L"installPath", type, data), ERROR_FILE_NOT_FOUND);
  RegKeyGuard key;
  EXPECT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, kProductKey, key.put()), ERROR_ACCESS_DENIED);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find(file() + " is a folder"), std::string::npos) << message;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().string());
  EXPECT_EQ(names, std::vector<std::string>{file()});
  EXPECT_EQ(readText(file() + "/registry"), "KORVEL-REGISTRY 1\n");
}

TEST_F(RegistryTest, DamagedInputsAreRejectedWhole) {
  const char* inputs[] = {
      "",
      "not a registry\n",
      "KORVEL-REGISTRY 1\nvalue \"a\" sz \"b\"\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_NOWHERE\"\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\" \"a\\\\b\"\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\"\nvalue \"a\" sz \"unclosed\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\"\nvalue \"a\" sz \"bad \\q escape\"\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\"\nvalue \"a\" binary abc\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\"\nvalue \"a\" dword 99999999999\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\"\nvalue \"a\" multi_sz \"x\" \"\"\n",
      "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\"\nvalue \"a\" sz \"\xff\xfe\"\n",
      "KORVEL-REGISTRY 1\nsomething else\n",
  };
  for (const char* input : inputs) {
    writeText(file(), input);
    reopen();
    testing::internal::CaptureStderr();
    RegKeyGuard k;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"a", 0, KEY_READ, k.put()), ERROR_FILE_NOT_FOUND) << input;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos) << input;
    EXPECT_TRUE(std::filesystem::exists(file() + ".bad")) << input;
    std::filesystem::remove(file() + ".bad");
  }
}

TEST_F(RegistryTest, ProcessesWritingAtOnceLoseNoChange) {
  constexpr int kProcesses = 4, kValues = 15;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      korvelSetRegistryPath(file());
      bool ok = true;
      for (int v = 0; v < kValues; ++v) {
        const std::wstring name = L"p" + std::to_wstring(p) + L"v" + std::to_wstring(v);
        const std::vector<BYTE> data = bytesOf(name);
        HKEY k = nullptr;
        ok = ok && RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Shared", &k) == ERROR_SUCCESS &&
             RegSetValueExW(k, name.c_str(), 0, REG_SZ, data.data(), static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
        RegCloseKey(k);
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int p = 0; p < kProcesses; ++p) {
    for (int v = 0; v < kValues; ++v) {
      const std::wstring name = L"p" + std::to_wstring(p) + L"v" + std::to_wstring(v);
      DWORD type = 0;
      std::vector<BYTE> data;
      ASSERT_EQ(queryValue(HKEY_CURRENT_USER, L"Software\\Shared", name.c_str(), type, data), ERROR_SUCCESS) << korvelToUtf8(name);
      EXPECT_EQ(data, bytesOf(name));
    }
  }
}

TEST_F(RegistryTest, SeesChangesMadeByAnotherProcess) {
  setValue(HKEY_CURRENT_USER, L"Software\\Shared", L"v", REG_SZ, bytesOf(L"mine"));
  writeText(file(), "KORVEL-REGISTRY 1\nkey \"HKEY_CURRENT_USER\" \"Software\" \"Shared\"\nvalue \"v\" sz \"theirs, longer\"\n");
  DWORD type = 0;
  std::vector<BYTE> data;
  ASSERT_EQ(queryValue(HKEY_CURRENT_USER, L"Software\\Shared", L"v", type, data), ERROR_SUCCESS);
  EXPECT_EQ(data, bytesOf(L"theirs, longer"));
}

}  // namespace
