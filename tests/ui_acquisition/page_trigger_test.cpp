// The acquisition page reached from the home page and through main-window
// message 20; its groups laid out for acquisition into a file (what every
// setup check leaves), and for chart recording, memory blocks and the
// template once the bytes are poked after the check; the captions in French
// and English and the page drawn to PNGs.
#include "ui/acquisition/page_trigger.h"

#include <cstddef>
#include <thread>

#include "acquisition/recorder_state.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "page_trigger_fixture.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "ui/channels/channel_popup_exchange.h"
#include "ui/shell/status_services.h"
#include "ui/system/wnd_fichier.h"

namespace {

using plat::xaml::Button;
using plat::xaml::UIElement;
using qar_test::UiDriver;
using namespace qar_test;

class AcquisitionPage : public PageTriggerTest {};

// The page's keys: each tapped as the user does, what it stored, what it
// handed to the engine and the popup it opened.
class AcquisitionPageKeys : public PageTriggerTest {
 protected:
  void TearDown() override {
    PrefsBytes()[kRecorderStateByte] = 0;
    RecordLoaded = 0;
    PageTriggerTest::TearDown();
  }
  static uint8_t* PrefsBytes() { return reinterpret_cast<uint8_t*>(&::Prefs); }
  static constexpr size_t kRecorderStateByte = 2, kFileContextByte = 0xc;
  static constexpr size_t kAveragingTimes = offsetof(SetupBlock, ChannelSamplePeriod),
                          kStemField = offsetof(SetupBlock, RecordFileStem),
                          kStemLength = offsetof(SetupBlock, RecordFileStemLength),
                          kFolderField = offsetof(SetupBlock, RecordFolder);

