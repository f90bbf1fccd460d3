// The layout loader and the class registry.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/xaml/application.h"
#include "platform/xaml/border.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/path.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/transform.h"
#include "xaml_fixture.h"

namespace {

using namespace plat::xaml;
using qar_test::XamlFixture;

TEST_F(XamlFixture, LoadsALayoutWithStylesResourcesAndCustomControls) {
  Ref<UserControl> page;
  // The object comes back through the pointer and the outcome as a result code. The LastError text
  // is added to the failure message, since it names the file and line of a broken layout.
  ASSERT_EQ(Application::Instance().CreateObject("TestPanel", &page), kOk) << Application::Instance().LastError();
  auto grid = page->FindName<Grid>("grdTest");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->RowDefinitions().Count(), 3u);
  EXPECT_EQ(grid->ColumnDefinitions().Count(), 2u);
  // A style from the application dictionary, and a local value over it.
  auto b0 = page->FindName<Button>("btngrdButtons_0");
  auto b1 = page->FindName<Button>("btngrdButtons_1");
  // ASSERT and not EXPECT wherever a pointer is used afterwards: it ends the test instead of going
  // on to a null dereference.
  ASSERT_TRUE(b0 && b1);
  EXPECT_EQ(b0->GetContentText(), u"Zero");
  EXPECT_EQ(b0->GetFontSize(), 16);
  EXPECT_EQ(b1->GetFontSize(), 12);
  // The getter returns the general brush type, so the cast also checks that the resource became a
  // solid colour.
  auto fg = dynamic_cast<SolidColorBrush*>(b0->GetForeground());
  ASSERT_NE(fg, nullptr);
  EXPECT_EQ(fg->GetColor(), Color(0xFFFFFFFF));
  // Shared resource objects are the same object everywhere.
  EXPECT_EQ(b0->GetBackground(), grid->GetBackground());
  // Content as an element: the caption is child 1 of the content grid.
  auto content = As<Grid>(b1->GetContentElement());
  ASSERT_TRUE(content);
  auto caption = As<TextBlock>(content->Children().At(1));
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->GetText(), u"?Menu\nprincipal");
  auto img = As<Image>(content->Children().At(0));
  ASSERT_TRUE(img && img->GetSource());
  // The test asks for no layout pass, yet the source already knows its pixel width once the page
  // is created.
  EXPECT_EQ(img->GetSource()->PixelWidth(), 8);
  // Attached properties, typed values.
  auto rbtn = page->FindName<RepeatButton>("rbtngrdButtons_2");
  ASSERT_TRUE(rbtn);
  EXPECT_EQ(rbtn->GetDelay(), 300u);
  EXPECT_EQ(rbtn->GetInterval(), 50u);
  EXPECT_TRUE(page->FindName<CheckBox>("chkButtons_3")->GetIsChecked());
  EXPECT_EQ(page->FindName<RadioButton>("rbtgrdButtons_4")->GetGroupName(), "grpType");
  auto rect = page->FindName<Rectangle>("recgrdTest_1");
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->GetCanvasLeft(), 10);
  ASSERT_TRUE(rect->GetStrokeDashArray());
  EXPECT_EQ(rect->GetStrokeDashArray()->Count(), 2u);
  EXPECT_EQ(page->FindName<Polyline>("plnCurseur1")->GetPoints()->Count(), 3u);
  EXPECT_EQ(page->FindName<Path>("pthgrdTest_1")->GetData().segments.size(), 4u);
  // The transform, too, is held by its base type; a null here means that the layout produced
  // another kind of transform.
  auto rot = dynamic_cast<RotateTransform*>(page->FindName<TextBlock>("txtRotated")->GetRenderTransform());
  ASSERT_NE(rot, nullptr);
  EXPECT_EQ(rot->GetAngle(), -90);
  EXPECT_EQ(page->FindName<Slider>("sldgrdTest_1")->GetValue(), 250);
  EXPECT_EQ(page->FindName<TextBox>("tbxTest")->GetText(), u"12.5");
  EXPECT_EQ(page->FindName<ListBox>("lstTest")->ItemCount(), 2u);
  EXPECT_EQ(page->FindName<TextBlock>("txtStatus")->GetText(), u"Arr\u00eat");
  // Inline runs and line breaks make one text.
  auto brd = page->FindName<Border>("brdTest");
  ASSERT_TRUE(brd);
  EXPECT_EQ(As<TextBlock>(brd->GetChild())->GetText(), u"Inline run\nsecond line");
  // The expected kind is checked: a button is no text block.
  EXPECT_FALSE(page->FindName<TextBlock>("btngrdButtons_0"));
  // A missing name gives null just like a name of the wrong kind, so a caller cannot tell the two
  // apart by the result.
  EXPECT_FALSE(page->FindName<Grid>("noSuchName"));
}

