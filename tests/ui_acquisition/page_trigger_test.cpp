// The acquisition page reached from the home page and through main-window
// message 20; its groups laid out for acquisition into a file (what every
// setup check leaves), and for chart recording, memory blocks and the
// template once the bytes are poked after the check; the captions in French
// and English and the page drawn to PNGs.
#include "ui/acquisition/page_trigger.h"

#include "core/main_window.h"
#include "page_trigger_fixture.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"

namespace {

using plat::xaml::Button;
using plat::xaml::UIElement;
using qar_test::UiDriver;
using namespace qar_test;

class AcquisitionPage : public PageTriggerTest {};

TEST_F(AcquisitionPage, IsReachedFromTheHomeKeyAndMessage20) {
  ASSERT_EQ(CurrentPageId, kPageHome);
  RunPosted();
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdPage_1").get()));
  Advance(5);
  EXPECT_EQ(CurrentPageId, kPageTrigger);
  EXPECT_EQ(GridContent(), std::vector<std::string>{"Page_Trigger"});
  RunPosted();
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  ASSERT_TRUE(PostAppMessage(kMsgShowTriggerPage));
  Advance(5);
  EXPECT_EQ(CurrentPageId, kPageTrigger);
  EXPECT_EQ(GridContent(), std::vector<std::string>{"Page_Trigger"});
  RunPosted();
}

TEST_F(AcquisitionPage, TheCheckedSetupShowsTheFileGroupAndMendsTheStopMode) {
  for (uint8_t stop : {0, 2, 1, 3}) {
    SCOPED_TRACE(int(stop));
    SetSetupByte(kStop + kMode, stop);
    Show();
    EXPECT_EQ(SetupByte(kMemoryMode), 1);
    EXPECT_EQ(SetupByte(kFileRecording), 1);
    EXPECT_TRUE(GroupShown("grdFichier"));
    for (const char* hidden : {"grdBlocs", "grdFichierSuppl", "grdGabarit", "grdPapier"})
      EXPECT_FALSE(GroupShown(hidden)) << hidden;
    EXPECT_EQ(Text("grdFichier", 0), "\\FolderREC\\File_Record_");
    EXPECT_EQ(Text("grdFichier", 1), "\\FolderREC\\");
    EXPECT_EQ(Text("grdFichier", 2), "File_Record_");
    EXPECT_EQ(SetupByte(kStop + kMode), stop == 0 || stop == 2 ? 3 : stop);
    EXPECT_EQ(Caption("btngrdFichier_5"), "1 ms (1kHz)");
    EXPECT_TRUE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraphTrigger").get()));
    EXPECT_FALSE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraph10ChannelsConfig").get()));
  }
  // The 10-input model shows its own meter control.
  ModelFlag = 1;
  Show();
  EXPECT_FALSE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraphTrigger").get()));
  EXPECT_TRUE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraph10ChannelsConfig").get()));
}

TEST_F(AcquisitionPage, ChartRecordingShowsThePaperGroupAndMendsItsValues) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(kStart + kMode, 3);
  SetSetupByte(kTextPlot, 2);
  SetU32(kPaperSpeed, 12);
  Show();
  EXPECT_TRUE(GroupShown("grdPapier"));
  EXPECT_TRUE(GroupShown("grdFichierSuppl"));
  for (const char* hidden : {"grdBlocs", "grdGabarit", "grdFichier"}) EXPECT_FALSE(GroupShown(hidden)) << hidden;
  EXPECT_EQ(SetupByte(kStart + kMode), 0);
  EXPECT_EQ(SetupByte(kTextPlot), 0);
  EXPECT_TRUE(Find<plat::xaml::RadioButton>(page_, "rbtgrdPapier_0")->GetIsChecked());
  EXPECT_FALSE(Find<plat::xaml::RadioButton>(page_, "rbtgrdPapier_1")->GetIsChecked());
  EXPECT_EQ(Caption("btngrdPapier_2"), "5 mm/s\n2 s/cm");
  EXPECT_EQ(Text("grdStart", 0), "Départ manuel");
  EXPECT_EQ(posts_.size(), 3u);  // the plot type, the start mode, the after-acquisition group

  // A text plot shows the interval of its print-out; a paper index past the
  // lists shows no label.
  SetSetupByte(kTextPlot, 1);
  SetU32(0x46e4, 28);
  Show();
  EXPECT_TRUE(Find<plat::xaml::RadioButton>(page_, "rbtgrdPapier_1")->GetIsChecked());
  EXPECT_EQ(Caption("btngrdPapier_2"), "1 s (1 Hz)");
  SetSetupByte(kTextPlot, 0);
  SetU32(kPaperSpeed, 1000);
  Show();
  EXPECT_EQ(Caption("btngrdPapier_2"), "\n");
}

TEST_F(AcquisitionPage, MemoryBlocksShowTheirCountAndTheAfterAcquisitionGroup) {
  MemoryBlocks();
  SetSetupByte(kStart + kMode, 0);  // an automatic start would take the stop group away
  SetSetupByte(kStop + kMode, 3);
  const char* counts[] = {"1", "2", "4", "8", "16", "32", "64", "128"};
  for (uint8_t e = 0; e < 8; ++e) {
    SetSetupByte(kBlockExponent, e);
    Show();
    EXPECT_EQ(Text("grdBlocs", 0), std::string("Nombre de blocs ") + counts[e]);
  }
  EXPECT_TRUE(GroupShown("grdBlocs"));
  EXPECT_TRUE(GroupShown("grdFichierSuppl"));
  EXPECT_TRUE(GroupShown("grdArret"));
  EXPECT_FALSE(GroupShown("grdGabarit"));
  EXPECT_FALSE(GroupShown("grdFichier"));
  EXPECT_TRUE(GroupShown("grdSuiteAcq"));
  // A stored after-acquisition value above 1 shows as stop and is stored 0.
  SetSetupByte(kRearm, 2);
  Show();
  EXPECT_EQ(SetupByte(kRearm), 0);
  EXPECT_TRUE(Find<plat::xaml::RadioButton>(page_, "rbtgrdSuiteAcq_0")->GetIsChecked());
}

