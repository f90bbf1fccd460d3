// Sets up the runtime with the test layouts of resources/ (the application
// dictionary 100, TestPanel 901, TestBadge 902).
#pragma once
#include <gtest/gtest.h>
#include <string>

#include "platform/xaml/application.h"
#include "platform/xaml/text_block.h"

namespace qar_test {

// The application is a process-wide singleton, so each test resets it before building its own
// setup and again afterwards. The resource folder is added first, since the dictionary and the
// layouts come from it.
class XamlFixture : public ::testing::Test {
 protected:
  // The badge's own load: replaces its placeholder text.
  struct Badge : plat::xaml::UserControl {
    explicit Badge(int* loads) : loads_(loads) {}
    plat::xaml::HRESULT OnLoaded() override {
      auto t = FindName<plat::xaml::TextBlock>("txtBadge");
      // A badge without its text block fails here and is not counted.
      if (!t) return plat::xaml::kFail;
      ++*loads_;
      // One digit only, so the text holds for loads 1 to 9: the second load gives "badge 2".
      t->SetText(u"badge " + std::u16string(1, char16_t(u'0' + *loads_)));
      return plat::xaml::kOk;
    }
    // Not owned: points to the fixture's counter, which all badges of a test share.
    int* loads_;
  };

  void SetUp() override {
    using namespace plat::xaml;
    auto& app = Application::Instance();
    app.Reset();
    dir_ = std::string(QAR_SOURCE_DIR) + "/tests/platform_xaml/resources";
    ASSERT_EQ(app.AddResourceModule(dir_), kOk);
    ASSERT_EQ(app.LoadResourceDictionary(100), kOk) << app.LastError();
    ASSERT_EQ(app.RegisterUserControl("TestPanel", 901, [] { return UserControl::Create(); }), kOk);
    ASSERT_EQ(
        app.RegisterUserControl("TestBadge", 902,
                                [this] { return plat::xaml::Ref<plat::xaml::UserControl>(new Badge(&badge_loads_)); }),
        kOk);
  }
  void TearDown() override { plat::xaml::Application::Instance().Reset(); }

  std::string dir_;
  int badge_loads_ = 0;
};

}  // namespace qar_test
