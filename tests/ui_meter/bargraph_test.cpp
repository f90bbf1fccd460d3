// The layouts of the meter classes and their element binding: the columns
// the pages show and the three classes no page creates each load with every
// name their class looks up, and a missing name fails the load.
#include "ui/meter/bargraph.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/xaml/application.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/panel.h"
#include "support/meter_fixture.h"
#include "ui/meter/dmm_column.h"
#include "ui/shell/live_instances.h"

namespace {

using plat::xaml::FrameworkElement;
using plat::xaml::UIElement;
using plat::xaml::UserControl;

class MeterLayouts : public qar_test::MeterTest {
 protected:
  void SetUp() override {
    MeterTest::SetUp();
    ResetBargraphDmmState();
    ResetBargraphDmm10State();
  }
  void TearDown() override {
    ResetBargraphDmmState();
    ResetBargraphDmm10State();
    BargraphInstance = nullptr;
    MeterTest::TearDown();
  }
  // The named elements of a control's own scope (an embedded control counts
  // once: its names are its own scope's).
  static int NamedElements(UserControl* control) {
    int count = 0;
    std::function<void(UIElement*)> walk = [&](UIElement* e) {
      auto* fe = dynamic_cast<FrameworkElement*>(e);
      if (fe && !fe->GetName().empty()) count++;
      if (dynamic_cast<UserControl*>(e) && e != control) return;
      if (auto* p = dynamic_cast<plat::xaml::Panel*>(e))
        for (size_t i = 0; i < p->Children().Count(); i++) walk(p->Children().At(i));
      if (auto* c = dynamic_cast<plat::xaml::ContentControl*>(e)) walk(c->GetContentElement());
    };
    walk(control->GetContent());
    return count;
  }
};

TEST_F(MeterLayouts, EveryMeterClassLoadsWithAllItsNames) {
  StartMeters();
  struct Case {
    const char* cls;
    int names;
  };
  const Case cases[] = {{"Bargraph", 35},       {"BargraphDMM", 73}, {"BargraphDMM10Channels", 48},
                        {"BargraphDMM_FT", 65}, {"BargraphEPA", 17}, {"Page_DMM", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    plat::xaml::Ref<UserControl> control;
    ASSERT_EQ(plat::xaml::Application::Instance().CreateObject(c.cls, &control), kHrOk)
        << plat::xaml::Application::Instance().LastError();
    EXPECT_EQ(NamedElements(control.get()), c.names);
    EXPECT_FALSE(control->FindName<FrameworkElement>("txtClassName")) << "the placeholder layout";
  }
  // Only the bar control without a page takes its instance reference.
  EXPECT_TRUE(BargraphInstance);
}

TEST_F(MeterLayouts, AMissingNameFailsTheColumnsLoad) {
  StartMeters();
  UseResourcesWithEditedLayout("102_BargraphDMM.xaml", [](std::string* text) {
    const size_t at = text->find("x:Name=\"TextBlock_3\"");
    ASSERT_NE(at, std::string::npos);
    text->replace(at, 20, "x:Name=\"TextBlock_9\"");
  });
  plat::xaml::Ref<UserControl> control;
  EXPECT_EQ(plat::xaml::Application::Instance().CreateObject("BargraphDMM", &control), kHrFail);
  // The other column is unaffected.
  EXPECT_EQ(plat::xaml::Application::Instance().CreateObject("BargraphDMM10Channels", &control), kHrOk);
}

}  // namespace
