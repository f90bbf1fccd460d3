#include "settings/legacy_menu.h"

#include <cstdio>
#include <cstring>

#include "acquisition/run_display.h"
#include "chart/chart_buffers.h"
#include "chart/chart_services.h"
#include "core/call_trace.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/run_at_start.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/gonogo_template.h"
#include "recording/legacy_file_manager.h"
#include "remote/remote_status.h"
#include "settings/display_texts.h"
#include "settings/legacy_input.h"
#include "settings/numeric_entry.h"

std::atomic<uint8_t> LegacyScreenId = kLegacyScreenBuilding;
std::atomic<uint16_t> LegacyInputMode = 0;
const MenuItem* MenuSlotTable[kMenuLevels * kMenuSlots] = {};
const LangText* MenuLevelTitles[kMenuLevels] = {};
MenuPosition DefaultMenuPosition = {};
LegacyMenuState MenuState = {};
void (*MenuAfterPaintHook)() = nullptr;

namespace {

uint8_t& PositionByte(int n) { return MenuState.Position->bytes[n < 0 ? 0 : n > kMenuLevels ? kMenuLevels : n]; }

// A title shows its level when it is not null, not empty and not one blank.
bool TitleVisible(const LangText* title) {
  if (title == nullptr || title->null()) return false;
  const char* t = GetLangText(*title);
  return t[0] != '\0' && std::strcmp(t, " ") != 0;
}
bool TitleIsSeparator(const LangText* title) {
  return title != nullptr && !title->null() && std::strcmp(GetLangText(*title), " ") == 0;
}

void EmptyHook() {}

// ---- the panel text that PaintMenu builds ----
struct PanelPainter {
  int line = -1;         // panel line being written
  int16_t cursor_x = 0;  // legacy text cursor
  uint8_t level = 0;     // level being painted

