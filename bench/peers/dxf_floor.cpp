// The floor of opening and saving a DXF file: every group read (its code as
// a number, its value as text) and the whole list written back, with
// nothing made of them. A process that opens and saves a drawing does at
// least this much.
//
// Usage: dxf_floor IN.dxf OUT.dxf
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Group {
  int code;
  std::string_view value;
};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dxf_floor IN.dxf OUT.dxf\n");
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  if (!in) return 1;
  std::string text;
  std::fseek(in, 0, SEEK_END);
  text.resize(static_cast<size_t>(std::ftell(in)));
  std::fseek(in, 0, SEEK_SET);
  const bool whole = std::fread(text.data(), 1, text.size(), in) == text.size();
  std::fclose(in);
  if (!whole) return 1;
  std::vector<Group> groups;
  groups.reserve(text.size() / 16);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view codeLine = trimmed(std::string_view(text).substr(at, end - at));
    at = end + 1;
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view value(text.data() + at, end - at);
    if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
    at = end + 1;
    int code = 0;
    if (std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code).ec != std::errc()) {
      std::fprintf(stderr, "dxf_floor: a group code was expected\n");
      return 1;
    }
    groups.push_back({code, value});
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) return 1;
  std::string buffer;
  for (const Group& g : groups) {
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, g.code);
    const size_t width = static_cast<size_t>(r.ptr - digits);
    if (width < 3) buffer.append(3 - width, ' ');
    buffer.append(digits, width);
    buffer += '\n';
    buffer.append(g.value);
    buffer += '\n';
    if (buffer.size() > (1u << 20)) {
      std::fwrite(buffer.data(), 1, buffer.size(), out);
      buffer.clear();
    }
  }
  std::fwrite(buffer.data(), 1, buffer.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