TEST_F(XamlFixture, EmbeddedControlsRunTheirOwnLoadAndKeepTheirOwnNames) {
  Ref<UserControl> page;
  ASSERT_EQ(Application::Instance().CreateObject("TestPanel", &page), kOk) << Application::Instance().LastError();
  // Both badges have run their own load step by the time CreateObject returns for the page;
  // nothing more has to be called.
  EXPECT_EQ(badge_loads_, 2);
  auto a = page->FindName<UserControl>("usrBadgeA");
  auto b = page->FindName<UserControl>("usrBadgeB");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->ClassName(), "TestBadge");
  // The same name in two controls: each finds its own, the page none.
  auto ta = a->FindName<TextBlock>("txtBadge");
  auto tb = b->FindName<TextBlock>("txtBadge");
  ASSERT_TRUE(ta && tb);
  // Within one layout a repeated name is a load error, so this works only because each control has
  // its own set of names.
  EXPECT_NE(ta.get(), tb.get());
  EXPECT_FALSE(page->FindName<TextBlock>("txtBadge"));
  // Their OnLoaded replaced the placeholder.
  EXPECT_EQ(ta->GetText(), u"badge 1");
  // The numbers also show the order of loading: the first badge is finished before the second.
  EXPECT_EQ(tb->GetText(), u"badge 2");
  // Found from inside: an element finds names of its own control.
  EXPECT_EQ(ta->FindName<Grid>("grdBadge").get(), a->FindName<Grid>("grdBadge").get());
  // Attributes on the custom element apply to the control.
  EXPECT_EQ(b->GetGridColumn(), 1);
  // The layout's place and size for the badge are set on the control itself, from the page's
  // element and not from the badge's own layout.
  EXPECT_EQ(b->GetHorizontalAlignment(), HorizontalAlignment::Left);
  EXPECT_EQ(a->GetHeight(), 59);
}

// Each kind of failure has its own code: kInvalidArg for an empty name or a foreign namespace,
// kPointer for a null argument, and kFail for a taken or unknown name.
TEST_F(XamlFixture, RegistryResultCodes) {
  auto& app = Application::Instance();
  EXPECT_EQ(app.RegisterUserControl("", 903, [] { return UserControl::Create(); }), kInvalidArg);
  EXPECT_EQ(app.RegisterUserControl("NoFactory", 903, nullptr), kPointer);
  // The name is already taken, so a second registration is refused and does not replace the first.
  EXPECT_EQ(app.RegisterUserControl("TestBadge", 902, [] { return UserControl::Create(); }), kFail);
  EXPECT_EQ(app.RegisterUserControl(
                "OtherNs", 902, [] { return UserControl::Create(); }, nullptr, "clr-namespace:Other"),
            kInvalidArg);
  Ref<UserControl> out;
  EXPECT_EQ(app.CreateObject("Unknown", &out), kFail);
  EXPECT_EQ(app.CreateObject("TestPanel", nullptr), kPointer);
  // Registration never calls the factory, so one that yields nothing is accepted here and shows up
  // only on creation, as kOutOfMemory. Several classes may also be registered for one layout
  // number.
  ASSERT_EQ(app.RegisterUserControl("Nothing", 902, [] { return Ref<UserControl>(); }), kOk);
  EXPECT_EQ(app.CreateObject("Nothing", &out), kOutOfMemory);
  // A failing OnLoaded fails the creation with its result; nothing is handed out.
  struct Failing : UserControl {
    HRESULT OnLoaded() override { return kInvalidArg; }
  };
  ASSERT_EQ(app.RegisterUserControl("TestBadgeFailing", 902, [] { return Ref<UserControl>(new Failing); }), kOk);
  // kFail and not the kInvalidArg of OnLoaded: the class named in the layout is compared before
  // the control's load step gets to run.
  EXPECT_EQ(app.CreateObject("TestBadgeFailing", &out), kFail);  // the layout names another class
  ClassId id{};
  id[0] = 7;
  // Passing an id registers the class under that as well, and CreateObject below looks it up by id
  // instead of by name.
  ASSERT_EQ(app.RegisterUserControl(
                "Failing2", 904, [] { return Ref<UserControl>(new Failing); }, &id),
            kOk);
  // A missing layout is likewise no obstacle to registering; it is found when the object is
  // created.
  EXPECT_EQ(app.CreateObject(id, &out), kFail);  // no layout 904
  Ref<UserControl> plain = UserControl::Create();
  // Only layouts given by number are supported; the form that also takes a resource type answers
  // kNotImpl.
  EXPECT_EQ(app.LoadComponent(plain.get(), "XAML_RESOURCE", 902), kNotImpl);
  EXPECT_EQ(app.LoadComponent(nullptr, 902), kPointer);
  // The same layout that CreateObject refused for TestBadgeFailing loads into a plain control
  // here: the class check belongs to creation through the registry, not to LoadComponent.
  EXPECT_EQ(app.LoadComponent(plain.get(), 902), kOk);
  EXPECT_TRUE(plain->FindName<TextBlock>("txtBadge"));
}

