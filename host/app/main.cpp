#include <cstdio>

int main() {
  std::puts("korvelcad");
  return 0;
}