  char* Line() { return line >= 0 && line < kMenuPanelLines ? MenuState.PanelText[line] : nullptr; }
  void StartLine(uint8_t map_entry) {
    ++line;
    ++MenuState.PanelLineCount;
    if (char* l = Line()) l[0] = '\0';
    if (line >= 0 && line < kMenuPanelLines) MenuState.LineLevelMap[line] = map_entry;
    cursor_x = MenuPanelLeft();
  }
  void Put(char c) {
    cursor_x = static_cast<int16_t>(cursor_x + kMenuCharWidth);
    if (char* l = Line()) {
      const size_t n = std::strlen(l);
      if (n + 1 < kMenuPanelLineChars) {
        l[n] = c;
        l[n + 1] = '\0';
      }
    }
  }
  // Writes an item text (bytes 1 and 2 switch the colour and are not
  // characters), wrapping onto a new line indented by four blanks when it
  // passes the right limit.
  bool Write(const char* text, int16_t right_limit) {
    int chars = 0;
    for (const char* p = text; *p; ++p) chars += (*p != 1 && *p != 2);
    bool wrapped = false;
    if (chars * kMenuCharWidth + cursor_x - kMenuCharWidth > right_limit) {
      StartLine(static_cast<uint8_t>(level + 1));
      for (int i = 0; i < 4; ++i) Put(' ');
      wrapped = true;
    }
    for (const char* p = text; *p; ++p)
      if (*p != 1 && *p != 2) Put(*p);
    return wrapped;
  }
};
PanelPainter Painter;

void Append(char* out, size_t cap, const char* text) {
  const size_t n = std::strlen(out);
  if (text) std::snprintf(out + n, cap - n, "%s", text);
}

const char* LabelOf(const MenuItem& item) { return item.Label ? GetLangText(*item.Label) : ""; }

// The single-language list entry k, or "" for a null list.
const char* PlainEntry(const LangText* list, uint8_t k) {
  if (list == nullptr) return "";
  const char* e = FindLangField(*list, k, nullptr, nullptr);
  return e ? e : "";
}

uint8_t U8(const MenuItem& item) { return item.Variable ? *static_cast<uint8_t*>(item.Variable) : 0; }

// The text an item writes in the panel; false for none.
bool BuildPanelText(const MenuItem& item, char* out, size_t cap) {
  out[0] = '\0';
  const uint8_t type = MenuItemTypeOf(item);
  char number[32];
  switch (type) {
    case kChoiceColumn:
    case kChoiceValue:
    case kTwoStateSwitch:
      Append(out, cap, LabelOf(item));
      Append(out, cap, "\1");
      if (item.Second.text) Append(out, cap, GetLangTextItem(*item.Second.text, U8(item)));
      Append(out, cap, "\2");
      return true;
    case kChoiceColumnPlain:
    case kChoiceValuePlain:
      Append(out, cap, LabelOf(item));
      Append(out, cap, " ");
      Append(out, cap, PlainEntry(item.Second.text, U8(item)));
      return true;
    case kInt16Value:
    case kUInt8Value:
    case kInt8Value: {
      Append(out, cap, LabelOf(item));
      int16_t v = 0;
      if (item.Variable) {
        if (type == kInt16Value)
          v = *static_cast<int16_t*>(item.Variable);
        else if (type == kUInt8Value)
          v = *static_cast<uint8_t*>(item.Variable);
        else
          v = *static_cast<int8_t*>(item.Variable);
      }
      if (!(type == kUInt8Value && item.Parameter == kParamNoNumber)) {
        FormatIntWidth(number, item.Parameter & kParamWidthMask, v);
        Append(out, cap, "\1");
        Append(out, cap, number);
        Append(out, cap, "\2");
      }
      if (item.Second.text) Append(out, cap, GetLangText(*item.Second.text));
      return true;
    }
    case kTextField:
      // At most the field's length: a name field may be kept without an end.
      if (item.Variable) {
        const char* text = static_cast<const char*>(item.Variable);
        const size_t length = (item.Parameter & kParamLengthMask) != 0
                                  ? strnlen(text, item.Parameter & kParamLengthMask)
                                  : std::strlen(text);
        const size_t n = std::strlen(out);
        if (n + length < cap) {
          std::memcpy(out + n, text, length);
          out[n + length] = '\0';
        }
      }
      return true;
    case kFixedPoint16: {
      Append(out, cap, LabelOf(item));
      const uint8_t d = item.Parameter & kParamDecimalsMask;
      double v = 0;
      if (item.Variable) {
        v = (item.Parameter & kParamSigned) ? *static_cast<int16_t*>(item.Variable)
                                            : *static_cast<uint16_t*>(item.Variable);
      }
      for (uint8_t i = 0; i < d; ++i) v /= 10.0;
      char format[8] = "%5.1f ";
      format[3] = static_cast<char>('0' + d);
      std::snprintf(number, sizeof number, format, v);
      Append(out, cap, "\1");
      Append(out, cap, number);
      Append(out, cap, "\2");
      if (item.Second.text) Append(out, cap, GetLangField(*item.Second.text, 0));
      return true;
    }
    case kFixedPointValue: {
      Append(out, cap, LabelOf(item));
      const int16_t v = item.Variable ? *static_cast<int16_t*>(item.Variable) : 0;
      const int divisor = (item.Parameter & kParamThreeDecimals) ? 1000 : 10;
      const int whole = v / divisor, rest = v % divisor < 0 ? -(v % divisor) : v % divisor;
      if (divisor == 1000)
        std::snprintf(number, sizeof number, "%1d.%03d ", whole, rest);
      else
        std::snprintf(number, sizeof number, "%1d.%1d ", whole, rest);
      Append(out, cap, number);
      if (item.Second.text) Append(out, cap, GetLangText(*item.Second.text));
      return true;
    }
    case kRadioItem:
      if (U8(item) != item.Parameter) return false;
      if (item.Second.text) Append(out, cap, GetLangText(*item.Second.text));
      Append(out, cap, LabelOf(item));
      return true;
    default: return false;
  }
}

// Stores a stepped value into the variable of a choice or number item.
void StoreU8(const MenuItem& item, int value) {
  if (item.Variable) *static_cast<uint8_t*>(item.Variable) = static_cast<uint8_t>(value);
}

// One value step of the selected item by sign (+1 / -1).
void StepMenuValue(int sign) {
  const uint8_t slot = SelectedMenuSlot();
  if (slot == kMenuNone || slot >= kMenuSlots) return;
  const MenuItem* item = MenuSlotItem(slot);
  if (item == nullptr) return;
  MenuState.EditCallbackPending = 1;
  const uint8_t type = MenuItemTypeOf(*item);
  const int n = item->Parameter;
  const int s = MenuState.MenuEditStep;
  bool changed = false;
  switch (type) {
    case kChoiceColumn:
    case kChoiceColumnKeyOnly:
    case kChoiceColumnPlain:
    case kChoiceValue:
    case kChoiceValuePlain:
    case kTwoStateSwitch:
    case kIconChoice: {
      if (n == 2) break;
      const int v = U8(*item);
      int r;
      if (sign > 0) {
        r = v == n - 1 ? 0 : v + s;
        if (r > n - 1) r = n - 1;
      } else {
        r = v == 0 ? n - 1 : v - s;
        if (r < 0 || r > 100) r = 0;
      }
      StoreU8(*item, r);
      changed = true;
      break;
    }
    case kInt16Value:
    case kFixedPointValue:
      if (item->Variable) {
        auto* v = static_cast<int16_t*>(item->Variable);
        *v = static_cast<int16_t>(*v + sign * s);
      }
      changed = true;
      break;
    case kUInt8Value: {
      const int v = U8(*item);
      if (sign > 0) {
        StoreU8(*item, v + s >= 255 ? 255 : v + s);
      } else if (LegacyInputMode == kInputFileManager) {
        StoreU8(*item, (v - s) & 0xFF);
      } else {
        StoreU8(*item, s < v ? v - s : 0);
      }
      changed = true;
      break;
    }
    case kInt8Value:
      if (item->Variable) {
        auto* v = static_cast<int8_t*>(item->Variable);
        *v = static_cast<int8_t>(static_cast<uint8_t>(*v + sign * s));
      }
      changed = true;
      break;
    case kRangeField:
    case kLimitField:
      EmptyHook();
      changed = true;
      break;
    case kCoefficientField:
      EditNumberByKey(sign);
      changed = true;
      break;
    case kFixedPoint16:
      EditNumericEntryByKey(item, sign);
      changed = true;
      break;
    case kCustomDraw: MenuState.EditCallbackPending = 0; break;
    case kCustomKey: changed = sign > 0; break;
    case kButtonItem: changed = sign < 0; break;
    default: break;
  }
  if (MenuState.LastKeyCode != kKeyIncrement && MenuState.LastKeyCode != kKeyDecrement) changed = true;
  if (!changed) return;
  if (item->Handler && MenuState.EditCallbackPending) {
    MenuState.EditCallbackPending = 0;
    item->Handler(reinterpret_cast<uintptr_t>(item), 0, 0);
  }
  if (!(sign > 0 && type == kButtonItem)) RedrawMenu();
}

}  // namespace

