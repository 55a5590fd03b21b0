// korvel_catalogue OUT.db SQL...: builds a catalogue file from SQL texts run
// one after the other (a schema, then the rows), through the host's
// catalogue builder; the file appears whole or not at all.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ado/createcatalogue.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: korvel_catalogue OUT.db SQL...\n", stderr);
    return 2;
  }
  const std::string out = argv[1];
  std::ostringstream script;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "korvel_catalogue: cannot read %s\n", argv[i]);
      return 1;
    }
    script << in.rdbuf() << '\n';
  }
  const std::string joined = out + ".sql";
  std::ofstream(joined, std::ios::binary) << script.str();
  const std::string reason = korvelCreateCatalogue(joined, out);
  std::remove(joined.c_str());
  if (!reason.empty()) {
    std::fprintf(stderr, "korvel_catalogue: %s\n", reason.c_str());
    return 1;
  }
  return 0;
}
