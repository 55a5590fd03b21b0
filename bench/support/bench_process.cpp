#include "bench_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace korvel::bench {

namespace {

// The high-water mark of the resident memory of a process's present
// program, in kB; -1 when it cannot be read.
long ownPeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

// The program is traced for the stop at its exit (and for an exec of its
// own, which it goes on from): signals it gets are passed on, and it runs
// untraced in between.
bool runProcess(const std::vector<std::string>& args, ProcessCost& cost) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY), out = ::open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
      _exit(127);
    if (in > 1) ::close(in);
    if (out > 1) ::close(out);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  // The stop at the exec: from here on the process is the program.
  if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return false;
  const auto t0 = std::chrono::steady_clock::now();
  ptrace(PTRACE_SETOPTIONS, pid, nullptr,
         reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL));
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  cost.peakKb = -1;
  while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    const int event = status >> 16;
    if (event == PTRACE_EVENT_EXIT) cost.peakKb = ownPeakKb(pid);
    const long passOn = event == 0 ? WSTOPSIG(status) : 0;
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(passOn));
  }
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && cost.peakKb >= 0;
}

const char* runInTurns(std::vector<ProcessSide>& sides, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (size_t k = 0; k < sides.size(); ++k) {
      ProcessSide& side = sides[(k + static_cast<size_t>(round)) % sides.size()];
      ProcessCost cost;
      if (!runProcess(side.args, cost)) return side.name;
      side.seconds.push_back(cost.seconds);
      side.peakMb.push_back(cost.peakKb / 1024.0);
    }
  }
  return nullptr;
}

std::string planDrawing(const std::string& kind, long entities) {
  const std::filesystem::path script = std::filesystem::path(KORVEL_SOURCE_DIR) / ("bench/make_" + kind + "_drawing.py");
  const std::filesystem::path folder = std::filesystem::path(KORVEL_BINARY_DIR) / "bench/drawings";
  const std::filesystem::path path = folder / (kind + "-" + std::to_string(entities) + ".dxf");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (std::filesystem::exists(path) &&
      std::filesystem::last_write_time(path) > std::filesystem::last_write_time(script))
    return path.string();
  ProcessCost cost;
  if (!runProcess({KORVEL_PYTHON, script.string(), std::to_string(entities), path.string() + ".part"}, cost)) return {};
  std::filesystem::rename(path.string() + ".part", path, ec);
  return ec ? std::string() : path.string();
}

}  // namespace korvel::bench