void ResetLegacyMenuState() {
  LegacyScreenId = kLegacyScreenBuilding;
  LegacyInputMode = 0;
  CurrentMessageBox = nullptr;
  for (auto& s : MenuSlotTable) s = nullptr;
  for (auto& t : MenuLevelTitles) t = nullptr;
  DefaultMenuPosition = {};
  MenuState = {};
  MenuState.Position = &DefaultMenuPosition;
  std::memset(MenuState.MenuKeyMap, kMenuNone, sizeof MenuState.MenuKeyMap);
  MenuState.MenuEditStep = 1;
  MenuState.SoftKeySelection = kMenuNone;
  MenuState.SoftKeyLineMarker = kMenuNone;
  for (int l = 0; l < kMenuLevels; ++l) DefaultMenuPosition.bytes[1 + l] = kMenuNone;
  MenuAfterPaintHook = nullptr;
  Painter = {};
}

const RunAtStart kStartValues(ResetLegacyMenuState);

int16_t MenuPanelLeft() { return static_cast<int16_t>(LegacyText.left_margin); }
int16_t MenuColumn() { return static_cast<int16_t>(LegacyText.right_margin); }

// ---- page set-up ----
void ReleaseFileLists() {
  Shared(Prefs.FileContext) = 1;  // the status text reads it on the user-interface thread
  FreeFileListBuffers();
  EmptyHook();
}

