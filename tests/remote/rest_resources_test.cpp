// The values and config bodies are written without the JSON library; they
// must be exactly what the library writes for the same document.
#include "remote/rest_resources.h"

#include <jansson.h>

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "support/live_values.h"

namespace {

using qar_test::LiveValues;

// What the JSON library reads in the body, written back by the library.
std::string LibraryForm(const std::string& body) {
  json_error_t error;
  json_t* doc = json_loadb(body.data(), body.size(), 0, &error);
  EXPECT_NE(doc, nullptr) << error.text << " at " << error.position;
  if (doc == nullptr) return "";
  char* text = json_dumps(doc, 0);
  std::string out = text ? text : "";
  std::free(text);
  json_decref(doc);
  return out;
}

class RestBodies : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    LiveValues::Clear();
    for (int c = 0; c < kScaleChannelCount; ++c) LiveValues::SetRange(static_cast<uint8_t>(c), 0.0f, 0.0f);
  }
  void TearDown() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    LiveValues::Clear();
  }
};

TEST_F(RestBodies, AreTheLibrarysOwnFormForOddTextsAndNumbers) {
  LiveValues live;
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ::Setup.ValidChannels.LogicChannelCount = 3;
  // Quotes, a backslash, control characters and accented letters in names.
  std::memcpy(::Setup.ChannelNames[0], "a\"b\\c\td\x01\xe9\x80", 10);
  std::memcpy(::Setup.LogicChannelNames[1], "\r\n\x1f", 3);
  // Reals of every form: tiny, huge, negative, whole, not finite.
  ::Setup.ChannelCoeffA[0] = 1e-7f;
  ::Setup.ChannelCoeffB[0] = 3e38f;
  ::Setup.ChannelCoeffC[0] = -0.1f;
  ::Setup.ChannelCoeffD[0] = 100.0f;
  ::Setup.ChannelCoeffA[1] = std::numeric_limits<float>::quiet_NaN();
  ::Setup.ChannelCoeffB[1] = std::numeric_limits<float>::infinity();
  ::Setup.ChannelDisplaySpan[2] = 1e20f;
  ::Setup.ChannelScaleMode[3] = 200;  // no text: the member is left out
  LiveValues::SetRange(0, -10.0f, 10.0f);
  live.words[0] = 12345;
  live.Publish();

  const std::string values = BuildValuesBody();
  EXPECT_EQ(values, LibraryForm(values));
  const std::string config = BuildConfigBody();
  EXPECT_EQ(config, LibraryForm(config));
  // Members without a JSON value are left out, as the library leaves them.
  EXPECT_EQ(config.find("\"coeffFoncA\": nan"), std::string::npos);
  EXPECT_NE(config.find("\"range\": 1.0000000200408773e20"), std::string::npos);
  EXPECT_EQ(config.find("e+"), std::string::npos);
  EXPECT_EQ(config.find("e-0"), std::string::npos);
  EXPECT_NE(config.find("\"name\": \"a\\\"b\\\\c\\td\\u0001\xc3\xa9\xe2\x82\xac\""), std::string::npos);
}

TEST_F(RestBodies, TheReusedBufferHoldsOnlyTheLatestBody) {
  const std::string config = BuildConfigBody();
  const std::string values = BuildValuesBody();
  EXPECT_LT(values.size(), config.size());
  EXPECT_EQ(values.front(), '[');
  EXPECT_EQ(values.back(), ']');
  EXPECT_EQ(BuildConfigBody(), config);
}

}  // namespace
