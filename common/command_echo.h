#pragma once
// Keeps CMDECHO, sets it to 0 and sets it back when it goes: the commands a module sends run without echo.
class CmdEchoOff {
 public:
  CmdEchoOff();
  ~CmdEchoOff();
  CmdEchoOff(const CmdEchoOff&) = delete;
  CmdEchoOff& operator=(const CmdEchoOff&) = delete;

 private:
  int saved_ = 1;
};