  // Taps a key of the page; what it handed to the engine.
  std::vector<std::string> Key(const char* name) {
    EXPECT_TRUE(Tap(Find<plat::xaml::Control>(page_, name).get())) << name;
    Advance(5);
    return RunPosted();
  }
  // The popup on top (null: none) and its closing with the result signal.
  plat::xaml::UserControl* Top() { return PopupControls[PopupDepth].get(); }
  uint32_t TopId() { return PopupWindowIdAt(PopupDepth); }
  std::vector<std::string> CloseTop() {
    CloseWindow(1);
    Advance(5);
    return RunPosted();
  }
  std::string SetupText(size_t offset) { return std::string(reinterpret_cast<const char*>(SetupBytes() + offset)); }
};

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

// ---- the keys ----

TEST_F(AcquisitionPageKeys, FileGroupPeriodStepsStayWithinWhatTheInputsAllowAndOnlyWhileIdle) {
  Show();
  EXPECT_EQ(U32(kSamplingIndex), 19u);
  Key("rbtngrdFichier_7");
  EXPECT_EQ(U32(kSamplingIndex), 20u);
  EXPECT_EQ(Caption("btngrdFichier_5"), "2 ms (500 Hz)");
  Key("rbtngrdFichier_6");
  Key("rbtngrdFichier_6");  // at 19: nothing
  EXPECT_EQ(U32(kSamplingIndex), 19u);
  EXPECT_EQ(Caption("btngrdFichier_5"), "1 ms (1kHz)");
  SetU32(kSamplingIndex, 38);
  Show();
  Key("rbtngrdFichier_7");
  EXPECT_EQ(U32(kSamplingIndex), 38u);
  EXPECT_EQ(Caption("btngrdFichier_5"), "20 min (0.8 mHz)");

  // A1 converting in 5 ms, and a millisecond to switch to it: 10 ms (index
  // 22) is the shortest period it allows.
  FitModuleA();
  SetSetupByte(kAveragingTimes, 2);
  SetU32(kSamplingIndex, 23);
  Show();
  Key("rbtngrdFichier_6");
  EXPECT_EQ(U32(kSamplingIndex), 22u);
  Key("rbtngrdFichier_6");
  EXPECT_EQ(U32(kSamplingIndex), 22u);
  EXPECT_EQ(Caption("btngrdFichier_5"), "10 ms (100 Hz)");

  // While an acquisition runs neither step moves, and the period key opens nothing.
  PrefsBytes()[kRecorderStateByte] = 1;
  SetU32(kSamplingIndex, 25);
  Key("rbtngrdFichier_6");
  Key("rbtngrdFichier_7");
  EXPECT_EQ(U32(kSamplingIndex), 25u);
  Key("btngrdFichier_5");
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(AcquisitionPageKeys, MemoryBlockKeysStepTheCountAndThePeriod) {
  MemoryBlocks();
  SetSetupByte(kStart + kMode, 0);
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kBlockExponent, 6);
  Show();
  EXPECT_EQ(Key("rbtngrdBlocs_2"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kBlockExponent), 7);
  EXPECT_EQ(Text("grdBlocs", 0), "Nombre de blocs 128");
  EXPECT_TRUE(Key("rbtngrdBlocs_2").empty());  // 128 is the most
  EXPECT_EQ(SetupByte(kBlockExponent), 7);
  SetSetupByte(kBlockExponent, 0);
  Show();
  EXPECT_TRUE(Key("rbtngrdBlocs_1").empty());  // 1 block is the fewest
  EXPECT_EQ(SetupByte(kBlockExponent), 0);
  Key("rbtngrdBlocs_2");
  EXPECT_EQ(Text("grdBlocs", 0), "Nombre de blocs 2");

  // The memory group's period steps ask nothing but the ends, and always commit.
  SetSetupByte(kAveragingTimes, 3);
  SetU32(kSamplingIndex, 20);
  Show();
  EXPECT_EQ(Key("rbtngrdBlocs_5").front(), "CommitConfig");
  EXPECT_EQ(U32(kSamplingIndex), 19u);
  EXPECT_EQ(Caption("btngrdBlocs_4"), "1 ms (1kHz)");
  EXPECT_EQ(Key("rbtngrdBlocs_5"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(U32(kSamplingIndex), 19u);
  Key("rbtngrdBlocs_6");
  EXPECT_EQ(U32(kSamplingIndex), 20u);
  EXPECT_EQ(Caption("btngrdBlocs_4"), "2 ms (500 Hz)");
  // Its period key opens the period window.
  Key("btngrdBlocs_4");
  EXPECT_EQ(TopId(), kWndPeriode);
}

TEST_F(AcquisitionPageKeys, EraseAsksFirstAndErasesOnlyOnYesWhileIdle) {
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  Show();
  struct Case {
    const char* answer;
    uint8_t recorder_state;
    uint8_t loaded_after;
    bool error;
  };
  for (const Case& c : {Case{"btngrdAttention_3", 0, 1, false}, Case{"btngrdAttention_2", 0, 0, false},
                        Case{"btngrdAttention_2", 1, 1, true}}) {
    SCOPED_TRACE(c.answer);
    RecordLoaded = 1;
    PrefsBytes()[kRecorderStateByte] = c.recorder_state;
    Key("btngrdBlocs_3");
    ASSERT_EQ(TopId(), kWndAttention);
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::Grid>(Top(), "grdAttention")->Children().At(0))),
              "Attention!\nLes blocs vont être effacés");
    ASSERT_TRUE(Tap(Find<Button>(Top(), c.answer).get()));
    Advance(10);
    EXPECT_EQ(RecordLoaded, c.loaded_after);
    EXPECT_EQ(ErrorWindowText() == "Arrêter le tracé ou l'acquisition", c.error);
    if (c.error) {
      while (PopupDepth) CloseTop();
      CloseAllMessageWindows();
      ErrorText[0] = u'\0';
    }
    RunPosted();
  }
}

