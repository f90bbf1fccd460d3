// The copy-target selectors (windows 60 and 70) as the single-channel page
// opens them: targets ticked across pages, OK copying every per-channel
// setting of the edited channel onto each in ascending order, Cancel
// copying nothing, and the special inputs kept apart from the inputs.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "picker_fixture.h"
#include "platform/xaml/check_box.h"
#include "settings/channel_handlers.h"
#include "ui/shell/app_shell.h"

namespace {

using plat::xaml::Button;
using plat::xaml::CheckBox;
using plat::xaml::Grid;
using qar_test::PickerTest;

// Every per-channel field of the setup for one channel, as bytes.
std::string ChannelSettings(int c) {
  const SetupBlock& s = ::Setup;
  std::string out;
  // Takes the entry by reference, so sizeof covers the whole of it even when it is an array.
  // Floats are compared by their bytes. A per-channel field added to the setup must be added to
  // this list too, or the tests will not notice that it is not copied.
  auto add = [&out](const auto& entry) { out.append(reinterpret_cast<const char*>(&entry), sizeof entry); };
  add(s.ChannelType[c]), add(s.ChannelOption[c]), add(s.ChannelRange[c]), add(s.ChannelRtdWiring[c]);
  add(s.ChannelLeadResistance[c]), add(s.ChannelThermoType[c]), add(s.ChannelColdJunction[c]);
  add(s.ChannelTempUnit[c]), add(s.ChannelFilterOn[c]), add(s.ChannelFilterCutoff[c]), add(s.ChannelFloatA90[c]);
  add(s.ChannelFunction[c]), add(s.ChannelShunt[c]), add(s.ChannelSamplePeriod[c]), add(s.ChannelDisplaySpan[c]);
  add(s.ChannelDisplayLevel[c]), add(s.ChannelScreenPosition[c]), add(s.ChannelByte2E54[c]), add(s.ChannelCoeffA[c]);
  add(s.ChannelCoeffB[c]), add(s.ChannelCoeffC[c]), add(s.ChannelCoeffD[c]), add(s.ChannelScaleMode[c]);
  add(s.ChannelOffset[c]), add(s.ChannelThresholds[c]), add(s.ChannelThresholdFlags[c]);
  // The unit is taken as exactly six characters, padded with spaces as in "kPa   ", with no
  // reliance on a terminator.
  out.append(s.ChannelUserUnits[c], 6);
  return out;
}

class CopyTargets : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // CurrentChannel is a global that OpenFor overwrites, so it is kept here and put back in
    // TearDown.
    saved_channel_ = CurrentChannel;
    // The edited channel's settings differ from every other channel's.
    for (int c : {5, 201}) {
      SetupBlock& s = ::Setup;
      s.ChannelCoeffA[c] = 2.5f;
      s.ChannelOffset[c] = 1.25f;
      s.ChannelFilterOn[c] = 1;
      s.ChannelDisplaySpan[c] = 40.0f;
      std::memcpy(s.ChannelUserUnits[c], "kPa   ", 6);
    }
    // Clears the call queue so that the tests can take PendingBackgroundCalls as the number of
    // commits their own copies posted.
    ResetCallQueueState();
  }
  void TearDown() override {
    CurrentChannel = saved_channel_;
    // Some tests switch to English, and a failed ASSERT can leave them before they finish. The
    // language is therefore restored here, ahead of the base class's own clean-up.
    SetCurrentLanguage(kLangFrench);
    PickerTest::TearDown();
  }
  void OpenFor(uint8_t edited) {
    // Must be set before the window opens: the edited channel decides which page is shown first
    // and which tabs can be used.
    CurrentChannel = edited;
    ASSERT_NE(Open(ModelFlag ? kWndValidationVoieMultiple10Channels : kWndValidationVoieMultiple), nullptr);
  }
  plat::xaml::Ref<CheckBox> Box(int i) { return El<CheckBox>("chkgrdVoie_" + std::to_string(i)); }
  // Here chkgrdMesure_0 is a check box that ticks or unticks the whole page.
  plat::xaml::Ref<CheckBox> GroupBox() { return El<CheckBox>("chkgrdMesure_0"); }
  plat::xaml::UIElement* TabAt(int k) { return El<Grid>("grdGroupeOngletVoie")->Children().At(size_t(k + 1)); }
  std::string GroupText() { return plat::Utf16ToCp1252(GroupBox()->GetContentText()); }
  void Ok() { ASSERT_TRUE(Tap(El<Button>("btnExitOK").get())); }
  void Cancel() { ASSERT_TRUE(Tap(El<Button>("btnExitCancel").get())); }

  uint8_t saved_channel_ = 0;
};

