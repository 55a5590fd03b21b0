// libdime opening and saving a DXF file, as a C++ peer of korvelcad in the
// side-by-side timing (Debian's libdime-dev).
//
// Usage: dxf_dime IN.dxf OUT.dxf
#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/Output.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dxf_dime IN.dxf OUT.dxf\n");
    return 2;
  }
  dimeInput in;
  if (!in.setFile(argv[1])) return 1;
  dimeModel model;
  if (!model.read(&in)) {
    std::fprintf(stderr, "dxf_dime: cannot read %s\n", argv[1]);
    return 1;
  }
  dimeOutput out;
  if (!out.setFilename(argv[2])) return 1;
  return model.write(&out) ? 0 : 1;
}
