
/*
 * Gathers what the install did as lines in m_log and writes them to a file in the install folder
 * at the end. The Log methods all go through logLine, which puts the prefix of the entry's kind
 * before the text. WriteUninstallLog has to come last, since later entries would miss the file.
 */
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "win/files.h"

void CSetupThread::logLine(InstallLogKind kind, const std::string& text) {
  m_log += installLogPrefix(kind);
  m_log += text;
  m_log += '\n';
}

void CSetupThread::LogFileCopy(const std::string& path) { logLine(InstallLogKind::FileCopy, path); }

void CSetupThread::LogMadeDir(const std::string& path) { logLine(InstallLogKind::MadeDir, path); }

void CSetupThread::LogRegCtrl(const std::string& path) { logLine(InstallLogKind::RegCtrl, path); }

void CSetupThread::LogCopyFailed(const std::string& path) { logLine(InstallLogKind::CopyFailed, path); }

void CSetupThread::LogKeptCopy(const std::string& path) { logLine(InstallLogKind::KeptCopy, path); }

void CSetupThread::LogRegKey(HKEY root, const std::string& key) {
  // The root is stored as one digit, with 4 for a root not named below. A key under
  // HKEY_LOCAL_MACHINE is logged as "2," and the key.
  char digit = '4';
  if (root == HKEY_CLASSES_ROOT) digit = '0';
  else if (root == HKEY_CURRENT_USER) digit = '1';
  else if (root == HKEY_LOCAL_MACHINE) digit = '2';
  else if (root == HKEY_USERS) digit = '3';
  logLine(InstallLogKind::RegKey, std::string(1, digit) + "," + key);
}

BOOL CSetupThread::WriteUninstallLog(int hidden) {
  const std::string path = AppendPath(m_destinationFolder, kInstallLogName);
  const std::wstring widePath = korvelFromGbk(path);
  // An earlier log may be hidden, and Windows refuses to create a file anew over a hidden one
  // without that attribute.
  DeleteFileW(widePath.c_str());
  // Entered before the text is built, so the log lists itself among the copied files.
  LogFileCopy(path);
  // Text mode: every line feed is written as CR LF.
  std::string text;
  text.reserve(m_log.size() + m_log.size() / 32);
  for (const char c : m_log) {
    if (c == '\n') text += '\r';
    text += c;
  }
  try {
    // Binary, because the loop above has already put in the carriage returns.
    CFile file(widePath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Close();
  } catch (CFileException* error) {
    wchar_t message[512] = {};
    error->GetErrorMessage(message, 512);
    // MFC throws its exceptions by pointer, and the catcher frees them with Delete.
    error->Delete();
    korvelMessageBox(m_pMainWnd, message, nullptr, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  if (hidden == 1) SetFileAttributesW(widePath.c_str(), FILE_ATTRIBUTE_HIDDEN);
  return TRUE;
}
