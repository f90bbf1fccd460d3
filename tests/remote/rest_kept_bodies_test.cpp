// The values and config answers are kept from request to request: whatever
// changes in the instrument shows in the very next answer, byte for byte the
// body a fresh writing gives.
#include <atomic>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "remote/rest_resources.h"
#include "rest_harness.h"

namespace {

using qar_test::LiveValues;
using qar_test::RestServer;

// The body of a GET over a plain socket (the status line checked).
std::string Get(RestServer& server, const std::string& path) {
  const std::string reply = server.Exchange("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  EXPECT_EQ(reply.compare(0, 15, "HTTP/1.1 200 OK"), 0) << reply.substr(0, 80);
  const size_t blank = reply.find("\r\n\r\n");
  return blank == std::string::npos ? std::string() : reply.substr(blank + 4);
}

// Equal bodies; else where they first differ, with a little of each.
::testing::AssertionResult SameBody(const std::string& got, const std::string& fresh) {
  if (got == fresh) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < got.size() && at < fresh.size() && got[at] == fresh[at]) ++at;
  const size_t from = at < 40 ? 0 : at - 40;
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << fresh.size() << ", first difference at "
                                       << at << ":\n  sent  ..." << got.substr(from, 100) << "\n  fresh ..."
                                       << fresh.substr(from, 100);
}

// A few channels with ranges, names and units, as a setup load leaves them.
void SetInstrument() {
  CriticalSectionHold hold(ChannelSetupLock);
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ChannelSetAdd(::Setup.ValidChannels.Set, 3);
  ChannelSetAdd(::Setup.ValidChannels.Set, 204);
  ::Setup.ValidChannels.LogicChannelCount = 2;
  for (int c = 0; c < kScaleChannelCount; ++c) LiveValues::SetRange(static_cast<uint8_t>(c), -10.0f, 10.0f);
  std::memcpy(::Setup.ChannelNames[3], "Débit  ", 7);
  std::memcpy(::Setup.ChannelUserUnits[204], "kg/h", 4);
  for (int c = 0; c < kDisplayWordCount; ++c) ChannelDisplayWords[c] = static_cast<uint16_t>(1000 + 17 * c);
}

struct Change {
  const char* what;
  std::function<void()> make;
  bool changes_body;  // false: a change the body does not show
};

// Each change of a source in turn, under the lock the engine holds for it;
// every answer must be what a fresh writing gives, and differ from the one
// before when the change shows.
void ExpectEachChangeInTheNextAnswer(const std::string& path, std::string (*fresh)(),
                                     const std::vector<Change>& changes) {
  RestServer server;
  SetInstrument();
  const uint8_t language = CurrentLanguage();
  std::string before = Get(server, path);
  EXPECT_TRUE(SameBody(before, fresh()));
  EXPECT_TRUE(SameBody(Get(server, path), before));  // the kept body, unchanged
  for (const Change& change : changes) {
    {
      CriticalSectionHold hold(ChannelSetupLock);
      change.make();
    }
    const std::string after = Get(server, path);
    EXPECT_TRUE(SameBody(after, fresh())) << change.what;
    if (change.changes_body) {
      EXPECT_FALSE(after == before) << change.what << ": the body did not change";
    }
    before = after;
  }
  SetCurrentLanguage(language);
}

TEST(RestKeptBodies, EveryChangeShowsInTheNextValues) {
  ExpectEachChangeInTheNextAnswer(
      "/values", BuildValuesBody,
      {
          {"a display word", [] { ChannelDisplayWords[0] = 54321; }, true},
          {"a function channel's word", [] { ChannelDisplayWords[243] = 7; }, true},
          {"a range end", [] { ChannelMaxTable[3] = 20.0f; }, true},
          {"a channel name", [] { std::memcpy(::Setup.ChannelNames[0], "Pression", 8); }, true},
          {"an input type (its unit)", [] { ::Setup.ChannelType[0] = 1; }, true},
          {"a temperature unit", [] { ::Setup.ChannelType[3] = 2, ::Setup.ChannelTempUnit[3] = 1; }, true},
          {"a user unit", [] { std::memcpy(::Setup.ChannelUserUnits[204], "t/h ", 4); }, true},
          {"a prefix power", [] { ChannelPrefixPower[0] = -1; }, true},
          {"the number format", [] { ChannelFormatMode[0] = 2; }, true},
          {"a channel enabled", [] { ChannelSetAdd(::Setup.ValidChannels.Set, 7); }, true},
          {"a channel disabled", [] { ChannelSetRemove(::Setup.ValidChannels.Set, 0); }, true},
          {"a function on an input (user unit)",
           [] { ::Setup.ChannelFunction[3] = 2, std::memcpy(::Setup.ChannelUserUnits[3], "bar", 3); }, true},
          {"the language", [] { SetCurrentLanguage(CurrentLanguage() == kLangEnglish ? kLangFrench : kLangEnglish); },
           false},
      });
}

TEST(RestKeptBodies, EveryChangeShowsInTheNextConfig) {
  ExpectEachChangeInTheNextAnswer(
      "/config", BuildConfigBody,
      {
          {"a coefficient", [] { ::Setup.ChannelCoeffA[2] = 2.5f; }, true},
          {"a threshold", [] { ::Setup.ChannelThresholds[5][1] = -1.25f, ::Setup.ChannelThresholdFlags[5][1] = 1; },
           true},
          {"a channel name", [] { std::memcpy(::Setup.ChannelNames[9], "Tension", 7); }, true},
          {"a logic input name", [] { std::memcpy(::Setup.LogicChannelNames[1], "Porte", 5); }, true},
          {"a logic input enabled", [] { ::Setup.ValidChannels.LogicChannelCount = 5; }, true},
          {"an input type (its unit)", [] { ::Setup.ChannelType[1] = 1; }, true},
          {"a prefix power", [] { ChannelPrefixPower[1] = 1; }, true},
          {"a function channel's operation", [] { ::Setup.FunctionOperator[0] = 3; }, true},
          {"a display word (not in the config)", [] { ChannelDisplayWords[0] = 4; }, false},
          {"the language", [] { SetCurrentLanguage(CurrentLanguage() == kLangEnglish ? kLangFrench : kLangEnglish); },
           false},
      });
}

// The tick thread moves a display word on without a pause while a client
// asks again and again: no answer carries a value older than the word was
// when its request left (the range makes the value the word itself).
TEST(RestKeptBodies, ARisingValueIsNeverOlderThanTheRequest) {
  RestServer server;
  {
    CriticalSectionHold hold(ChannelSetupLock);
    LiveValues::SetRange(0, 0.0f, 65536.0f);
  }
  std::atomic<bool> stop{false};
  std::thread tick([&stop] {
    for (uint16_t w = 1; !stop && w < 65000; ++w) {
      std::atomic_ref<uint16_t>(ChannelDisplayWords[0]).store(w, std::memory_order_relaxed);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  for (int i = 0; i < 200; ++i) {
    const uint16_t sent_at = std::atomic_ref<uint16_t>(ChannelDisplayWords[0]).load(std::memory_order_relaxed);
    const std::string body = Get(server, "/values");
    const size_t at = body.find("\"value\": ");
    ASSERT_NE(at, std::string::npos);
    const double value = std::strtod(body.c_str() + at + 9, nullptr);
    ASSERT_GE(value, sent_at) << "request " << i;
  }
  stop = true;
  tick.join();
}

}  // namespace
