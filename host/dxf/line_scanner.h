#pragma once
// The lines of a text, one after another. A DXF file is mostly lines of a
// few characters, so looking for each newline with a call of its own costs
// more than the line: the newlines of 64 bytes at a time are found at once,
// as a mask of their places, and each line then takes a few instructions.
// Nothing before the text or past its end is read.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvel::dxf {

class LineScanner {
 public:
  LineScanner(const char* begin, const char* end)
      : text_(begin), size_(static_cast<size_t>(end - begin)), mask_(maskAt(0)) {}

  // The next line without its newline ('\r' before it stays); false at the end.
  bool next(std::string_view& line) {
    if (at_ >= size_) return false;
    while (mask_ == 0) {
      block_ += kBlock;
      if (block_ >= size_) {
        line = std::string_view(text_ + at_, size_ - at_);
        at_ = size_;
        return true;
      }
      mask_ = maskAt(block_);
    }
    const size_t newline = block_ + static_cast<size_t>(std::countr_zero(mask_));
    mask_ &= mask_ - 1;
    line = std::string_view(text_ + at_, newline - at_);
    at_ = newline + 1;
    return true;
  }

  // Where the next line starts.
  const char* position() const { return text_ + at_; }
  bool atEnd() const { return at_ >= size_; }

 private:
  static constexpr size_t kBlock = 64;

  // Bit k set where the text's byte at `from` + k is a newline, for the
  // block's bytes before the end.
  std::uint64_t maskAt(size_t from) const {
    const char* block = text_ + from;
    const size_t count = std::min(kBlock, size_ - from);
#if defined(__SSE2__)
    if (count == kBlock) {
      const __m128i newline = _mm_set1_epi8('\n');
      std::uint64_t mask = 0;
      for (size_t k = 0; k < kBlock; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + k));
        const auto found = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
        mask |= static_cast<std::uint64_t>(found) << k;
      }
      return mask;
    }
#endif
    std::uint64_t mask = 0;
    for (size_t k = 0; k < count; ++k)
      if (block[k] == '\n') mask |= std::uint64_t{1} << k;
    return mask;
  }

  const char* text_;
  size_t size_;
  size_t at_ = 0;           // where the next line starts
  size_t block_ = 0;        // the block of 64 bytes whose newlines the mask holds
  std::uint64_t mask_ = 0;  // the newlines of that block not yet passed
};

}  // namespace korvel::dxf
