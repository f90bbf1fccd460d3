// The 94 user-control classes: their registry, their layouts (every one
// loads, every class is created) and the common load with its element table.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/layout_loader.h"
#include "platform/xaml/text_block.h"
#include "support/shell_fixture.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_registry.h"

namespace {

using plat::xaml::Ref;
using plat::xaml::UserControl;
using qar_test::ShellTest;

TEST_F(ShellTest, TheClassesAreRegisteredInTableOrderWithOneLayoutEach) {
  StartShell();
  const auto classes = UserControlClasses();
  ASSERT_EQ(classes.size(), 94u);
  EXPECT_EQ(plat::xaml::Application::Instance().RegisteredCount(), 94u);
  EXPECT_STREQ(classes.front().name, "Wnd_ValidationVoieSingleAndFunction10Channels");
  // Pins a row in the middle as well as the two ends, so a class inserted or moved inside the
  // table shows up even when the total stays at 94.
  EXPECT_STREQ(classes[87].name, "Page_Garde");
  EXPECT_STREQ(classes.back().name, "Bargraph");
  std::set<int> layouts;
  std::set<plat::xaml::ClassId> ids;
  for (const UserControlClass& c : classes) {
    layouts.insert(c.layout_id);
    ids.insert(ClassIdOf(c));
    // Its layout file is NNN_<name>.xaml, the layout of the class.
    char prefix[16];
    // For layout id 101 the prefix is "101_". The search with rfind starts at position 0 and
    // cannot move on, so a result of 0 means that the file name begins with the prefix; the same
    // digits further on do not count.
    std::snprintf(prefix, sizeof prefix, "%03d_", c.layout_id);
    const std::string path = XamlApplication->LayoutPath(c.layout_id);
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind(prefix, 0), 0u) << c.name;
    std::string err;
    const auto layout =
        plat::xaml::CompiledLayout::Compile(path, XamlApplication->ResourceDir(), XamlApplication->Resources(), &err);
    // Stops the test here, with the compiler's message, because the next line reads through the
    // layout.
    ASSERT_TRUE(layout) << err;
    EXPECT_EQ(layout->ClassName(), c.name);
  }
  // 94 distinct ids with 101 as the smallest and 194 as the largest fill the range exactly (194 -
  // 101 + 1 = 94), so no id is shared and none is skipped.
  EXPECT_EQ(layouts.size(), 94u);
  EXPECT_EQ(*layouts.begin(), 101);
  EXPECT_EQ(*layouts.rbegin(), 194);
  EXPECT_EQ(ids.size(), 94u);
}

TEST_F(ShellTest, EveryLayoutLoadsAndEveryClassIsCreated) {
  StartShell();
  // The application dictionary and one layout per class: 95 files.
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::string(QAR_RESOURCE_DIR) + "/layouts")) {
    const std::string n = e.path().filename().string();
    // The four characters of "NNN_" and the five of ".xaml" make 9, so a longer name has at least
    // one character between them. The length is tested first, which keeps n[0] to n[3] in range.
    files += n.size() > 9 && std::isdigit(n[0]) && std::isdigit(n[1]) && std::isdigit(n[2]) && n[3] == '_' &&
             n.ends_with(".xaml");
  }
  EXPECT_EQ(files, 95u);
  for (const char* key :
       {"Button_DarkTheme", "Button_DarkTheme_Group", "Button_DarkTheme_Menu", "Button_DarkTheme_MenuP",
        "RepeatButtonStyleDark", "RadioButtonGros", "CheckBoxGeante", "CheckBoxGrande", "CheckBoxGrandeDark",
        "SliderGrand", "ListBoxGrand", "TextBoxSpecial", "BackGroundBrush", "BorderBackGroundBrush",
        "BackgroundEtiquetteBrush", "BorderBrushBlue", "WindowBorderBrush"})
    EXPECT_TRUE(plat::xaml::Application::Instance().Resources()->Contains(key)) << key;
  for (const UserControlClass& c : UserControlClasses()) {
    // A new, empty reference for each class: an object left from the class before cannot pass for
    // this one.
    Ref<UserControl> object;
    EXPECT_EQ(CreateUserControl(XamlApplication, c.name, &object), kHrOk)
        << c.name << ": " << plat::xaml::Application::Instance().LastError();
    ASSERT_TRUE(object) << c.name;
    EXPECT_EQ(object->ClassName(), c.name);
  }
  // The name is unknown here too, yet the result is kHrPointer: the missing out pointer takes
  // precedence over the failed lookup, which gives kHrFail below.
  EXPECT_EQ(CreateUserControl(XamlApplication, "Wnd_Unknown", nullptr), kHrPointer);
  Ref<UserControl> none;
  EXPECT_EQ(CreateUserControl(XamlApplication, "Wnd_Unknown", &none), kHrFail);
  EXPECT_EQ(CreateUserControl(nullptr, "Page_Home", &none), kHrFail);
}

