// The channel pickers as their openers use them: the shell started on the
// home page, a factory setup with three modules fitted, the exchange filled,
// the window opened by its id and a result delegate attached; cells and
// tabs tapped through the host's hit testing.
#pragma once
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "support/shell_fixture.h"
#include "support/window_opener.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/call_queue.h"

namespace qar_test {

// The texts shown under an element (collapsed branches skipped) that still
// start with the layouts' "?" marker of a text the code writes.
inline void CollectPlaceholders(const plat::xaml::UIElement* e, std::vector<std::string>* out) {
  if (!e || e->GetVisibility() != plat::xaml::Visibility::Visible) return;
  const std::string text = UiDriver::TextUtf8(e);
  if (!text.empty() && text[0] == '?') out->push_back(text);
  for (size_t i = 0; i < e->VisualChildCount(); i++) CollectPlaceholders(e->VisualChild(i), out);
}
inline std::vector<std::string> ShownPlaceholders(const plat::xaml::UIElement* root) {
  std::vector<std::string> out;
  CollectPlaceholders(root, &out);
  return out;
}

// The text of a layout file of the resources.
inline std::string ReadLayout(const std::string& file) {
  std::ifstream in(std::string(QAR_RESOURCE_DIR) + "/layouts/" + file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PickerTest : public WindowTest {
 protected:
  void SetUp() override {
    saved_modules_ = ModuleCount;
    saved_fitted_ = FittedChannelCount;
    ResetChannelPickState();
    WindowTest::SetUp();
    InitSetupDefaults();
    FitModules(3, false);
    // Modules A..C acquired but B7, the special inputs, the function
    // channels of A and B but FB3.
    ChannelSelection& valid = ::Setup.ValidChannels;
    std::memset(&valid, 0, sizeof valid);
    for (int c = 0; c < 60; c++) ChannelSetAdd(valid.Set, uint8_t(c));
    ChannelSetRemove(valid.Set, 26);
    for (int c = 200; c < 212; c++) ChannelSetAdd(valid.Set, uint8_t(c));
    ChannelSetRemove(valid.Set, 210);
    valid.FunctionChannelsOn = 1;
  }
  void TearDown() override {
    ModelFlag = 0;
    BuildDefaultGroups(false, saved_modules_);
    ModuleCount = saved_modules_;
    FittedChannelCount = saved_fitted_;
    ResetChannelPickState();
    WindowTest::TearDown();
  }

  static void FitModules(uint8_t modules, bool ten_inputs) {
    ModelFlag = ten_inputs ? 1 : 0;
    ModuleCount = modules;
    FittedChannelCount = uint8_t(modules * (ten_inputs ? 10 : 20));
    BuildDefaultGroups(ten_inputs, modules);
  }

  // Lets the closing fade end.
  void Settle() { Advance(20); }

  // The picture of the window, which shows no layout placeholder.
  void SavePicture(const std::string& name) {
    WindowTest::SavePicture(name);
    EXPECT_EQ(ShownPlaceholders(window_), std::vector<std::string>{}) << name;
  }

  template <class T>
  plat::xaml::Ref<T> El(const std::string& name) {
    return Find<T>(window_, name.c_str());
  }
  plat::xaml::Ref<plat::xaml::RadioButton> Cell(int i) {
    return El<plat::xaml::RadioButton>("chkgrdVoie_" + std::to_string(11 + i));
  }
  plat::xaml::Ref<plat::xaml::RadioButton> FunctionCell(int j) {
    return El<plat::xaml::RadioButton>("chkgrdFonction_" + std::to_string(j));
  }
  plat::xaml::Ref<plat::xaml::Button> Tab(int k) {
    return El<plat::xaml::Button>(k == 10 ? std::string("btngrdAcquisitionGroupe_Spe_10")
                                          : "btngrdAcquisitionGroupe_" + std::to_string(k));
  }
  // The cells (0..count-1) that are ticked, and those shown.
  std::vector<int> Ticked(int count, bool functions = false) {
    std::vector<int> out;
    for (int i = 0; i < count; i++)
      if ((functions ? FunctionCell(i) : Cell(i))->GetIsChecked()) out.push_back(i);
    return out;
  }
  int ShownCells(int count) {
    int n = 0;
    for (int i = 0; i < count; i++) n += Cell(i)->IsVisibleInTree() ? 1 : 0;
    return n;
  }
  static bool Enabled(const plat::xaml::UIElement* e) { return e && e->IsEnabledInTree(); }
  // The text of a text block.
  static std::string TextOf(const plat::xaml::UIElement* e) {
    auto* t = dynamic_cast<const plat::xaml::TextBlock*>(e);
    return t ? plat::Utf16ToUtf8(t->GetText()) : std::string();
  }
  // The caption of a button, check box or radio button.
  static std::string Text(const plat::xaml::UIElement* e) {
    auto* c = dynamic_cast<const plat::xaml::ContentControl*>(e);
    return c ? plat::Utf16ToUtf8(c->GetContentText()) : std::string();
  }

  uint8_t saved_modules_ = 0, saved_fitted_ = 0;
};

}  // namespace qar_test