void ResetMenuDisplay() {
  ReleaseFileLists();
  ClearBlockOverlayFlags();
  DisarmDisplayTrigger();  // the legacy file progress screen, which would keep it, is never shown
  MenuState.LegacyDrawFlags[0] = MenuState.LegacyDrawFlags[1] = 0;
  ZoomWindowOpen = 0;
  CurrentMessageBox = nullptr;
  TextEntryActive = 0;
}

void OpenMenuScreen() {
  ResetMenuDisplay();
  MenuState.RunMenuMode = 0;
  LegacyMenuScreen = 0;
  CurrentGridLayout = &Setup.GridLayout;
  const bool open_plain = LegacyInputMode == kInputMenu && LegacyScreenId != kLegacyScreenTrace &&
                          MenuState.PanelOrigin == MenuPanelLeft() - 5;
  if (!open_plain) {
    MenuState.PanelOrigin = 0;
    LegacyScreenId = kLegacyScreenBuilding;
    EmptyHook();
    NoteCall("OpenMenuScreen", "RedrawStatusZone", LegacyScreenId);
    RedrawStatusZone();
    std::memset(MenuState.MenuKeyMap, kMenuNone, sizeof MenuState.MenuKeyMap);
    MenuState.SoftKeySelection = kMenuNone;
    LegacyInputMode = kInputMenu;
  }
  EmptyHook();
  EmptyHook();
}

void ClearMenuLevel(uint8_t level) {
  for (int s = 0; s < kMenuSlots; ++s) MenuSlotTable[MenuSlotIndex(level, s)] = nullptr;
}

uint8_t ClearMenuLevelAndReturn() {
  const uint8_t level = CurrentMenuLevel();
  ClearMenuLevel(level);
  return level;
}

void ClearMenuTree() {
  MenuState.LegacyPanelWord = 0;
  for (auto& s : MenuSlotTable) s = nullptr;
  for (auto& t : MenuLevelTitles) t = nullptr;
}

void DrawMenuTitle(const LangText* title) {
  (void)title;
  MenuState.LegacyDrawFlags[0] = 0;
  EmptyHook();
}
void DrawMenuFrame() { EmptyHook(); }

void RefreshMenuPage() {
  MenuState.SoftKeyLineMarker = kMenuNone;
  NoteCall("RefreshMenuPage", "BuildNetworkChannelsMenuPage");
  LayOutMenuSoftKeys();
}

void BeginMenuLine() {
  AdvanceCursorToMenuColumn();
  Painter.StartLine(static_cast<uint8_t>(Painter.level + 1));
}

void AdvanceCursorToMenuColumn() {
  if (Painter.cursor_x < MenuColumn()) Painter.cursor_x = MenuColumn();
}

void NotifyMenuOpened() {}
void NotifyMenuDrawn() {}
void NotifyMenuButtonsChanged() {}

uint8_t CurrentMenuLevel() {
  const uint8_t l = PositionByte(0);
  return l < kMenuLevels ? l : kMenuLevels - 1;
}
uint8_t SelectedMenuSlot() { return PositionByte(1 + CurrentMenuLevel()); }
void SetMenuLevel(uint8_t level) { PositionByte(0) = level < kMenuLevels ? level : kMenuLevels - 1; }
void SelectMenuSlot(uint8_t slot) { PositionByte(1 + CurrentMenuLevel()) = slot; }
void PlaceMenuItem(uint8_t slot, const MenuItem* item) {
  if (slot < kMenuSlots) MenuSlotTable[MenuSlotIndex(CurrentMenuLevel(), slot)] = item;
}
const MenuItem* MenuSlotItem(uint8_t slot) {
  return slot < kMenuSlots ? MenuSlotTable[MenuSlotIndex(CurrentMenuLevel(), slot)] : nullptr;
}

