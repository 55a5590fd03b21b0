#pragma once
// The lines of a text, one after another. A line ends at a line feed, with
// any carriage returns before it (CR LF, and CR CR LF as a text-mode copy of
// CR LF gives it), or at a carriage return alone (as older Macintosh programs
// end lines). A DXF file is mostly lines of a few characters, so looking for
// each line end with a call of its own costs more than the line: the line
// ends of 64 bytes at a time are found at once, as a mask of their places,
// and each line then takes a few instructions. Nothing before the text or
// past its end is read.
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

  // The next line without its line end; false at the end. Inlined where
  // lines are read: a call for each line would cost as much as the line.
  [[gnu::always_inline]] bool next(std::string_view& line) {
    if (at_ >= size_) return false;
    if (mask_ == 0 && !nextLineEnd()) {
      line = std::string_view(text_ + at_, size_ - at_);
      at_ = size_;
      return true;
    }
    const size_t end = block_ + static_cast<size_t>(std::countr_zero(mask_));
    mask_ &= mask_ - 1;
    // Returns at the end of a line are those before its line feed: a line
    // that a return alone ends has none (each would have ended a line).
    size_t last = end;
    while (last > at_ && text_[last - 1] == '\r') --last;
    line = std::string_view(text_ + at_, last - at_);
    at_ = end + 1;
    return true;
  }

  // Where the next line starts.
  const char* position() const { return text_ + at_; }
  bool atEnd() const { return at_ >= size_; }

 private:
  static constexpr size_t kBlock = 64;

  // Moves on to the next block that holds a line end; false when the text
  // ends first. Most lines are found without it.
  bool nextLineEnd() {
    while (mask_ == 0) {
      block_ += kBlock;
      if (block_ >= size_) return false;
      mask_ = maskAt(block_);
    }
    return true;
  }

  // Bit k set where a line ends at the text's byte `from` + k, for the
  // block's bytes before the end: a line feed, or a carriage return that
  // does not begin or continue a run of them closed by a line feed (the
  // line then ends at the line feed).
  std::uint64_t maskAt(size_t from) {
    const char* block = text_ + from;
    const size_t count = std::min(kBlock, size_ - from);
    std::uint64_t feeds = 0, returns = 0;
#if defined(__SSE2__)
    if (count == kBlock) {
      const __m128i feed = _mm_set1_epi8('\n'), ret = _mm_set1_epi8('\r');
      const auto places = [](__m128i bytes, __m128i of) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, of))));
      };
      for (size_t k = 0; k < kBlock; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + k));
        feeds |= places(bytes, feed) << k;
        returns |= places(bytes, ret) << k;
      }
    } else
#endif
    {
      for (size_t k = 0; k < count; ++k) {
        if (block[k] == '\n') feeds |= std::uint64_t{1} << k;
        if (block[k] == '\r') returns |= std::uint64_t{1} << k;
      }
    }
    if (returns == 0) return feeds;
    // The returns before a line feed, from the nearest one back.
    std::uint64_t beforeFeed = returns & (feeds >> 1);
    if (returns >> 63 && closedByFeed(from + kBlock)) beforeFeed |= std::uint64_t{1} << 63;
    for (std::uint64_t more = returns & (beforeFeed >> 1); more & ~beforeFeed; more = returns & (beforeFeed >> 1))
      beforeFeed |= more;
    return feeds | (returns & ~beforeFeed);
  }

  // Whether the returns from `at` on (none or more) end at a line feed. The
  // blocks are asked in order, so a run of returns is walked once, however
  // many blocks it fills.
  bool closedByFeed(size_t at) {
    if (at >= runEnd_) {
      runEnd_ = at;
      while (runEnd_ < size_ && text_[runEnd_] == '\r') ++runEnd_;
    }
    return runEnd_ < size_ && text_[runEnd_] == '\n';
  }

  const char* text_;
  size_t size_;
  size_t at_ = 0;           // where the next line starts
  size_t block_ = 0;        // the block of 64 bytes whose line ends the mask holds
  size_t runEnd_ = 0;       // where the last run of returns looked at ends
  std::uint64_t mask_ = 0;  // the line ends of that block not yet passed
};

}  // namespace korvel::dxf