TEST_F(AcquisitionPageKeys, TheFileSizeKeypadStoresTheTypedSize) {
  Show();
  struct Case {
    std::vector<std::string> keys;
    int unit_key;  // 0 "k", 1 "M"
    float size;
    uint8_t millions, maximum;
    const char* shown;
  };
  const Case cases[] = {
      {{"0", ".", "9", "9", "9"}, 0, 1.0f, 0, 0, "Taille du fichier\n1 k échantillons"},
      {{"1", ".", "5"}, 1, 1.5f, 1, 0, "Taille du fichier\n1.5 M échantillons"},
      {{"1", "0", "0", "0"}, 0, 1000.0f, 0, 0, "Taille du fichier\n1000 k échantillons"},
      {{"2", "0", "0", "0"}, 1, 1000.0f, 1, 1, "Taille du fichier\n1000 M échantillons"},
      {{"1", "0", "0", "0"}, 1, 1000.0f, 1, 1, "Taille du fichier\n1000 M échantillons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Key("btngrdFichier_4");
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), "Nombre maximum d'échantillons");
    EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_11").get()));  // no sign key
    EXPECT_TRUE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_10").get()));   // the decimal key
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(Find<Button>(Keypad(), "btngrdNumUnite_0").get())), "kéchantillons");
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(Find<Button>(Keypad(), "btngrdNumUnite_1").get())), "Méchantillons");
    Keys(c.keys);
    ASSERT_TRUE(Tap(Find<Button>(Keypad(), ("btngrdNumUnite_" + std::to_string(c.unit_key)).c_str()).get()));
    Keys({"ok"});
    RunPosted();
    EXPECT_EQ(SetupFloat(kFileLength), c.size);
    EXPECT_EQ(SetupByte(kFileMillions), c.millions);
    EXPECT_EQ(SetupByte(kFileMaximum), c.maximum);
    EXPECT_EQ(Find<plat::xaml::CheckBox>(page_, "chkgrdFichier_2")->GetIsChecked(), c.maximum == 1);
    EXPECT_EQ(Caption("btngrdFichier_4"), c.shown);
  }
  // Cancel changes nothing, not even the maximum size.
  Key("btngrdFichier_4");
  Keys({"5", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(SetupFloat(kFileLength), 1000.0f);
  EXPECT_EQ(SetupByte(kFileMillions), 1);
  EXPECT_EQ(SetupByte(kFileMaximum), 1);

  // From the real-time save group the keypad has no decimal key.
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kRealtime, 1);
  Show();
  Key("btngrdFichierSuppl_4");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_10").get()));
  Keys({"2", "5"});
  ASSERT_TRUE(Tap(Find<Button>(Keypad(), "btngrdNumUnite_0").get()));
  Keys({"ok"});
  RunPosted();
  EXPECT_EQ(SetupFloat(kFileLength), 25.0f);
  EXPECT_EQ(SetupByte(kFileMaximum), 0);
  EXPECT_EQ(Caption("btngrdFichierSuppl_4"), "Taille du fichier\n25 k échantillons");
}

TEST_F(AcquisitionPageKeys, TheFileWindowOpensOnTheRecordingFolderLists) {
  Show();
  struct Case {
    const char* key;
    uint8_t folders, files;
  };
  for (const Case& c : {Case{"btngrdFichier_1", 1, 0}, Case{"btngrdFichier_2", 0, 1}}) {
    SCOPED_TRACE(c.key);
    PrefsBytes()[kFileContextByte] = 0;
    Key(c.key);
    ASSERT_EQ(TopId(), kWndFichier);
    EXPECT_EQ(PrefsBytes()[kFileContextByte], 1);
    EXPECT_EQ(FolderListEnabled, c.folders);
    EXPECT_EQ(FileListEnabled, c.files);
    // What the window stored is shown when it closes.
    std::strcpy(reinterpret_cast<char*>(SetupBytes() + kFolderField), "\\Essais\\");
    CloseTop();
    EXPECT_EQ(Text("grdFichier", 0), "\\Essais\\File_Record_");
    EXPECT_EQ(Text("grdFichier", 1), "\\Essais\\");
  }
}

