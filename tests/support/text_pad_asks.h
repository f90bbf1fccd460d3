// What the text keyboard was opened with, as its opener handed it over.
#pragma once
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "ui/shell/text_pad_exchange.h"

namespace qar_test {

// The keyboard asks for `prompt`, starts from `text` and takes at most
// `max_length` characters.
inline void ExpectTextPadAsks(const std::u16string& prompt, const std::u16string& text, uint32_t max_length) {
  EXPECT_EQ(std::u16string(TextPadExchange.prompt), prompt);
  EXPECT_EQ(std::u16string(TextPadExchange.text), text);
  EXPECT_EQ(TextPadExchange.maxLength, max_length);
}

}  // namespace qar_test