TEST_F(CopyTargets, OkWithNothingTickedOnlyAppliesAndCloses) {
  // The copy is taken before the window opens, so the comparison of the whole setup at the end
  // covers the opening as well as OK.
  const SetupBlock before = ::Setup;
  OpenFor(5);
  EXPECT_FALSE(El<Grid>("grdFonctionSelection")->IsVisibleInTree());
  EXPECT_EQ(GroupText(), "Sélectionner le groupe");
  Ok();
  Settle();
  EXPECT_EQ(results_, 1);
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(PendingBackgroundCalls(), 0);  // no copy posted its commit
  EXPECT_EQ(std::memcmp(&before, &::Setup, sizeof before), 0);
}

TEST_F(CopyTargets, EachTickedTargetGetsEveryChannelSettingInAscendingOrder) {
  OpenFor(5);
  // The ticks are made out of order on purpose: 7, 5, then 26 (box 6 of the second page, 20 + 6),
  // then 2. The copies must still run 2, 7, 26.
  ASSERT_TRUE(Tap(Box(7).get()));
  ASSERT_TRUE(Tap(Box(5).get()));  // the edited channel itself
  ASSERT_TRUE(Tap(TabAt(1)));
  ASSERT_TRUE(Tap(Box(6).get()));  // B7, not acquired: any channel may receive
  EXPECT_FLOAT_EQ(Box(6)->GetOpacity(), 1.0f);
  ASSERT_TRUE(Tap(TabAt(0)));
  EXPECT_TRUE(Box(7)->GetIsChecked() && Box(5)->GetIsChecked());  // the ticks survive a tab change
  ASSERT_TRUE(Tap(Box(2).get()));
  const std::string edited = ChannelSettings(5);
  const std::string untouched = ChannelSettings(3);
  // The targets must differ from the edited channel beforehand, otherwise the equality checked
  // after OK would prove nothing.
  for (int c : {2, 7, 26}) ASSERT_NE(ChannelSettings(c), edited) << c;
  Ok();
  for (int c : {2, 7, 26}) EXPECT_EQ(ChannelSettings(c), edited) << c;
  EXPECT_EQ(ChannelSettings(3), untouched);
  EXPECT_EQ(CopyTargetChannel, 26);        // the last target: in ascending order
  // Four channels are ticked but only three commits are waiting, because channel 5 is not copied
  // onto itself. The count is read before Settle.
  EXPECT_EQ(PendingBackgroundCalls(), 3);  // a commit per copy, none for the edited channel
  Settle();
  EXPECT_EQ(results_, 1);
}

TEST_F(CopyTargets, CancelCopiesNothing) {
  const SetupBlock before = ::Setup;
  OpenFor(5);
  // Ticks the whole page first, so that Cancel has twenty targets to leave alone.
  ASSERT_TRUE(Tap(GroupBox().get()));
  Cancel();
  Settle();
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(std::memcmp(&before, &::Setup, sizeof before), 0);
}

TEST_F(CopyTargets, TheSpecialInputsAndTheInputsAreKeptApart) {
  OpenFor(201);
  // Channel 201 is a special input, so the window opens straight on page 10 and the ten module
  // tabs are disabled and faded. For an ordinary channel it is the special tab that is closed off.
  EXPECT_EQ(CopyTargetPage, 10u);
  for (int k = 0; k < 10; k++) {
    EXPECT_FALSE(Enabled(TabAt(k))) << k;
    EXPECT_FLOAT_EQ(TabAt(k)->GetOpacity(), 0.15f);
  }
  EXPECT_TRUE(Enabled(TabAt(10)));
  // The surplus boxes are hidden here, whereas the custom group editor keeps them in place at zero
  // opacity.
  for (int i = 0; i < 20; i++) EXPECT_EQ(Box(i)->IsVisibleInTree(), i < 4) << i;
  EXPECT_EQ(plat::Utf16ToCp1252(Box(3)->GetContentText()), "Voie K4");
  ASSERT_TRUE(Tap(Box(3).get()));
  Ok();
  // Box 3 of the special page is channel 200 + 3 = 203.
  EXPECT_EQ(ChannelSettings(203), ChannelSettings(201));
  Settle();

  // A second opening in the same test shows that neither the page nor the ticks of the first are
  // carried over: box 3 was ticked before and must now be clear.
  OpenFor(5);
  EXPECT_EQ(CopyTargetPage, 0u);
  EXPECT_FALSE(Enabled(TabAt(10)));
  EXPECT_FLOAT_EQ(TabAt(10)->GetOpacity(), 0.15f);
  EXPECT_TRUE(Enabled(TabAt(2)));
  EXPECT_FALSE(Enabled(TabAt(3)));       // D not fitted
  EXPECT_FALSE(Box(3)->GetIsChecked());  // nothing ticked at opening
}