TEST_F(XamlFixture, ALayoutBelongsToTheClassItsXClassNames) {
  // The file 905_TestShort.xaml holds the layout of TestShortenedClassName.
  auto& app = Application::Instance();
  ASSERT_EQ(app.RegisterUserControl("TestShortenedClassName", 905, [] { return UserControl::Create(); }), kOk);
  // Both names may be registered for layout 905. Which one fits is settled on creation, by the
  // x:Class inside the file and not by the file's name.
  ASSERT_EQ(app.RegisterUserControl("TestShort", 905, [] { return UserControl::Create(); }), kOk);
  Ref<UserControl> out;
  ASSERT_EQ(app.CreateObject("TestShortenedClassName", &out), kOk) << app.LastError();
  EXPECT_TRUE(out->FindName<TextBlock>("txtShort"));
  EXPECT_EQ(app.CreateObject("TestShort", &out), kFail);
  // The message names both classes, so a wrong layout number can be told from a misspelt class.
  EXPECT_NE(app.LastError().find("is the layout of TestShortenedClassName, not of TestShort"), std::string::npos)
      << app.LastError();
}

TEST_F(XamlFixture, AFailingLoadOperationIsPassedUp) {
  struct Failing : UserControl {
    HRESULT OnLoaded() override { return kInvalidArg; }
  };
  auto& app = Application::Instance();
  // TestBadge is already registered, and a second registration would fail. Reset frees the name
  // but also drops the resource modules, so the directory has to be added again.
  app.Reset();
  ASSERT_EQ(app.AddResourceModule(dir_), kOk);
  // The name must stay TestBadge to match the class in layout 902; otherwise the load would stop
  // with kFail before reaching OnLoaded.
  ASSERT_EQ(app.RegisterUserControl("TestBadge", 902, [] { return Ref<UserControl>(new Failing); }), kOk);
  Ref<UserControl> out;
  // The code from OnLoaded arrives unchanged and is not turned into the general kFail.
  EXPECT_EQ(app.CreateObject("TestBadge", &out), kInvalidArg);
  EXPECT_FALSE(out);
}

// ---- broken layouts fail at load with their line ----

class BrokenLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/qar-xaml-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    // An ofstream creates a file but no directories, so without this the writes below would fail
    // silently.
    std::filesystem::create_directories(dir_ + "/layouts");
    // The application is one instance for the whole process, so registrations left by an earlier
    // test have to go first.
    Application::Instance().Reset();
    ASSERT_EQ(Application::Instance().AddResourceModule(dir_), kOk);
    // The file for layout 950 does not exist yet; each test writes it before creating the object.
    ASSERT_EQ(Application::Instance().RegisterUserControl("Broken", 950, [] { return UserControl::Create(); }), kOk);
  }
  void TearDown() override {
    // Registrations go before the directory, so the application is not left pointing at files that
    // have been removed.
    Application::Instance().Reset();
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& body) {
    std::ofstream(dir_ + "/layouts/950_Broken.xaml")
        << "<UserControl xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
           "    xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" xmlns:QAR=\"clr-namespace:QAR\">\n"
        << body << "\n</UserControl>\n";
  }
  // The application's resources (layout 100): a dictionary holding `body`.
  void WriteAppResources(const std::string& body) {
    std::ofstream(dir_ + "/layouts/100_App.xaml")
        << "<ResourceDictionary xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
           "    xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">\n"
        << body << "\n</ResourceDictionary>\n";
  }
  std::string dir_;
};

