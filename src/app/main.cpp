#include <cstdio>

int main() {
  std::puts("turboramp");
  return 0;
}
