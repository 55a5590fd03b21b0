#pragma once
// Where the exporters save what the desktop system left open in Word or Excel: the product's install folder, as
// GetInstallPath gives it to every module.
#include <filesystem>
#include <optional>
#include <string_view>

namespace pellmark {

// The folder GetInstallPath gives (korvelcad's --install, else HKLM "SOFTWARE\Brenmoor\KORVEL\V6" value
// "installPath"); nothing when it is empty.
std::optional<std::filesystem::path> installFolder();

// A path as the modules build it ("C:\\...\\模板\\x.dot" style separators) in the host's form.
std::filesystem::path hostPath(std::wstring_view modulePath);

}  // namespace pellmark
