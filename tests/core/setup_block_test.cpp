// The setup and preferences layouts against their documented offsets and sizes,
// written out here on their own: every field where the layout places it, the
// fields tiling the block without gaps, and the bytes little-endian.
#include "core/setup_block.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/prefs_block.h"
#include "core/service_files.h"

namespace {

// One row holds two views of a field: what the compiler made of the struct, and what the layout
// asks for. The numbers on the second side are typed by hand, so a change in the header cannot
// move both sides together and still pass.
struct FieldRow {
  const char* name;
  // Filled by offsetof and sizeof in the macros below, so these two follow the struct whenever it
  // is edited.
  size_t actual_offset;
  size_t actual_size;
  // Literals from the tables. ExpectTiles also walks these on their own, which catches a slip in
  // the table itself.
  size_t offset;
  size_t size;
};

// The field name is stringised for the failure text and used again in offsetof and sizeof, so a
// renamed field stops the build here instead of leaving a stale label. The sizeof operand is not
// evaluated, so no SetupBlock object is needed.
#define F(name, off, size) \
  { #name, offsetof(SetupBlock, name), sizeof(SetupBlock::name), off, size }
// Same as F with PrefsBlock in place of SetupBlock; the struct type is written into the expansion,
// hence two macros. Both are undefined after the tables, which keeps such short names from leaking
// into the tests.
#define P(name, off, size) \
  { #name, offsetof(PrefsBlock, name), sizeof(PrefsBlock::name), off, size }

// Rows must stay in ascending offset order, and reserved bytes need rows too, because ExpectTiles
// expects each row to start where the one before it ended. Splitting a reserved field means
// replacing its row with rows of the same total size. The last row closes the block: 0x844f is
// 33871, and 33871 + 137 = 34008.
const std::vector<FieldRow> kSetupRows = {
    F(SetupVersion, 0x0, 2),
    F(SetupReserved02, 0x2, 1),
    F(EditionLetter, 0x3, 1),
    F(InstrumentIdText, 0x4, 15),
    F(SavedModuleCount, 0x13, 1),
    F(ModbusServerOn, 0x14, 1),
    F(SavedModelFlag, 0x15, 1),
    F(SetupReserved16, 0x16, 13),
    F(SavedVersionText, 0x23, 32),
    F(GoNoGoMode, 0x43, 1),
    F(SaveOnRunKey, 0x44, 1),
    F(MemoryMode, 0x45, 1),
    F(FileRecording, 0x46, 1),
    F(PeakDetectOn, 0x47, 1),
    F(LegacyBytes48, 0x48, 2),
    F(SetupReserved4A, 0x4a, 2),
    F(ValidChannels, 0x4c, 36),
    F(SavedChannelSelections, 0x70, 144),
    F(ChannelType, 0x100, 204),
    F(ChannelOption, 0x1cc, 204),
    F(ChannelRange, 0x298, 204),
    F(ChannelShunt, 0x364, 816),
    F(ChannelRtdWiring, 0x694, 204),
    F(ChannelThermoType, 0x760, 204),
    F(ChannelColdJunction, 0x82c, 204),
    F(ChannelTempUnit, 0x8f8, 204),
    F(ChannelFilterOn, 0x9c4, 204),
    F(ChannelFloatA90, 0xa90, 816),
    F(ChannelFilterCutoff, 0xdc0, 816),
    F(ChannelFunction, 0x10f0, 204),
    F(ChannelDisplaySpan, 0x11bc, 976),
    F(ChannelDisplayLevel, 0x158c, 976),
    F(ChannelCoeffA, 0x195c, 976),
    F(ChannelCoeffB, 0x1d2c, 976),
    F(ChannelCoeffC, 0x20fc, 976),
    F(ChannelCoeffD, 0x24cc, 976),
    F(ChannelScreenPosition, 0x289c, 244),
    F(ChannelGridIndex, 0x2990, 244),
    F(ChannelColour, 0x2a84, 976),
    F(ChannelByte2E54, 0x2e54, 244),
    F(ChannelByte2F48, 0x2f48, 244),
    F(ChannelSamplePeriod, 0x303c, 204),
    F(ChannelFlag3108, 0x3108, 204),
    F(ChannelOffset, 0x31d4, 408),
    F(ChannelWord336C, 0x336c, 488),
    F(ChannelLeadResistance, 0x3554, 816),
    F(ChannelByte3884, 0x3884, 244),
    F(ChannelByte3978, 0x3978, 244),
    F(ChannelScaleMode, 0x3a6c, 244),
    F(ChannelThresholds, 0x3b60, 1952),
    F(ChannelThresholdFlags, 0x4300, 488),
    F(FunctionSourceA, 0x44e8, 40),
    F(FunctionSourceB, 0x4510, 40),
    F(FunctionOperator, 0x4538, 40),
    F(StartCondition, 0x4560, 176),
    F(StopCondition, 0x4610, 176),
    F(RearmMode, 0x46c0, 1),
    F(SaveMemoryOn, 0x46c1, 1),
    F(SetupByte46C2, 0x46c2, 1),
    F(PeriodicOn, 0x46c3, 1),
    F(SetupByte46C4, 0x46c4, 1),
    F(PeriodicMinute, 0x46c5, 1),
    F(PeriodicHour, 0x46c6, 1),
    F(PeriodicDay, 0x46c7, 1),
    F(SetupBytes46C8, 0x46c8, 4),
    F(SaveToFileOn, 0x46cc, 1),
    F(SetupReserved46CD, 0x46cd, 3),
    F(FileLength, 0x46d0, 4),
    F(FileLengthUnit, 0x46d4, 1),
    F(FileLengthMode, 0x46d5, 1),
    F(DirectPlotOn, 0x46d6, 1),
    F(SetupReserved46D7, 0x46d7, 1),
    F(BaseSpeed, 0x46d8, 4),
    F(PaperSpeedIndex, 0x46dc, 4),
    F(ExternalSpeedOn, 0x46e0, 1),
    F(MemorySpeedExt, 0x46e1, 1),
    F(SetupReserved46E2, 0x46e2, 2),
    F(TextSpeedIndex, 0x46e4, 4),
    F(MemorySamplingIndex, 0x46e8, 4),
    F(SetupWord46EC, 0x46ec, 4),
    F(MemoryBlockMode, 0x46f0, 1),
    F(PreTriggerSetting, 0x46f1, 1),
    F(SaveAfterAcquisition, 0x46f2, 1),
    F(ShowRecordAfterEndOn, 0x46f3, 1),
    F(OutputRecordMode, 0x46f4, 1),
    F(XyOutput, 0x46f5, 1),
    F(XyFormat, 0x46f6, 1),
    F(XyChannelX, 0x46f7, 1),
    F(XyFlag, 0x46f8, 1),
    F(XyChannelY, 0x46f9, 1),
    F(GraticuleMode, 0x46fa, 1),
    F(GraticuleOn, 0x46fb, 1),
    F(GridLayout, 0x46fc, 736),
    F(PaperOptions49DC, 0x49dc, 3),
    F(PaperOption49DF, 0x49df, 1),
    F(PaperSpacingMm, 0x49e0, 1),
    F(BinaryReadOption, 0x49e1, 1),
    F(BinaryReadOption2, 0x49e2, 1),
    F(ChartBoundaryOn, 0x49e3, 1),
    F(ChartDateOn, 0x49e4, 1),
    F(BinaryReadType, 0x49e5, 1),
    F(SetupReserved49E6, 0x49e6, 2),
    F(ScreenSpeedIndex, 0x49e8, 4),
    F(SetupByte49EC, 0x49ec, 1),
    F(ParameterTablesShown, 0x49ed, 1),
    F(ScaleLabelsShown, 0x49ee, 1),
    F(RunDisplayMode, 0x49ef, 1),
    F(RunDisplayModeB, 0x49f0, 1),
    F(SetupByte49F1, 0x49f1, 1),
    F(DisplayTriggerChannel, 0x49f2, 1),
    F(DisplayTriggerLevel, 0x49f3, 1),
    F(DisplayTriggerEdge, 0x49f4, 1),
    F(DisplayTriggerPosition, 0x49f5, 1),
    F(LogicTraceHeight, 0x49f6, 2),
    F(LogicGridOn, 0x49f8, 1),
    F(MemoryTriggerMode, 0x49f9, 1),
    F(SetupReserved49FA, 0x49fa, 2),
    F(MemoryTriggerCondition, 0x49fc, 160),
    F(AlarmMode, 0x4a9c, 4),
    F(AlarmModeReserved, 0x4aa0, 4),
    F(AlarmConditions, 0x4aa4, 960),
    F(AlarmBytes4E64, 0x4e64, 4),
    F(EpaParamColour0, 0x4e68, 4),
    F(MeasurementPanelOn, 0x4e6c, 1),
    F(SetupReserved4E6D, 0x4e6d, 3),
    F(BackgroundColour, 0x4e70, 4),
    F(GridColour, 0x4e74, 4),
    F(CursorColour, 0x4e78, 4),
    F(ChartColour4E7C, 0x4e7c, 4),
    F(TimeAxisMode, 0x4e80, 1),
    F(SetupByte4E81, 0x4e81, 1),
    F(DateFormat, 0x4e82, 1),
    F(FileNameMode, 0x4e83, 1),
    F(RecordingVolume, 0x4e84, 1),
    F(ScreenshotFormat, 0x4e85, 1),
    F(SetupByte4E86, 0x4e86, 1),
    F(SetupByte4E87, 0x4e87, 1),
    F(PeriodIndex4E88, 0x4e88, 4),
    F(PulsesPerMmTenths, 0x4e8c, 2),
    F(FillPreTriggerFirst, 0x4e8e, 1),
    F(SetupByte4E8F, 0x4e8f, 1),
    F(BenchMode, 0x4e90, 1),
    F(SetupByte4E91, 0x4e91, 1),
    F(SetupReserved4E92, 0x4e92, 2),
    F(FilePreTrigger, 0x4e94, 4),
    F(SetupWord4E98, 0x4e98, 4),
    F(ChannelSelection4E9C, 0x4e9c, 36),
    F(LogicColours, 0x4ec0, 128),
    F(SetupByte4F40, 0x4f40, 1),
    F(SetupByte4F41, 0x4f41, 1),
    F(SetupByte4F42, 0x4f42, 1),
    F(SetupReserved4F43, 0x4f43, 1),
    F(RingChannels, 0x4f44, 36),
    F(RingPeriodIndex, 0x4f68, 4),
    F(RingSaveOn, 0x4f6c, 1),
    F(SetupByte4F6D, 0x4f6d, 1),
    F(HarmonicsExportOn, 0x4f6e, 1),
    F(SetupByte4F6F, 0x4f6f, 1),
    F(SetupByte4F70, 0x4f70, 1),
    F(SetupByte4F71, 0x4f71, 1),
    F(SetupReserved4F72, 0x4f72, 2),
    F(NetworkVoltageRatioOn, 0x4f74, 4),
    F(NetworkCurrentSensorMode, 0x4f78, 4),
    F(NetworkVoltageRatioExponent, 0x4f7c, 4),
    F(NetworkVoltageUnit, 0x4f80, 4),
    F(NetworkCurrentUnit, 0x4f84, 4),
    F(NetworkSensorExponentOut, 0x4f88, 4),
    F(NetworkSensorExponentIn, 0x4f8c, 4),
    F(NetworkRatio, 0x4f90, 16),
    F(NetworkNominalVoltage, 0x4fa0, 16),
    F(NetworkNominalCurrent, 0x4fb0, 16),
    F(PrimaryCurrent, 0x4fc0, 16),
    F(SecondaryValue, 0x4fd0, 16),
    F(NetworkFloat4FE0, 0x4fe0, 16),
    F(SetupByte4FF0, 0x4ff0, 1),
    F(SetupTexts4FF1, 0x4ff1, 620),
    F(SetupReserved525D, 0x525d, 3),
    F(MarkerColour, 0x5260, 20),
    F(SetupByte5274, 0x5274, 1),
    F(MeasurementCount, 0x5275, 1),
    F(MeasurementSlots, 0x5276, 12),
    F(NetworkAnalysisMode, 0x5282, 1),
    F(SetupReserved5283, 0x5283, 1),
    F(NetworkSettings, 0x5284, 20),
    F(EpaParamWords, 0x5298, 244),
    F(EpaParamMin, 0x538c, 244),
    F(EpaParamMax, 0x5480, 244),
    F(NetworkGridLayout, 0x5574, 736),
    F(SetupByte5854, 0x5854, 1),
    F(SetupReserved5855, 0x5855, 3),
    F(NetworkFields5858, 0x5858, 26),
    F(OemText, 0x5872, 256),
    F(SetupBytes5972, 0x5972, 3),
    F(NetworkModeRequest, 0x5975, 1),
    F(SetupReserved5976, 0x5976, 5),
    F(SetupBytes597B, 0x597b, 2),
    F(SetupReserved597D, 0x597d, 3),
    F(NetworkColours, 0x5980, 144),
    F(NetworkShownSet, 0x5a10, 36),
    F(NetworkChannelSet, 0x5a34, 36),
    F(ChannelSelection5A58, 0x5a58, 36),
    F(EpaParamColours, 0x5a7c, 244),
    F(SetupByte5B70, 0x5b70, 1),
    F(SetupReserved5B71, 0x5b71, 3),
    F(XyChannels, 0x5b74, 36),
    F(RearmSetupCount, 0x5b98, 1),
    F(GraphType, 0x5b99, 1),
    F(FunctionChannelOn, 0x5b9a, 40),
    F(FunctionUnitMode, 0x5bc2, 40),
    F(SetupWords5BEA, 0x5bea, 8),
    F(SetupBytes5BF2, 0x5bf2, 2),
    F(CustomGroup1, 0x5bf4, 264),
    F(CustomGroup2, 0x5cfc, 264),
    F(ChartTitle, 0x5e04, 124),
    F(ChartTitleTerminator, 0x5e80, 1),
    F(SetupReserved5E81, 0x5e81, 1),
    F(ChannelNames, 0x5e82, 6588),
    F(ChannelUserUnits, 0x783e, 1708),
    F(LogicChannelNames, 0x7eea, 640),
    F(SetupText816A, 0x816a, 27),
    F(PictureFileName, 0x8185, 27),
    F(RingFileStem, 0x81a0, 24),
    F(RecordFileStem, 0x81b8, 13),
    F(RecordFileStemLength, 0x81c5, 1),
    F(SetupReserved81C6, 0x81c6, 10),
    F(SetupText81D0, 0x81d0, 124),
    F(SetupReserved824C, 0x824c, 2),
    F(RecordFolder, 0x824e, 256),
    F(PictureFolder, 0x834e, 256),
    F(Clock12Hour, 0x844e, 1),
    F(SetupReserved844F, 0x844f, 137),
};

// Same ordering rule as the setup table. The text fields have odd lengths, so later fields start
// at odd offsets: LastSetupName at 0x2c with 33 bytes puts ChartImageFolder at 0x4d. The last row
// ends at 0x77b + 5 = 1920.
const std::vector<FieldRow> kPrefsRows = {
    P(Language, 0x0, 1),           P(PrefsReserved01, 0x1, 1),     P(RecorderState, 0x2, 1),
    P(PaperRunning, 0x3, 1),       P(RunTraceState, 0x4, 1),       P(PrefsReserved05, 0x5, 1),
    P(KeyboardLock, 0x6, 2),       P(KeyClickOn, 0x8, 1),          P(SaveMeasurementFile, 0x9, 1),
    P(FolderMarker, 0xa, 2),       P(FileContext, 0xc, 1),         P(BrowseVolume, 0xd, 1),
    P(OtherVolume, 0xe, 1),        P(BacklightAutoOff, 0xf, 1),    P(BacklightOffMinutes, 0x10, 1),
    P(InvertedBargraph, 0x11, 1),  P(LoadRecordSetup, 0x12, 1),    P(PrintCursors, 0x13, 1),
    P(PrefsReserved14, 0x14, 4),   P(ZoomStart, 0x18, 8),          P(ZoomLength, 0x20, 8),
    P(SetupLoadedMarker, 0x28, 2), P(Brightness, 0x2a, 1),         P(ChartImageOn, 0x2b, 1),
    P(LastSetupName, 0x2c, 33),    P(ChartImageFolder, 0x4d, 512), P(ChartImageFile, 0x24d, 53),
    P(NextMarkerText, 0x282, 249), P(BrowseFolder, 0x37b, 512),    P(FolderText57B, 0x57b, 512),
    P(PrefsReserved77B, 0x77b, 5),
};

#undef F
#undef P

// Takes the rows in table order and carries the end of the previous field along. The EXPECT macros
// do not stop the walk, so one run reports each field that moved, by name.
void ExpectTiles(const std::vector<FieldRow>& rows, size_t total) {
  // Starting at zero also requires the first row to sit at offset 0.
  size_t pos = 0;
  for (const FieldRow& r : rows) {
    // These two checks tie the table to the struct; the tiling check after them uses the table's
    // numbers alone.
    EXPECT_EQ(r.actual_offset, r.offset) << r.name;
    EXPECT_EQ(r.actual_size, r.size) << r.name;
    // Example: InstrumentIdText at 0x4 with 15 bytes ends at 0x13, which must be the offset of
    // SavedModuleCount. A larger offset there would be a gap, a smaller one an overlap.
    EXPECT_EQ(r.offset, pos) << "gap or overlap before " << r.name;
    // Set from the row's own offset, not added to the old position, so the walk picks up again
    // after a wrong row and does not fail for the whole rest of the table.
    pos = r.offset + r.size;
  }
  // Catches rows missing at the end, which no later row could reveal.
  EXPECT_EQ(pos, total);
}

TEST(SetupLayout, EveryFieldAtItsOffsetAndTheFieldsTileTheBlock) {
  // Needed besides the rows: padding after the last field would change sizeof while each offset
  // and size in the table still matched. The file loader also tells the current layout by this
  // byte count.
  EXPECT_EQ(sizeof(SetupBlock), 34008u);
  ExpectTiles(kSetupRows, 34008);
}

TEST(SetupLayout, PrefsFieldsAtTheirOffsets) {
  // The saved preferences file has this same length, so a change of size here changes the file
  // format too.
  EXPECT_EQ(sizeof(PrefsBlock), 1920u);
  ExpectTiles(kPrefsRows, 1920);
}

// These records are nested in the block, often as arrays, so an error in one is multiplied: four
// ChannelSelection records make the 144 bytes of SavedChannelSelections, and six TriggerCondition
// records make the 960 bytes of AlarmConditions.
TEST(SetupLayout, RecordTypesHaveTheirSizes) {
  EXPECT_EQ(sizeof(ChannelSelection), 36u);
  EXPECT_EQ(sizeof(ChannelGroup), 264u);
  EXPECT_EQ(sizeof(TriggerCondition), 160u);
  // A RunCondition wraps a 160-byte trigger: 8 bytes stand before it and 8 after it.
  EXPECT_EQ(sizeof(RunCondition), 176u);
  EXPECT_EQ(sizeof(GridLayout), 736u);
  EXPECT_EQ(sizeof(NetworkSettings), 20u);
  // AppConfigBlock and CalibrationData have no row in either table, so their total size is what is
  // pinned here, not their inner offsets.
  EXPECT_EQ(sizeof(AppConfigBlock), 6u);
  EXPECT_EQ(sizeof(CalibrationData), 92u);
}

// Fields written by name land on the documented bytes, least significant first.
TEST(SetupLayout, NamedFieldsWriteTheDocumentedBytes) {
  SetupBlock b;
  // Clears padding and unnamed bytes as well, so a byte that reads non-zero below can come only
  // from one of the assignments.
  std::memset(&b, 0, sizeof b);
  b.SetupVersion = 50;
  // Member at +0x22 of the selection: 0x4c + 0x22 = 0x6e.
  b.ValidChannels.LogicChannelCount = 0x11;
  // Four different byte values make the order visible: 0x04 has to come first, at 0x4564, and 0x01
  // last, at 0x4567.
  b.StartCondition.ConditionSamplingIndex = 0x01020304;
  // Lies behind the nested trigger, at 0x4560 + 0xac = 0x460c, so it also shows that the trigger
  // has its full length.
  b.StartCondition.Month = 12;
  // The trigger starts 8 bytes into the condition, 0x4610 + 8 = 0x4618, and LogicMask is its last
  // four bytes, from +0x9c to +0x9f.
  b.StopCondition.Trigger.LogicMask = 0xA1B2C3D4;
  // Index 5 is the last of the six alarm records, so the stride of 160 bytes is tested at its
  // furthest point. LogicPattern is at +0x98, directly before the mask.
  b.AlarmConditions[5].LogicPattern = 0x0000BEEF;
  // The grid bytes start 4 bytes into the record, and 243 is the last channel index.
  b.GridLayout.ChannelGrid[243] = 7;
  b.NetworkSettings.HarmonicsRank = 9;
  // ModbusPort has no row in the table because it shares its four bytes with EpaParamColours[0],
  // at 0x5a7c. Writing either one changes the other, as the check on EpaParamColours below shows.
  b.ModbusPort = 502;
  // Two floats per channel: the second one of channel 243 lies at 243 * 8 + 4 from the start of
  // the array.
  b.ChannelThresholds[243][1] = -0.5f;
  b.LogicTraceHeight = 0x1234;
  // The very last byte of the names: 243 * 27 + 26 = 6587 in an array of 6588.
  b.ChannelNames[243][26] = 'z';
  // Looking at an object through unsigned bytes is allowed by the aliasing rules; the float
  // further down is copied out with memcpy for the same reason. -0.5f is exact in binary, so
  // comparing with EXPECT_EQ is sound.
  const auto* raw = reinterpret_cast<const uint8_t*>(&b);
  EXPECT_EQ(raw[0x0], 50);
  EXPECT_EQ(raw[0x6e], 0x11);
  EXPECT_EQ(raw[0x4564], 0x04);
  EXPECT_EQ(raw[0x4567], 0x01);
  EXPECT_EQ(raw[0x460c], 12);
  EXPECT_EQ(raw[0x4618 + 0x9c], 0xD4);
  EXPECT_EQ(raw[0x4618 + 0x9f], 0xA1);
  EXPECT_EQ(raw[0x4aa4 + 5 * 160 + 0x98], 0xEF);
  EXPECT_EQ(raw[0x46fc + 4 + 243], 7);
  EXPECT_EQ(raw[0x5290], 9);
  // 502 is 0x1F6, so 0xF6 comes first and 0x01 second.
  EXPECT_EQ(raw[0x5a7c], 502 & 0xFF);
  EXPECT_EQ(raw[0x5a7d], 502 >> 8);
  EXPECT_EQ(b.EpaParamColours[0], 502u);
  float f;
  std::memcpy(&f, raw + 0x3b60 + 243 * 8 + 4, 4);
  EXPECT_EQ(f, -0.5f);
  EXPECT_EQ(raw[0x49f6], 0x34);
  EXPECT_EQ(raw[0x49f7], 0x12);
  EXPECT_EQ(raw[0x5e82 + 243 * 27 + 26], 'z');
}

}  // namespace
