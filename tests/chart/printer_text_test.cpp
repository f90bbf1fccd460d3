// The printer's character codes of the narrow texts.
#include "chart/printer_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PrinterText, CharactersMapOnceThroughTheTable) {
  struct Case {
    uint8_t from, to;
  };
  const Case cases[] = {{176, 248}, {233, 130}, {232, 138}, {138, 181}, {137, 190},
                        {181, 230}, {225, 97},  {'A', 'A'}, {255, 255}, {0x80, 0x80}};
  for (const Case& c : cases) EXPECT_EQ(MapPrinterChar(c.from), c.to) << int(c.from);
  // Not idempotent: a text is mapped once.
  EXPECT_EQ(MapPrinterChar(MapPrinterChar(232)), 181);
  std::string text =
      "d\xE9"
      "clench\xE9 \xB5s";
  MapPrinterText(text.data());
  EXPECT_EQ(text,
            "d\x82"
            "clench\x82 \xE6s");
}

}  // namespace