TEST_F(BrokenLayout, FailsWithFileLineAndWhat) {
  struct Case {
    const char* body;
    int line;
    const char* what;
  };
  const Case cases[] = {
      {"<Grid>\n  <TextBlock Txt=\"x\"/>\n</Grid>", 4, "unknown property Txt of TextBlock"},
      {"<Grid>\n  <Gird/>\n</Grid>", 4, "unknown element <Gird>"},
      {"<Grid Width=\"wide\"/>", 3, "bad value \"wide\" for Width"},
      {"<Grid Background=\"{StaticResource Missing}\"/>", 3, "unknown resource \"Missing\""},
      {"<Grid>\n\n  <QAR:Status/>\n</Grid>", 5, "unknown class QAR:Status"},
      {"<Grid>\n  <TextBlock x:Name=\"a\"/>\n  <TextBlock x:Name=\"a\"/>\n</Grid>", 5, "name \"a\" used twice"},
      {"<Image Source=\"#999\"/>", 3, "image #999 is not in"},
      {"<TextBlock FontFamily=\"Comic Sans MS\"/>", 3, "unknown font family"},
      {"<Image>text</Image>", 3, "<Image> takes no content"},
      {"<Grid Background=\"{Binding Colour}\"/>", 3, "unsupported markup extension"},
      {"<Grid>\n<TextBlock>", 5, "XML error"},
      {"<Border><TextBlock/><TextBlock/></Border>", 3, "takes one child"},
      {"<Grid Grid.Rows=\"1\"/>", 3, "unknown property Grid.Rows"},
      {"<Path Data=\"M 0,0 A 1,1 0 0 1 2,2\"/>", 3, "unsupported path command 'A'"},
  };
  for (const Case& c : cases) {
    Write(c.body);
    // Each round starts from nothing, because "Broken" cannot be registered twice. Reset also
    // forgets the module, so both are set up again.
    Application::Instance().Reset();
    ASSERT_EQ(Application::Instance().AddResourceModule(dir_), kOk);
    ASSERT_EQ(Application::Instance().RegisterUserControl("Broken", 950, [] { return UserControl::Create(); }), kOk);
    Ref<UserControl> out;
    EXPECT_EQ(Application::Instance().CreateObject("Broken", &out), kFail) << c.body;
    const std::string& err = Application::Instance().LastError();
    const std::string where = dir_ + "/layouts/950_Broken.xaml:" + std::to_string(c.line) + ": ";
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with path and line.
    EXPECT_EQ(err.rfind(where, 0), 0u) << err;
    EXPECT_NE(err.find(c.what), std::string::npos) << err;
    EXPECT_FALSE(out);
  }
}

TEST_F(BrokenLayout, AStyleForAnotherKindOrATemplateFails) {
  WriteAppResources("  <Style x:Key=\"S\" TargetType=\"Button\"><Setter Property=\"FontSize\" Value=\"3\"/></Style>");
  // The dictionary has to be loaded before the page, as StaticResource is resolved while the page
  // loads. The style itself is valid; the mismatch shows only when a TextBlock uses it.
  ASSERT_EQ(Application::Instance().LoadResourceDictionary(100), kOk);
  Write("<TextBlock Style=\"{StaticResource S}\"/>");
  Ref<UserControl> out;
  EXPECT_EQ(Application::Instance().CreateObject("Broken", &out), kFail);
  EXPECT_NE(Application::Instance().LastError().find("style \"S\" is for Button, not TextBlock"), std::string::npos);
  WriteAppResources(
      "  <Style x:Key=\"S\" TargetType=\"Button\">\n    <Setter Property=\"Template\" Value=\"x\"/>\n  </Style>");
  EXPECT_EQ(Application::Instance().LoadResourceDictionary(100), kFail);
  EXPECT_NE(Application::Instance().LastError().find("100_App.xaml:4: control templates are not supported"),
            std::string::npos)
      << Application::Instance().LastError();
}

}  // namespace

// "{}" in front of a value makes it plain text, braces and all.
TEST_F(BrokenLayout, AnEscapedBraceIsText) {
  // Without the prefix, a value such as {a} would be taken for a markup extension, as {Binding
  // Colour} is in the table above. Only the leading "{}" is removed: "{}{a}" gives "{a}", and even
  // a lone opening brace is accepted. The rule holds for Text and for Content.
  Write("<Grid>\n  <TextBlock x:Name=\"open\" Text=\"{}{\"/>\n  <Button x:Name=\"key\" Content=\"{}{a}\"/>\n</Grid>");
  Ref<UserControl> out;
  ASSERT_EQ(Application::Instance().CreateObject("Broken", &out), kOk) << Application::Instance().LastError();
  EXPECT_EQ(out->FindName<TextBlock>("open")->GetText(), u"{");
  EXPECT_EQ(out->FindName<Button>("key")->GetContentText(), u"{a}");
}