TEST_F(AcquisitionPageKeys, TheSavedBlocksFileIsTakenFromThePathTheFileWindowHandsBack) {
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kRealtime, 0);
  SetSetupByte(0x46f2, 1);  // save the block to a file: its key shows
  Show();
  ASSERT_TRUE(Shown("grdSuiteAcq", 3));
  // The window's exit key hands back the volume, the folder and the stem.
  std::strcpy(reinterpret_cast<char*>(SetupBytes() + kFolderField), "\\Essais\\");
  std::strcpy(reinterpret_cast<char*>(SetupBytes() + kStemField), "Mesure");
  Key("btngrdSuiteAcq_3");
  ASSERT_EQ(TopId(), kWndFichier);
  EXPECT_EQ(FileListEnabled, 1);
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdFichier_11").get()));
  Advance(10);
  EXPECT_EQ(Top(), nullptr);
  EXPECT_EQ(SetupText(kStemField), "Mesure______");
  EXPECT_EQ(SetupText(kFolderField), "\\Essais\\");
  EXPECT_EQ(Text("grdSuiteAcq", 3), "\\Essais\\");
  RunPosted();

  // Paths of every shape write within the two fields and nothing past them.
  struct Case {
    const char16_t* path;
    const char* stem;
    const char* folder;
  };
  const Case cases[] = {
      {u"\\SD card\\FolderREC\\Essai", "Essai_______", "\\FolderREC\\"},
      {u"\\SD card\\Essai", "Essai_______", "\\"},
      {u"\\Essai", "Essai_______", ""},
      {u"Essai", "Essai_______", ""},
      {u"\\SD card\\A\\B\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKL", "\\A\\B\\"},
      {u"\\SD card\\A\\un essai", "un_essai____", "\\A\\"},
      {u"Fichier : Essai", "Essai_______", ""},
      {u"\\SD card\\", "____________", "\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Utf16ToCp1252(c.path));
    SetSetupByte(kStemLength, 0x5a);
    const std::vector<uint8_t> tail(SetupBytes() + kStemLength, SetupBytes() + kFolderField);
    Key("btngrdSuiteAcq_3");
    ASSERT_EQ(TopId(), kWndFichier);
    std::u16string(c.path).copy(FilePathExchange, kFilePathExchangeChars - 1);
    FilePathExchange[std::u16string(c.path).size()] = u'\0';
    EXPECT_EQ(CloseTop(), std::vector<std::string>{"CommitConfig"});
    EXPECT_EQ(SetupText(kStemField), c.stem);
    EXPECT_EQ(SetupText(kFolderField), c.folder);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), SetupBytes() + kStemLength)) << "past the stem";
  }
  // Nothing handed back: nothing changes.
  Key("btngrdSuiteAcq_3");
  FilePathExchange[0] = u'\0';
  EXPECT_TRUE(CloseTop().empty());
  EXPECT_EQ(SetupText(kStemField), "____________");
  EXPECT_EQ(SetupText(kFolderField), "\\");
}

TEST_F(AcquisitionPageKeys, TheRealTimeSaveGroupOpensTheFileWindowAndThePeriodWindow) {
  ChartRecording();
  SetSetupByte(kRealtime, 1);
  SetSetupByte(kStart + kMode, 0);
  Show();
  ASSERT_TRUE(Shown("grdFichierSuppl", 5));  // the period key of chart recording
  Key("btngrdFichierSuppl_2");
  ASSERT_EQ(TopId(), kWndFichier);
  EXPECT_EQ(FolderListEnabled, 1);
  EXPECT_EQ(FileListEnabled, 0);
  CloseTop();
  // Its period key opens the window while a run goes on too.
  PrefsBytes()[kRecorderStateByte] = 1;
  Key("btngrdFichierSuppl_5");
  ASSERT_EQ(TopId(), kWndPeriode);
  window_ = Top();
  TapIn("rbtgrdPeriode_11");
  EXPECT_EQ(U32(kSamplingIndex), 20u);
  EXPECT_EQ(Caption("btngrdFichierSuppl_5"), "2 ms (500 Hz)");
}

