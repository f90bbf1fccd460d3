// The 12-hour form of the clock texts.
#include "ui/system/wnd_time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Format12HourSuffix, MidnightAndNoonAreTwelve) {
  struct Case {
    int hour;
    int dial;
    const char16_t* suffix;
  };
  const Case cases[] = {{0, 12, u"AM"}, {1, 1, u"AM"}, {11, 11, u"AM"}, {12, 12, u"PM"}, {13, 1, u"PM"}, {23, 11, u"PM"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    char16_t suffix[3] = {u'x', u'x', u'x'};
    EXPECT_EQ(Format12HourSuffix(c.hour, suffix), c.dial);
    EXPECT_EQ(std::u16string(suffix), c.suffix);
  }
}

}  // namespace
