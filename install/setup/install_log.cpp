#include "setup_thread.h"

void CSetupThread::logLine(const char* prefix, const std::string& text) {
  m_log += prefix;
  m_log += text;
  m_log += '\n';
}

void CSetupThread::LogFileCopy(const std::string& path) { logLine("File Copy: ", path); }

void CSetupThread::LogMadeDir(const std::string& path) { logLine("Made Dir: ", path); }

void CSetupThread::LogRegCtrl(const std::string& path) { logLine("Reg Ctrl: ", path); }

void CSetupThread::LogRegKey(HKEY root, const std::string& key) {
  char digit = '4';
  if (root == HKEY_CLASSES_ROOT) digit = '0';
  else if (root == HKEY_CURRENT_USER) digit = '1';
  else if (root == HKEY_LOCAL_MACHINE) digit = '2';
  else if (root == HKEY_USERS) digit = '3';
  logLine("RegDB Key: ", std::string(1, digit) + "," + key);
}