TEST_F(ShellTest, PageAndWindowIdsNameRegisteredClassesOfTheirKind) {
  // The page ids run from 1 to the last without a gap.
  ASSERT_EQ(std::size(kPageIds), size_t(kPageDamier));
  for (uint32_t id = kPageGarde; id <= kPageDamier; id++) {
    const UserControlClass* c = FindUserControlClass(PageClassOf(id));
    ASSERT_NE(c, nullptr) << id;
    // One page id is the exception: kPageValidationVoie names a class registered as a window.
    EXPECT_EQ(c->kind, id == kPageValidationVoie ? UserControlKind::Window : UserControlKind::Page) << id;
  }
  EXPECT_EQ(PageClassOf(0), nullptr);
  EXPECT_EQ(PageClassOf(kPageDamier + 1), nullptr);
  // The window ids: two of them open nothing.
  const uint32_t last_window = kWndValidationVoieCustom10Channels;
  size_t opened = 0;
  // Runs one id past each end of the valid range. Both ends give no class and are skipped, so they
  // do not disturb the count.
  for (uint32_t id = 0; id <= last_window + 1; id++) {
    const char* cls = WindowClassOf(id);
    if (!cls) continue;
    opened++;
    const UserControlClass* c = FindUserControlClass(cls);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->kind, UserControlKind::Window) << id;
  }
  // The ids from 1 to last_window are last_window in number, less the two that open nothing. A
  // third id losing its class, or one of the two gaining one, breaks the equality.
  EXPECT_EQ(opened, size_t(last_window) - 2);
  EXPECT_EQ(WindowClassOf(0), nullptr);
  EXPECT_EQ(WindowClassOf(last_window + 1), nullptr);
  // The trailing "xaml" belongs to the class name itself; it is not a file extension to be
  // trimmed.
  EXPECT_STREQ(WindowClassOf(kWndAcquisitionVoie10Channels), "Wnd_AcquisitionVoie10Channelsxaml");
  EXPECT_STREQ(WindowClassOf(kWndAcquisitionVoie), "Wnd_AcquisitionVoie");
}

// A class of the test's own: its element table, and what its load does.
class TestBound final : public CustomUserControl {
 public:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachClick(btnTestExit_.get(), &TestBound::OnExit);
    attach_ran = true;
  }
  // Receives the result of the element lookups and hands it back unchanged, which is how a missed
  // element still ends as kHrFail in the caller of Load.
  HRESULT SetUp(HRESULT bound) override {
    setup_ran = true;
    return bound;
  }
  // The check comes before the count, so a refused call leaves clicks as it was.
  HRESULT OnExit(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    clicks++;
    return kHrOk;
  }
  bool attach_ran = false, setup_ran = false;
  int clicks = 0;
  plat::xaml::Ref<plat::xaml::Grid> grdTest_;
  plat::xaml::Ref<plat::xaml::Button> btnTestExit_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtTest_[2];
  static const ElementBinding kElements[4];
};

// The row order matters to the tests: txtTest_1 comes after txtTest_0, so finding it bound when
// txtTest_0 is missing proves that the lookups go on after a miss.
const ElementBinding TestBound::kElements[4] = {
    Bind<&TestBound::grdTest_>("grdTest"),
    Bind<&TestBound::btnTestExit_>("btnTestExit"),
    BindAt<&TestBound::txtTest_, 0>("txtTest_0"),
    BindAt<&TestBound::txtTest_, 1>("txtTest_1"),
};

class BindingTest : public ShellTest {
 protected:
  // Creates the test class from a layout of the body given; the object
  // stays at hand in made_ also when its load fails.
  HRESULT Load(const std::string& body, Ref<UserControl>* out) {
    // A writable array, because mkdtemp replaces the X characters in place. Each call of Load gets
    // a directory of its own.
    char tmpl[] = "/tmp/qar-binding-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    std::filesystem::create_directories(dir_ + "/layouts");
    // The stream is a temporary, closed at the end of this statement, so the layout is complete on
    // disk before the directory is added as a resource module. The 900 in the file name must match
    // the id registered below.
    std::ofstream(dir_ + "/layouts/900_TestBound.xaml")
        << "<UserControl x:Class=\"QAR.TestBound\" xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\""
           " xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">"
        << body << "</UserControl>";
    auto& app = plat::xaml::Application::Instance();
    EXPECT_EQ(app.AddResourceModule(dir_), kHrOk);
    // A test may call Load more than once, and the class is registered only if the application
    // does not know it yet.
    if (!app.IsRegistered("TestBound")) {
      // The factory stores the object in made_ before handing out the plain pointer. That
      // reference keeps it alive when the load fails. As made_ is static, the lambda needs no
      // capture.
      EXPECT_EQ(app.RegisterUserControl("TestBound", 900, [] { return (made_ = new TestBound).get(); }), kHrOk);
    }
    return app.CreateObject("TestBound", out);
  }
  void TearDown() override {
    // Being static, made_ would outlive the test; it is released before the base class takes the
    // shell down.
    made_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    ShellTest::TearDown();
  }
  std::string dir_;
  static inline Ref<TestBound> made_;
};