// The group box's caption follows the page's ticks: in the language after
// the group box, in the fixed French texts after a channel box.
TEST_F(CopyTargets, TheGroupBoxTicksThePageAndIsCaptionedInTheLanguage) {
  // These texts are spelled differently from the fixed ones checked further down ("Sélectionner"
  // against "Selectionner"). Even in French the caption thus tells whether the group box or a
  // channel box wrote it last.
  const struct {
    uint8_t language;
    const char* select;
    const char* deselect;
  } cases[] = {
      {kLangFrench, "Sélectionner le groupe", "Désélectionner le groupe"},
      {kLangEnglish, "Select the group", "Deselect the group"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.language));
    SetCurrentLanguage(c.language);
    OpenFor(5);
    EXPECT_EQ(GroupText(), c.select);
    ASSERT_TRUE(Tap(GroupBox().get()));
    for (int i = 0; i < 20; i++) EXPECT_TRUE(Box(i)->GetIsChecked()) << i;
    EXPECT_EQ(GroupText(), c.deselect);
    // The group box works as a key: it ticks the page but does not stay checked itself. What the
    // next tap will do is shown by its caption alone.
    EXPECT_FALSE(GroupBox()->GetIsChecked());
    // With 19 of 20 boxes ticked the caption offers to select again; ticking the twentieth turns
    // it back to deselecting, with no tap on the group box.
    ASSERT_TRUE(Tap(Box(4).get()));
    EXPECT_EQ(GroupText(), "Selectionner le groupe");
    ASSERT_TRUE(Tap(Box(4).get()));
    EXPECT_EQ(GroupText(), "Déselectionner le groupe");
    EXPECT_FALSE(GroupBox()->GetIsChecked());
    ASSERT_TRUE(Tap(GroupBox().get()));
    for (int i = 0; i < 20; i++) EXPECT_FALSE(Box(i)->GetIsChecked()) << i;
    EXPECT_EQ(GroupText(), c.select);
    // The boxes only show the selection. The set that holds the targets is tested as well, once
    // empty and once with all twenty channels of the page.
    for (int ch = 0; ch < 20; ch++) EXPECT_FALSE(ChannelSetTest(CopyTargetSelection, uint8_t(ch))) << ch;
    ASSERT_TRUE(Tap(GroupBox().get()));
    for (int ch = 0; ch < 20; ch++) EXPECT_TRUE(ChannelSetTest(CopyTargetSelection, uint8_t(ch))) << ch;
    Cancel();
    Settle();
  }
}