// ---- painting ----
void RedrawMenu() {
  const uint16_t mode = LegacyInputMode;
  if (mode != kInputMainScreen && mode != kInputTextEntry && mode != kInputFileManager && mode != kInputUnused7) {
    PaintMenu();
    NotifyMenuDrawn();
  }
  PostCurrentMessageBox();
}

void PaintMenu() {
  ++MenuState.PaintCount;
  MenuState.PanelLineCount = 0;
  std::memset(MenuState.LineLevelMap, 0, sizeof MenuState.LineLevelMap);
  std::memset(MenuState.PanelText, 0, sizeof MenuState.PanelText);
  Painter = {};
  if (MenuState.MenuLevelCount != 0 && CurrentMenuLevel() >= MenuState.MenuLevelCount)
    SetMenuLevel(static_cast<uint8_t>(MenuState.MenuLevelCount - 1));
  char text[256];
  for (int level = 0; level < kMenuLevels; ++level) {
    Painter.level = static_cast<uint8_t>(level);
    const LangText* title = MenuLevelTitles[level];
    if (!TitleVisible(title)) {
      Painter.StartLine(0);  // erased; a one-blank title is a separator bar
      if (TitleIsSeparator(title)) EmptyHook();
      continue;
    }
    Painter.StartLine(static_cast<uint8_t>(level + 1));
    Painter.Write(GetLangText(*title), kMenuPanelLineChars * kMenuCharWidth);
    int16_t right = static_cast<int16_t>(MenuColumn() + 4);
    const MenuItem* icon = nullptr;
    for (int s = 0; s < kMenuSlots; ++s) {
      const MenuItem* item = MenuSlotTable[MenuSlotIndex(level, s)];
      if (item && item->TypeByte == kIconButton) {
        icon = item;
        if (item->Icon) right = static_cast<int16_t>(right - GetBitmapSize(item->Icon)->Width);
      }
    }
    int extra_lines = 0;
    for (int s = 0; s < kMenuSlots; ++s) {
      const MenuItem* item = MenuSlotTable[MenuSlotIndex(level, s)];
      if (item == nullptr || (item->TypeByte & kMenuNoPanel)) continue;
      if (MenuItemTypeOf(*item) == kCustomDraw) {
        if (item->Handler) item->Handler(reinterpret_cast<uintptr_t>(item), 0, 0);
        continue;
      }
      if (!BuildPanelText(*item, text, sizeof text)) continue;
      if (MenuItemTypeOf(*item) == kTextField) {
        // Cut with ">" at the panel edge.
        const int room = (right - Painter.cursor_x) / kMenuCharWidth + 1;
        if (room > 0 && static_cast<int>(std::strlen(text)) > room) {
          text[room - 1] = '>';
          text[room] = '\0';
        }
      }
      extra_lines += Painter.Write(text, right) ? 1 : 0;
    }
    if (icon && extra_lines == 0) Painter.StartLine(static_cast<uint8_t>(level + 1));
  }
  if (MenuAfterPaintHook) MenuAfterPaintHook();
}

// ---- values and keys ----
void IncrementMenuValue() { StepMenuValue(+1); }
void DecrementMenuValue() { StepMenuValue(-1); }

uint8_t ToggleMenuItem(int slot_index) {
  if (slot_index < 0 || slot_index >= kMenuLevels * kMenuSlots) return 0;
  const MenuItem* item = MenuSlotTable[slot_index];
  if (item == nullptr || item->Parameter != kParamTwoChoices || item->Variable == nullptr) return 0;
  auto* v = static_cast<uint8_t*>(item->Variable);
  *v = *v == 0 ? 1 : 0;
  CallItemHandler(item, static_cast<uint32_t>(slot_index), static_cast<uint32_t>(slot_index) * 4);
  return 1;
}