TEST_F(AcquisitionPageKeys, ChartKeysOpenTheSpeedWindowOfThePlotType) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetU32(kPaperSpeed, 12);
  Show();
  Key("btngrdPapier_2");
  ASSERT_EQ(TopId(), kWndVitessePapier);
  window_ = Top();
  EXPECT_EQ(TapIn("rbtgrdVitessePapier_2"), std::vector<std::string>{"CommitConfig"});  // 5 mm/min
  EXPECT_EQ(TopId(), kWndVitessePapier);                                                // it stays open
  ASSERT_TRUE(Tap(Find<Button>(window_, "btngrdVitessePapier_11").get()));
  Advance(5);
  EXPECT_EQ(Top(), nullptr);
  EXPECT_EQ(Caption("btngrdPapier_2"), "5 mm/min\n2 min/cm");
  // Its closing hands the speed to the chart after the setup, in that order.
  ASSERT_EQ(PendingBackgroundCalls(), 2);
  EXPECT_EQ(PendingBackgroundCallAt(0), &CommitConfig);
  EXPECT_EQ(PendingBackgroundCallAt(1), &DeferredSetSpeedIndex);
  std::thread background(RunBackgroundCalls);
  background.join();
  EXPECT_EQ(PendingBackgroundCalls(), 0);
  EXPECT_EQ(U32(kPaperSpeed), 7u);

  // The steppers hand the speed over and change nothing themselves.
  for (const char* step : {"rbtngrdPapier_3", "rbtngrdPapier_4"}) {
    EXPECT_EQ(Key(step), (std::vector<std::string>{"CommitConfig", "DeferredSetSpeedIndex"})) << step;
    EXPECT_EQ(U32(kPaperSpeed), 7u);
  }

  // A text plot opens the interval window; its closing shows the interval.
  EXPECT_EQ(Key("rbtgrdPapier_1").back(), "CommitConfig");
  EXPECT_EQ(SetupByte(kTextPlot), 1);
  Key("btngrdPapier_2");
  ASSERT_EQ(TopId(), kWndVitesseTexte);
  window_ = Top();
  TapIn("rbtgrdVitesseTexte_3");  // 10 s
  EXPECT_EQ(U32(0x46e4), 31u);
  EXPECT_TRUE(TapIn("btngrdVitesseTexte_11").empty());
  EXPECT_EQ(Caption("btngrdPapier_2"), "10 s (0.1 Hz)");
  // The plot set-up key opens the paper window.
  Key("btngrdPapier_5");
  EXPECT_EQ(TopId(), kWndPapier);
  EXPECT_TRUE(CloseTop().empty());
}

