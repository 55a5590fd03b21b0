// The count of pieces an answer asks for: whole, and refused with a message beyond what a drawing holds.
#include "ed/piece_count.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ed/printf.h"

namespace {

struct CountCase {
  double asked;
  // Empty when the request is refused.
  std::optional<int> count;
};

TEST(PieceCount, WholeUpToTheMostAndRefusedWithAMessageBeyond) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // Fractions are dropped, so 7.9 gives 7, and negative requests give 0. The limit applies before
  // the fraction is dropped: 100000.5 is refused although its whole part is allowed.
  const CountCase cases[] = {
      {0, 0},
      {0.999, 0},
      {-5, 0},
      {-inf, 0},
      {1, 1},
      {7.9, 7},
      {99999.99, 99999},
      {100000, 100000},
      {100000.5, std::nullopt},
      {5e7, std::nullopt},
      {2147483648.0, std::nullopt},
      {1e308, std::nullopt},
      {inf, std::nullopt},
      {nan, std::nullopt},
  };
  for (const CountCase& c : cases) {
    std::wstring said;
    // The sink refers to this pass's said, so the previous sink has to be back before said goes
    // out of scope.
    const korvel::OutputSink previous = korvel::setOutputSink([&](const std::wstring& text) { said += text; });
    EXPECT_EQ(korvelPieceCount(c.asked), c.count) << c.asked;
    korvel::setOutputSink(previous);
    EXPECT_EQ(said, c.count ? L"" : L"\n数量超过100000个,无法绘制!") << c.asked;
  }
}

}  // namespace
