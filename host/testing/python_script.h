#pragma once
// Runs a Python script with Debian's python3 (KORVEL_PYTHON, which has the
// outside readers ezdxf, openpyxl and python-docx) and returns what it
// printed, errors included, so that tests see our files as others read them;
// and what ezdxf reads from a DXF text.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

inline std::string runPythonScript(const std::string& source, const std::vector<std::string>& arguments) {
  TempFolder folder("korvel-script");
  const std::string script = folder.file("script.py");
  std::ofstream(script) << source;
  std::string command = std::string(KORVEL_PYTHON) + " '" + script + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

// What ezdxf reads from a DXF text: the script gets the document as `doc`
// and its model space as `msp`.
inline std::string ezdxfReads(const std::string& dxf, const std::string& script) {
  TempFolder folder("korvel-ezdxf");
  const std::string path = folder.file("read.dxf");
  std::ofstream(path) << dxf;
  return runPythonScript("import sys, ezdxf\ndoc = ezdxf.readfile(sys.argv[1])\nmsp = doc.modelspace()\n" + script,
                         {path});
}