TEST_F(AcquisitionPageKeys, ConditionKeysOpenTheirWindowsAndTheSummariesFollow) {
  ChartRecording();
  SetSetupByte(kRealtime, 0);
  SetSetupByte(kStart + kMode, 0);
  SetSetupByte(kStop + kMode, 0);
  Show();
  EXPECT_EQ(Text("grdStart", 0), "Départ manuel");
  EXPECT_FALSE(GroupShown("grdSuiteAcq"));
  Key("btngrdStart_15");
  ASSERT_EQ(TopId(), kWndStart);
  SetSetupByte(kStart + kMode, 2);  // as the window stores it: a delay
  CloseTop();
  EXPECT_EQ(Text("grdStart", 0).rfind("Départ sur délai", 0), 0u) << Text("grdStart", 0);
  Key("btngrdArret_15");
  ASSERT_EQ(TopId(), kWndStop);
  SetSetupByte(kStop + kMode, 3);
  CloseTop();
  EXPECT_EQ(Text("grdArret", 0).rfind("Arrêt longueur papier", 0), 0u) << Text("grdArret", 0);
  EXPECT_TRUE(GroupShown("grdSuiteAcq"));  // both conditions set: what follows is offered
  EXPECT_EQ(Key("rbtgrdSuiteAcq_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kRearm), 1);
}

TEST_F(AcquisitionPageKeys, TemplateKeysPickTheChannelsAndEditTheTemplate) {
  MemoryBlocks();
  SetSetupByte(kGoNoGo, 1);
  SetSetupByte(kStop + kMode, 3);
  ClearChannels(kTemplateChannels);
  SetBit(kTemplateChannels, 0);
  SetBit(kValid, 1);
  Show();
  EXPECT_EQ(Text("grdGabarit", 0), "1 voie gabarit : A1 ");
  TemplateChannelPick = 0;
  Key("btngrdGabarit_1");
  ASSERT_EQ(TopId(), kWndCopieVoie);
  EXPECT_EQ(TemplateChannelPick, 1);
  ASSERT_TRUE(Tap(Find<plat::xaml::CheckBox>(Top(), "chkgrdCopieVoie_1").get()));
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdCopieVoie_6").get()));
  Advance(10);
  RunPosted();
  EXPECT_EQ(Top(), nullptr);
  EXPECT_EQ(Text("grdGabarit", 0), "2 voies gabarit : A1 A2 ");

  // No record to take the template from: the information window says so.
  RecordLoaded = 0;
  TemplateEditMode = 0;
  Key("btngrdGabarit_2");
  EXPECT_EQ(TopId(), kWndInfo);
  EXPECT_EQ(InfoWindowText(), "Aucune voie enregistrée\n en mémoire");
  EXPECT_EQ(CurrentPageId, kPageTrigger);
  CloseTop();
  // With one, the trace page edits the template.
  RecordLoaded = 1;
  Key("btngrdGabarit_2");
  EXPECT_EQ(CurrentPageId, kPageFtSecondMode);
  EXPECT_EQ(TemplateEditMode, 1);
  RunPosted();
}

TEST_F(AcquisitionPageKeys, FileOptionsStoreTheirBoxes) {
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kRealtime, 0);
  SetSetupByte(0x46f2, 0);
  Show();
  EXPECT_FALSE(Shown("grdFichierSuppl", 4));
  Key("chkgrdFichierSuppl_0");
  EXPECT_EQ(SetupByte(kRealtime), 1);
  EXPECT_TRUE(Shown("grdFichierSuppl", 4));
  Key("chkgrdFichierSuppl_0");
  EXPECT_EQ(SetupByte(kRealtime), 0);
  EXPECT_FALSE(Shown("grdFichierSuppl", 4));
  // The real-time save's maximum size forces the largest file.
  SetSetupByte(kFileMaximum, 0);
  SetSetupFloat(kFileLength, 20.0f);
  SetSetupByte(kFileMillions, 0);
  Key("chkgrdFichierSuppl_0");
  EXPECT_EQ(Caption("btngrdFichierSuppl_4"), "Taille du fichier\n20 k échantillons");
  Key("chkgrdFichierSuppl_1");
  EXPECT_EQ(SetupByte(kFileMaximum), 1);
  EXPECT_EQ(Caption("btngrdFichierSuppl_4"), "Taille du fichier\n1000 M échantillons");
  Key("chkgrdFichierSuppl_0");
  // Saving the block offers the key of its file.
  EXPECT_FALSE(Shown("grdSuiteAcq", 3));
  Key("chkgrdSuiteAcq_2");
  EXPECT_EQ(SetupByte(0x46f2), 1);
  EXPECT_TRUE(Shown("grdSuiteAcq", 3));

  // Acquisition into a file: its maximum-size box.
  SetSetupByte(kMemoryMode, 1);
  SetSetupByte(kFileRecording, 1);
  SetSetupByte(kFileMaximum, 0);
  SetSetupFloat(kFileLength, 20.0f);
  SetSetupByte(kFileMillions, 0);
  Show();
  EXPECT_EQ(Caption("btngrdFichier_4"), "Taille du fichier\n20 k échantillons");
  Key("chkgrdFichier_2");
  EXPECT_EQ(SetupByte(kFileMaximum), 1);
  EXPECT_EQ(Caption("btngrdFichier_4"), "Taille du fichier\n1000 M échantillons");
}

}  // namespace
