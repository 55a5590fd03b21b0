#include "rx/text_copy.h"

#include <algorithm>

ACHAR* korvelNewText(std::wstring_view text) {
  auto* copy = new ACHAR[text.size() + 1];
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = L'\0';
  return copy;
}
