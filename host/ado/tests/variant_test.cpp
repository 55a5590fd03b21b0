#include <gtest/gtest.h>

#include "ado/comerror.h"
#include "ado/variant.h"

namespace {

TEST(Variant, ConvertsAsTheDesktopSystemDoes) {
  struct Case {
    _variant_t value;
    long asLong;
    std::wstring asText;
  } cases[] = {
      {_variant_t(L" 12 "), 12, L" 12 "}, {_variant_t(L"12.5"), 12, L"12.5"}, {_variant_t(13.5), 14, L"13.5"},
      {_variant_t(true), -1, L"True"},    {_variant_t(7L), 7, L"7"},          {_variant_t(0.1), 0, L"0.1"},
      {_variant_t(), 0, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<long>(c.value), c.asLong);
    EXPECT_EQ(_bstr_t(c.value).str(), c.asText);
  }
}

TEST(Variant, RefusesWhatHasNoValue) {
  struct Case {
    _variant_t value;
    HRESULT error;
  } cases[] = {{_variant_t::null(), DISP_E_TYPEMISMATCH},
               {_variant_t(L"abc"), DISP_E_TYPEMISMATCH},
               {_variant_t(L""), DISP_E_TYPEMISMATCH},
               {_variant_t(1e12), DISP_E_OVERFLOW}};
  for (const Case& c : cases) {
    try {
      static_cast<void>(static_cast<long>(c.value));
      ADD_FAILURE() << "converted";
    } catch (const _com_error& e) {
      EXPECT_EQ(e.Error(), c.error);
    }
  }
  EXPECT_THROW(static_cast<void>(_bstr_t(_variant_t::null())), _com_error);
}

TEST(Variant, DatesReadAndWriteAsText) {
  _variant_t date(L"2024-02-29 23:59:58");
  date.ChangeType(VT_DATE);
  EXPECT_EQ(date.vt, VT_DATE);
  EXPECT_EQ(_bstr_t(date).str(), L"2024-02-29 23:59:58");
  EXPECT_EQ(_bstr_t(_variant_t(2.0, VT_DATE)).str(), L"1900-01-01");
  DATE parsed = 0;
  EXPECT_FALSE(korvelParseDate(L"2024-13-01", parsed));
  EXPECT_FALSE(korvelParseDate(L"2024-01-01x", parsed));
}

TEST(Variant, CopiesKeepTheirOwnText) {
  _variant_t original(L"名称");
  _variant_t copy = original;
  original = _variant_t(5L);
  EXPECT_STREQ(copy.bstrVal, L"名称");
  EXPECT_EQ(original.bstrVal, nullptr);
}

}  // namespace