TEST_F(AcquisitionPage, TheTemplateTakesThePlaceOfTheStopGroup) {
  MemoryBlocks();
  SetSetupByte(kGoNoGo, 1);
  SetSetupByte(kStop + kMode, 3);
  ClearChannels(kTemplateChannels);
  for (uint8_t c : {0, 1, 5}) SetBit(kTemplateChannels, c);  // A6 carries no template
  SetBit(kValid, 1);
  Show();
  EXPECT_TRUE(GroupShown("grdGabarit"));
  EXPECT_FALSE(GroupShown("grdArret"));
  EXPECT_EQ(Text("grdGabarit", 0), "2 voies gabarit : A1 A2 ");
  EXPECT_FALSE(Shown("grdGabarit", 3));
  EXPECT_FALSE(Shown("grdGabarit", 4));
  // A template channel that is not acquired is warned about.
  SetupBytes()[kValid] &= uint8_t(~2u);
  Show();
  EXPECT_TRUE(Shown("grdGabarit", 3));
  EXPECT_EQ(Text("grdGabarit", 4), "Certaines voies ne sont pas enregistrées");
  EXPECT_EQ(Text("grdAcquisition", 9), "Certaines voies ne sont pas validées");
  ClearChannels(kTemplateChannels);
  SetBit(kTemplateChannels, 4);
  Show();
  EXPECT_EQ(Text("grdGabarit", 0), "Pas de voie gabarit");
  EXPECT_FALSE(Shown("grdGabarit", 3));
}

TEST_F(AcquisitionPage, RealTimeSaveShowsTheFileSizeOrThatItCannotSave) {
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kRealtime, 1);
  SetSetupByte(kFileMaximum, 1);
  SetSetupFloat(kFileLength, 5.0f);
  SetSetupByte(kFileMillions, 0);
  Show();
  EXPECT_EQ(SetupFloat(kFileLength), 1000.0f);
  EXPECT_EQ(SetupByte(kFileMillions), 1);
  EXPECT_TRUE(Find<plat::xaml::CheckBox>(page_, "chkgrdFichierSuppl_1")->GetIsChecked());
  EXPECT_EQ(Caption("btngrdFichierSuppl_4"), "Taille du fichier\n1000 M échantillons");
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Shown("grdFichierSuppl", i)) << i;
  EXPECT_FALSE(Shown("grdFichierSuppl", 5));  // the period key belongs to chart recording
  EXPECT_FALSE(Shown("grdSuiteAcq", 2));      // the real-time save records the block already

  // Text files take 1,000 samples a second: two channels at 1 ms are too many.
  SetSetupByte(0x4e83, 1);
  SetBit(kValid, 1);
  SetSetupByte(kFileMaximum, 0);
  SetSetupFloat(kFileLength, 1.5f);
  Show();
  EXPECT_EQ(Caption("chkgrdFichierSuppl_0"), "Sauvegarde impossible");
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Shown("grdFichierSuppl", i)) << i;
  EXPECT_TRUE(Shown("grdSuiteAcq", 2));
  EXPECT_EQ(SetupFloat(kFileLength), 1.5f);
}

TEST_F(AcquisitionPage, IsDrawnInFrenchAndEnglish) {
  struct Case {
    uint8_t lang;
    const char* erase;
    const char* stop_key;
    const char* after;
  };
  for (const Case& c : {Case{kLangFrench, "Effacer\nles blocs", "Arrêt", "Suite acquisition"},
                        Case{kLangEnglish, "Erase\nthe blocks", "Stop", "After acquisition"}}) {
    SetCurrentLanguage(c.lang);
    SCOPED_TRACE(int(c.lang));
    // Acquisition into a file, as the check leaves it.
    SetSetupByte(kStop + kMode, 3);
    Show();
    EXPECT_EQ(Narrow(Group("grdEtiquetteSuiteAcq")->Children().At(1)), c.after);
    EXPECT_EQ(Caption("btngrdArret_15"), c.stop_key);
    EXPECT_EQ(Text("grdAcquisition", 0), c.lang == kLangFrench ? "1 voie active : A1 " : "1 channel active : A1 ");
    EXPECT_FALSE(page_->FindName<plat::xaml::TextBlock>("txtClassName"));  // no class-name plate
    SavePng(c.lang == kLangFrench ? "ui_page_trigger_file_fr.png" : "ui_page_trigger_file_en.png");
    // Chart recording with a threshold start.
    ChartRecording();
    SetSetupByte(kStart + kMode, 1);
    SetSetupByte(kStart + kTrigger + kLevel, 0);
    SetSetupByte(kStop + kMode, 3);
    SetSetupByte(kStop + kLength, 5);
    SetSetupByte(kRealtime, 1);
    Show();
    EXPECT_EQ(Caption("btngrdBlocs_3"), c.erase);
    EXPECT_FALSE(Text("grdStart", 0).empty());
    EXPECT_FALSE(Text("grdArret", 0).empty());
    SavePng(c.lang == kLangFrench ? "ui_page_trigger_chart_fr.png" : "ui_page_trigger_chart_en.png");
    InitSetupDefaults();
    ClearChannels(kValid);
    SetBit(kValid, 0);
  }
}

}  // namespace