TEST_F(BindingTest, EveryNamedElementIsBoundWithItsKind) {
  Ref<UserControl> uc;
  ASSERT_EQ(Load("<Grid x:Name=\"grdTest\"><Button x:Name=\"btnTestExit\"/><TextBlock x:Name=\"txtTest_0\"/>"
                 "<TextBlock x:Name=\"txtTest_1\"/></Grid>",
                 &uc),
            kHrOk);
  ASSERT_EQ(uc.get(), made_.get());
  EXPECT_TRUE(made_->grdTest_ && made_->btnTestExit_ && made_->txtTest_[0] && made_->txtTest_[1]);
  // The button is child 0 and txtTest_0 child 1, so index 2 shows that array slot 1 holds the
  // element named txtTest_1 and not its neighbour.
  EXPECT_EQ(made_->txtTest_[1]->IndexInParent(), 2);
  made_->btnTestExit_->PerformClick();
  EXPECT_EQ(made_->clicks, 1);
}

TEST_F(BindingTest, AMissingOrMistypedNameFailsTheLoadButEveryLookupAndAttachRuns) {
  struct Case {
    const char* what;
    const char* body;
  };
  const Case cases[] = {
      {"missing", "<Grid x:Name=\"grdTest\"><Button x:Name=\"btnTestExit\"/><TextBlock x:Name=\"txtTest_1\"/></Grid>"},
      {"of another kind",
       "<Grid x:Name=\"grdTest\"><Button x:Name=\"btnTestExit\"/><Button x:Name=\"txtTest_0\"/>"
       "<TextBlock x:Name=\"txtTest_1\"/></Grid>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<UserControl> uc;
    EXPECT_EQ(Load(c.body, &uc), kHrFail);
    EXPECT_FALSE(uc);  // the creation failed: nothing handed out
    ASSERT_TRUE(made_);
    // Empty in both cases: the second layout does have the name, but on a Button, which does not
    // fit the TextBlock member.
    EXPECT_FALSE(made_->txtTest_[0]);
    // The lookups after the miss ran, the found elements got their handlers,
    // and the class's own set-up went on.
    EXPECT_TRUE(made_->txtTest_[1]);
    EXPECT_TRUE(made_->attach_ran && made_->setup_ran);
    ASSERT_TRUE(made_->btnTestExit_);
    made_->btnTestExit_->PerformClick();
    // Each load makes a new object, so the count starts from 0 in every round.
    EXPECT_EQ(made_->clicks, 1);
    // Cleared so that the next round's check of made_ cannot be met by this round's object. The
    // directory goes too, since dir_ remembers only the latest one and TearDown would miss this
    // one.
    made_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

TEST_F(BindingTest, HandlersRefuseANullSenderOrArguments) {
  Ref<UserControl> uc;
  ASSERT_EQ(Load("<Grid x:Name=\"grdTest\"><Button x:Name=\"btnTestExit\"/><TextBlock x:Name=\"txtTest_0\"/>"
                 "<TextBlock x:Name=\"txtTest_1\"/></Grid>",
                 &uc),
            kHrOk);
  plat::xaml::RoutedEventArgs args;
  // Called directly, because a real click would supply both arguments.
  EXPECT_EQ(made_->OnExit(nullptr, &args), kHrInvalidArg);
  EXPECT_EQ(made_->OnExit(made_->btnTestExit_.get(), nullptr), kHrInvalidArg);
  EXPECT_EQ(made_->clicks, 0);
}

}  // namespace

namespace {

// The generated layouts are what the generator writes today.
TEST(Layouts, TheGeneratedLayoutsAreCurrent) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::string cmd = "python3 " QAR_SOURCE_DIR "/scripts/generate_layouts.py --check";
  // Zero means that the shell ran the script and the script itself exited with 0; any other
  // outcome fails the test.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
}

}  // namespace