void CallItemHandler(const MenuItem* item, uint32_t a, uint32_t b) {
  if (item == nullptr) return;
  if (ZoomWindowOpen) {
    ShowMenuHelp(item->KeyText);
    return;
  }
  if (item->Handler) item->Handler(reinterpret_cast<uintptr_t>(item), a, b);
}

void ShowMenuHelp(const char16_t* key_text) {
  (void)key_text;
  PostUnknownError();
}

void MenuKeyDispatch(uint8_t position, uint8_t direction) {
  if (position >= kMenuKeys) return;
  MenuState.SoftKeySelection = position;
  const uint8_t slot = MenuState.MenuKeyMap[position];
  if (slot >= kMenuSlots) return;
  const MenuItem* item = MenuSlotItem(slot);
  if (item == nullptr) return;
  if (ZoomWindowOpen) {
    ShowMenuHelp(item->KeyText);
    return;
  }
  if (slot == SelectedMenuSlot()) {
    if (direction == 0)
      IncrementMenuValue();
    else
      DecrementMenuValue();
    return;
  }
  const int index = MenuSlotIndex(CurrentMenuLevel(), slot);
  const uint32_t a = static_cast<uint32_t>(index), b = a * 4;
  switch (item->TypeByte & 0x7F) {
    case kChoiceColumn:
    case kChoiceColumnKeyOnly:
    case kChoiceColumnPlain:
    case kChoiceValue:
    case kChoiceValuePlain:
    case kTwoStateSwitch:
    case kIconChoice:
      if (!ToggleMenuItem(index)) SelectMenuSlot(slot);
      RedrawMenu();
      break;
    case kInt16Value:
    case kUInt8Value:
    case kInt8Value:
    case kRangeField:
    case kLimitField:
    case kCoefficientField:
    case kFixedPoint16:
    case kFixedPointValue:
      SelectMenuSlot(slot);
      RedrawMenu();
      break;
    case kChannelSwitch:
    case kChannelLabelKey:
      SelectMenuSlot(slot);
      CallItemHandler(item, a, b);
      break;
    case kButtonItem:
    case kTextField:
    case kIconButton:
    case kActionButton: CallItemHandler(item, a, b); break;
    case kRadioItem:
      CallItemHandler(item, a, b);
      RedrawMenu();
      break;
    default: break;
  }
}

void PressMenuSoftKey(uint8_t position) {
  if (LegacyScreenId == kLegacyScreenBuilding || LegacyScreenId == kLegacyScreenMainButtons) return;
  MenuKeyDispatch(position, 0);
}

namespace {
void NumericEditStep(int sign) {
  const uint8_t slot = SelectedMenuSlot();
  const MenuItem* item = slot < kMenuSlots ? MenuSlotItem(slot) : nullptr;
  if (item && MenuItemTypeOf(*item) == kCoefficientField) {
    EditNumberByKey(sign);
    RedrawMenu();
    return;
  }
  if (item && MenuItemTypeOf(*item) == kLimitField && LegacyScreenId == kLegacyScreenChannelList) return;
  if (sign > 0)
    IncrementMenuValue();
  else
    DecrementMenuValue();
}

// Moves to the nearest level with a visible title in the direction; true when
// it moved.
bool MoveToVisibleLevel(int direction, int bound) {
  for (int l = CurrentMenuLevel() + direction; direction > 0 ? l < bound : l >= 0; l += direction) {
    if (TitleVisible(MenuLevelTitles[l])) {
      SetMenuLevel(static_cast<uint8_t>(l));
      return true;
    }
  }
  return false;
}

void AfterLevelMove() {
  MenuState.LevelChangeFlags[0] = MenuState.LevelChangeFlags[1] = 1;
  MenuState.SoftKeySelection = kMenuNone;
  RefreshMenuPage();
  RedrawMenu();
}
}  // namespace

void MenuValueEditStepA() { NumericEditStep(+1); }
void MenuValueEditStepB() { NumericEditStep(-1); }