TEST_F(CopyTargets, OnTheTenInputModelTheSpecialTabStaysButItsCellsAreOutOfReach) {
  FitModules(1, true);
  OpenFor(5);
  EXPECT_EQ(plat::Utf16ToCp1252(dynamic_cast<Button*>(TabAt(0))->GetContentText()), "A1-A10");
  EXPECT_TRUE(Enabled(TabAt(0)) && Enabled(TabAt(1)));
  ASSERT_TRUE(Tap(TabAt(1)));
  // Page number 10 again stands for the special inputs, though the tab is the second of two.
  EXPECT_EQ(CopyTargetPage10, 10u);
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(Box(i)->IsVisibleInTree(), i < 4) << i;
    if (i < 4) {
      // On this model the special tab can be opened while an ordinary channel is edited. The four
      // cells are visible but disabled, which is what keeps the two kinds of input apart here.
      EXPECT_FALSE(Enabled(Box(i).get())) << i;
    }
  }
  ASSERT_TRUE(Tap(TabAt(0)));
  for (int i = 0; i < 10; i++) ASSERT_TRUE(Tap(Box(i).get()));
  EXPECT_EQ(GroupText(), "Déselectionner le groupe");  // ten ticked: a full page (a box's fixed text)
  // Clears the full page, so that only channels 0 and 9, the two ends of the page, are left as
  // targets.
  ASSERT_TRUE(Tap(GroupBox().get()));
  for (int i : {0, 9}) ASSERT_TRUE(Tap(Box(i).get()));
  Ok();
  for (int c : {0, 9}) EXPECT_EQ(ChannelSettings(c), ChannelSettings(5)) << c;
  Settle();

  // For a special input the roles are reversed: the module tab is closed off, and the cells that
  // were out of reach above can now be ticked.
  OpenFor(202);
  EXPECT_FALSE(Enabled(TabAt(0)));
  EXPECT_FLOAT_EQ(TabAt(0)->GetOpacity(), 0.15f);
  EXPECT_EQ(CopyTargetPage10, 10u);
  EXPECT_TRUE(Enabled(Box(0).get()));
  Cancel();
}

TEST_F(CopyTargets, TheLayoutsKeepTheirContractAndAreDrawn) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    FitModules(3, model == 1);
    OpenFor(5);
    ExpectChild<plat::xaml::TextBlock>("grdGroupeOngletVoie", 0);
    const int tabs = model ? 2 : 11;
    for (int k = 0; k < tabs; k++) {
      const std::string name =
          k == tabs - 1 ? "btngrdAcquisitionGroupe_Spe_11" : "btngrdAcquisitionGroupe_" + std::to_string(k + 1);
      ExpectChild<Button>("grdGroupeOngletVoie", k + 1, name.c_str());
    }
    ExpectChild<plat::xaml::TextBlock>("grdGroupeSelection", 0);
    // The text in this place is hidden in this window. In the custom group editor the same child
    // carries the refusal.
    EXPECT_FALSE(El<Grid>("grdGroupeSelection")->Children().At(0)->IsVisibleInTree());
    ExpectChild<CheckBox>("grdGroupeSelection", 1, "chkgrdMesure_0");
    for (int i = 0; i < (model ? 10 : 20); i++)
      ExpectChild<CheckBox>("grdVoieSelection", i, ("chkgrdVoie_" + std::to_string(i)).c_str());
    for (int j = 0; j < 4; j++)
      ExpectChild<CheckBox>("grdFonctionSelection", j, ("chkgrdFonction_" + std::to_string(j)).c_str());
    ExpectChild<Button>("grdExit", 0, "btnExitCancel");
    ExpectChild<Button>("grdExit", 1, "btnExitOK");
    const std::string xaml = qar_test::ReadLayout(model ? "183_Wnd_ValidationVoieMultiple10Channels.xaml"
                                                        : "182_Wnd_ValidationVoieMultiple.xaml");
    // The cancel key shows the exit cross, the OK key the tick.
    for (const char* image : {"#237", "#325"})
      EXPECT_NE(xaml.find(std::string("<Image Source=\"") + image + "\""), std::string::npos) << image;
    if (model == 0) {
      // The pass ends in English, so the second model is checked in that language. Its checks rest
      // on element names and image numbers, not on captions.
      for (uint8_t lang : {kLangFrench, kLangEnglish}) {
        SetCurrentLanguage(lang);
        // Closes the window left open by the checks above or by the previous language, as each
        // language needs a new opening. The last window opened is closed by the Cancel after this
        // block.
        Cancel();
        Settle();
        OpenFor(5);
        // Ticks are not kept from one opening to the next, so this ticks one box in each language
        // and the caption goes on offering to select.
        ASSERT_TRUE(Tap(Box(6).get()));
        // The caption a box click wrote (fixed French), and the tabs' caption
        // in the picture's language.
        EXPECT_EQ(GroupText(), "Selectionner le groupe");
        EXPECT_EQ(TextOf(El<Grid>("grdGroupeOngletVoie")->Children().At(0)),
                  lang == kLangFrench ? "Groupes" : "Groups");
        SavePicture(lang == kLangFrench ? "ui_copy_targets" : "ui_copy_targets_en");
      }
    }
    Cancel();
    Settle();
  }
}

}  // namespace
