#pragma once
// A small installation medium and a machine to install it on, in a temporary
// folder: the medium's root files and folders, the registry of machine A
// (AutoCAD 2010 only) with the user's shell folders, and the install page's
// stand-in, a window that records what the worker tells it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../common/tests/registry_machines.h"
#include "reg_helpers.h"
#include "rx/text_codec.h"
#include "setup_thread.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "worker_join.h"

namespace fs = std::filesystem;

// Records the worker's messages, with the destination path each one carries.
class RecordingPage : public CWnd {
 public:
  RecordingPage() {
    Create(L"", L"page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
    for (UINT message : {WM_SETUP_PROGRESS, WM_SETUP_FINISHING, WM_SETUP_DONE, WM_SETUP_FAILED, WM_SETUP_COPY_FAILED,
                         WM_SETUP_KEPT_COPY})
      MapMessage(message, &RecordingPage::record);
  }
  struct Event {
    UINT message;
    std::string path;
  };
  std::vector<Event> events;
  // Called after each progress message, on the page's thread.
  std::function<void(const std::string&)> onProgress;

  int count(UINT message) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.message == message; }));
  }

 private:
  LRESULT record(WPARAM, LPARAM lParam) {
    const MSG* current = GetCurrentMessage();
    const char* path = reinterpret_cast<const char*>(lParam);
    events.push_back({current->message, path ? path : ""});
    if (current->message == WM_SETUP_PROGRESS && onProgress) onProgress(events.back().path);
    return 1;
  }
};

class MediumTest : public testing::Test {
 protected:
  void SetUp() override {
    korvelSetRegistryPath(folder.file("registry"));
    previousInput = korvelSetInputSource(&input);
    machines::machineA();
    const std::string shell = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    RegWriteUserString(shell, "Desktop", folder.file("Desktop"));
    RegWriteUserString(shell, "Programs", folder.file("Programs"));
    fs::create_directories(folder.path() / "Desktop");
    for (const char* file : {"setup.exe", "SETUP-64.EXE", "KORVEL-64.exe", "readme.txt", "KORVELV6.0.ico",
                             "Support/a.txt", "Support/2010/Menu/acad", "Database/平面.db", "模板/t.docx",
                             "线型库/x.lin", "示例/s.dxf", "填充图案/p.pat", "应用图库/y.dxf", "图库/b.dxf",
                             "图库/乔木/TREE01.sld", "DEMO/d.dxf"})
      folder.write(std::string("medium/") + file, file);
    for (const char* empty : {"Controls", "导出文件", "图框"}) fs::create_directories(folder.path() / "medium" / empty);
    fs::copy_file(KORVEL_BINARY_DIR "/testcontrols/RegOk.ocx", folder.path() / "medium" / "Controls" / "RegOk.ocx");
    worker.m_sourceFolder = folder.file("medium") + "/";
    worker.m_destinationFolder = folder.file("inst") + "/";
    worker.m_pMainWnd = &page;
  }
  void TearDown() override { korvelSetInputSource(previousInput); }

  // Runs the worker to its end, delivering its messages to the page.
  void install(int type) {
    worker.m_nInstallType = type;
    ASSERT_TRUE(worker.CreateThread());
    JoinWhilePumping(worker);
    korvelPumpMessages();
  }

  std::string dest(const std::string& relative) const { return worker.m_destinationFolder + korvelToGbk(korvelFromUtf8(relative)); }
  fs::path installed(const std::string& relative) const { return folder.path() / "inst" / relative; }
  // The log file as the uninstaller reads it: CR LF made line feeds.
  std::string logFile() const {
    std::string text = readText(installed("Uninstall.log").string());
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
    return lines;
  }

  TempFolder folder{"korvel-setup"};
  KorvelQueuedInput input;
  KorvelInputSource* previousInput = nullptr;
  KorvelCapturedOutput output;
  KorvelOutputScope outputScope{output};
  RecordingPage page;
  CSetupThread worker;
};