void ShowNextMenuLevel() {
  if (LegacyInputMode != kInputMenu) return;
  if (CurrentMenuLevel() + 1 >= MenuState.MenuLevelCount) return;
  RestoreMenuLevel();
  MoveToVisibleLevel(+1, MenuState.MenuLevelCount);
  AfterLevelMove();
}

void ShowPreviousMenuLevel() {
  if (LegacyInputMode != kInputMenu) return;
  if (CurrentMenuLevel() == 0) return;
  RestoreMenuLevel();
  MoveToVisibleLevel(-1, 0);
  AfterLevelMove();
}

// ---- the question protocol ----
void SaveAndClearMenuLevel() {
  SelectMenuSlot(kMenuNone);
  const uint8_t level = CurrentMenuLevel();
  for (int s = 0; s < kMenuKeys; ++s) {
    MenuState.SavedMenuSlots[s] = MenuSlotTable[MenuSlotIndex(level, s)];
    MenuSlotTable[MenuSlotIndex(level, s)] = nullptr;
  }
  MenuState.SoftKeyLineMarker = kMenuNone;
  MenuState.SavedMenuLevelFlag = 1;
}

void RestoreMenuLevel() {
  if (MenuState.SavedMenuLevelFlag != 1) return;
  MenuState.SavedMenuLevelFlag = 0;
  const uint8_t level = CurrentMenuLevel();
  for (int s = 0; s < kMenuSlots; ++s) MenuSlotTable[MenuSlotIndex(level, s)] = MenuState.SavedMenuSlots[s];
}

namespace {
// The items each kind of question places in the first slots.
struct ConfirmationSet {
  uint8_t kind;
  MenuRecordId items[2];
  uint8_t count;
};
constexpr ConfirmationSet kConfirmationSets[] = {
    {kQuestionValidate, {kMiConfirm}, 1},
    {kQuestionCancelValidate, {kMiCancel, kMiConfirm}, 2},
    {kQuestionBackLocal, {kMiBackLocal}, 1},
    {kQuestionBackValidate, {kMiReturn, kMiConfirm}, 2},
};
}  // namespace

void AskMenuConfirmation(MenuCallback confirm, uint8_t kind) {
  SaveAndClearMenuLevel();
  for (const ConfirmationSet& set : kConfirmationSets)
    if (set.kind == kind)
      for (uint8_t i = 0; i < set.count; ++i) PlaceMenuItem(i, MenuRecord(set.items[i]));
  if (confirm) MenuState.MenuConfirmCallback = confirm;
  NotifyMenuButtonsChanged();
}

void ConfirmMenuQuestion(uint32_t a, uint32_t b, uint32_t c) {
  if (MenuState.MenuConfirmCallback) MenuState.MenuConfirmCallback(a, b, c);
}

void CancelMenuQuestion() {
  RestoreMenuLevel();
  NotifyMenuButtonsChanged();
  if (auto cancel = MenuState.MenuCancelCallback) {
    MenuState.MenuCancelCallback = nullptr;
    cancel();
  }
}

void MenuReturnItem(uint32_t a, uint32_t b, uint32_t c) {
  if (MenuState.MenuReturnCallback) MenuState.MenuReturnCallback(a, b, c);
}

// ---- the run menu ----
namespace {
MenuPosition RunMenuPosition = {};
}

void OpenRunMenu() {
  OpenMenuScreen();
  ClearMenuTree();
  RunMenuPosition = FreshMenuPosition();
  MenuState.Position = &RunMenuPosition;
  MenuState.MenuLevelCount = 1;
  PlaceMenuItem(0, MenuRecord(kMiRunStop));
  PlaceMenuItem(1, MenuRecord(kMiRunPlotTrigger));
  PlaceMenuItem(2, MenuRecord(kMiRunMemoryTrigger));
  LegacyScreenId = kLegacyScreenRunMenu;
  RedrawMenu();
}

void SelectPendingRunMenu() {
  MenuState.Position = &RunMenuPosition;
  PlaceMenuItem(0, MenuRecord(kMiRunStop));
  if (MenuSlotItem(1) == MenuRecord(kMiRunForceTrigger)) PlaceMenuItem(1, nullptr);
}
