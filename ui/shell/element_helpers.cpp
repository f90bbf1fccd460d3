/*
 * Changes single elements of a layout, found by panel and index or handed over directly, and
 * reports a missing or unsuitable target as a result code instead of failing hard. The indexed
 * operations look the child up again on each call and keep no pointer, so an index is good only
 * while the order of the children stands. Type choice runs through ChildAs and OnFirstOf, text
 * through SetChildTextU16 and colours through BrushOrNew. In the other direction, GetIndexInParent
 * turns a click's sender back into the index that the child operations take.
 */
#include "ui/shell/element_helpers.h"

#include <string>

#include "platform/os/codepage.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/range_base.h"
#include "platform/xaml/shape.h"
#include "ui/shell/ui_utilities.h"

using namespace plat::xaml;

namespace {

// The cast also accepts classes derived from T, so a base such as Shape or FrameworkElement serves
// several kinds of child. Null stands for every miss, and the callers test only for that.
template <class T>
T* ChildAs(const Panel* panel, int i) {
  // A negative index is stopped before the conversion to size_t, where -1 would become a huge
  // position.
  if (!panel || i < 0) return nullptr;
  return dynamic_cast<T*>(panel->Children().At(size_t(i)));
}

// Applies f to child i as the first of the types it is; E_FAIL when none.
template <class... Ts, class F>
HRESULT OnFirstOf(const Panel* panel, int i, F f) {
  // The fold tries the types from left to right and done stops it after the first match, so f runs
  // at most once. A child that fits two listed types is handled as the earlier one. f is compiled
  // for each listed type, so all of them need the method it calls, and anything f returns is
  // dropped.
  bool done = false;
  ((!done && ChildAs<Ts>(panel, i) ? (f(ChildAs<Ts>(panel, i)), done = true) : false), ...);
  return done ? kHrOk : kHrFail;
}

// Only exactly 1 shows: a flag of 2 collapses an element here, while EnableChild would take the
// same 2 as enabled.
Visibility FlagToVisibility(uint8_t flag) { return flag == 1 ? Visibility::Visible : Visibility::Collapsed; }

constexpr FontWeight kWeightBold = 700;
constexpr FontWeight kWeightNormal = 400;

// Child i as T, counted into *out.
template <class T>
HRESULT GetChildOf(Panel* panel, int i, Ref<T>* out) {
  // The null out is tested before the child is looked up, so it gives kHrPointer even when the
  // child is missing too.
  if (!out) return kHrPointer;
  T* child = ChildAs<T>(panel, i);
  if (!child) return kHrFail;
  *out = Ref<T>(child);
  return kHrOk;
}

// The sender as T, and its index in its parent grid.
template <class T>
int IndexAs(const Object* sender) {
  // A sender of another kind becomes null in the cast, and GetIndexInParent answers null with -1.
  return GetIndexInParent(dynamic_cast<const T*>(sender));
}

// An embedded control of the class named.
HRESULT ShowControlOfClass(UserControl* control, std::string_view class_name, uint8_t flag) {
  // The names must match in full, so a "BargraphDMM10Channels" control is refused where
  // "BargraphDMM" is asked for. The static type is UserControl for all of them, which leaves the
  // name to tell them apart.
  if (!control || control->ClassName() != class_name) return kHrFail;
  return ShowElementPtr(control, flag);
}

// The text steps shared by the narrow and the wide form.
HRESULT SetChildTextU16(Panel* panel, int i, const std::u16string& text) {
  // A failure here only means that the child is neither kind of text element; the button and the
  // check types are tried next.
  if (!HrFailed(OnFirstOf<TextBlock, TextBox>(panel, i, [&](auto* e) { e->SetText(text); }))) return kHrOk;
  if (auto* b = ChildAs<Button>(panel, i)) {
    // A button with a panel as content keeps that panel and its icon; just the caption changes.
    // Without a text block at 1 nothing is written, yet the result is still kHrOk.
    if (auto* content = dynamic_cast<Panel*>(b->GetContentElement())) {
      // An icon at 0 and the caption at 1.
      if (auto* caption = ChildAs<TextBlock>(content, 1)) caption->SetText(text);
    } else {
      // Content that is not a panel is replaced by the text as a whole.
      b->SetContentText(text);
    }
    return kHrOk;
  }
  // The last candidates: their result is also the answer for a child of no suitable kind.
  return OnFirstOf<CheckBox, RadioButton>(panel, i, [&](auto* e) { e->SetContentText(text); });
}

}  // namespace

// A null text1 counts as empty, but the space is added whenever text2 is not null: "12" and "mV"
// give "12 mV", null and "mV" give " mV", and "12" with an empty text2 gives "12 ". Windows-1252
// characters each take one UTF-16 unit, so the cut cannot split a character.
std::u16string WidenElementText(const char* text1, const char* text2) {
  std::string joined = text1 ? text1 : "";
  if (text2) joined.append(" ").append(text2);
  std::u16string wide = plat::Cp1252ToUtf16(joined);
  if (wide.size() > kElementTextMax) wide.resize(kElementTextMax);
  return wide;
}

// Either way the caller gets a counted reference. The setters below pass its raw pointer on, and
// the temporary Ref keeps the brush alive until the setter has returned. With a null brush every
// call makes a brush of its own, so two elements never share one by accident.
Ref<SolidColorBrush> BrushOrNew(SolidColorBrush* brush, uint32_t colour) {
  if (brush) return Ref<SolidColorBrush>(brush);
  Ref<SolidColorBrush> b = SolidColorBrush::Create();
  SetBrushColor(colour, b.get());
  return b;
}

HRESULT ShowChild(Panel* panel, int i, uint8_t flag) {
  // No cast is needed, as visibility belongs to every UIElement; the index guard is the same as in
  // ChildAs.
  UIElement* e = panel && i >= 0 ? panel->Children().At(size_t(i)) : nullptr;
  if (!e) return kHrFail;
  e->SetVisibility(FlagToVisibility(flag));
  return kHrOk;
}

HRESULT ShowStackPanelChild(StackPanel* panel, int i, uint8_t flag) { return ShowChild(panel, i, flag); }

HRESULT EnableChild(Panel* panel, int i, uint8_t flag) {
  auto* c = ChildAs<Control>(panel, i);
  if (!c) return kHrFail;
  c->SetIsEnabled(flag != 0);
  return kHrOk;
}

HRESULT SetChildChecked(Panel* panel, int i, uint8_t flag) {
  // ToggleButton is the common base of check boxes and radio buttons in XAML, so one cast serves
  // both.
  auto* t = ChildAs<ToggleButton>(panel, i);
  if (!t) return kHrFail;
  t->SetIsChecked(flag == 1);
  return kHrOk;
}

HRESULT SetChildText(Panel* panel, int i, const char* text1, const char* text2) {
  return SetChildTextU16(panel, i, WidenElementText(text1, text2));
}

HRESULT SetChildTextW(Panel* panel, int i, const char16_t* text) {
  // A null text empties the child. Unlike the narrow form, this one does not pass
  // WidenElementText, so the text is not cut.
  return SetChildTextU16(panel, i, text ? std::u16string(text) : std::u16string());
}

HRESULT SetChildFontSize(Panel* panel, int i, float size) {
  // Text boxes are not among the types, so they keep their size and give kHrFail.
  return OnFirstOf<CheckBox, RadioButton, TextBlock>(panel, i, [&](auto* e) { e->SetFontSize(size); });
}

HRESULT SetChildOpacity(Panel* panel, int i, float opacity) {
  UIElement* e = panel && i >= 0 ? panel->Children().At(size_t(i)) : nullptr;
  if (!e) return kHrFail;
  e->SetOpacity(opacity);
  return kHrOk;
}

HRESULT SetChildColor(Panel* panel, int i, SolidColorBrush* brush, uint32_t colour) {
  // BrushOrNew is called inside the lambda, so no brush is made when the child does not fit.
  return OnFirstOf<TextBlock, TextBox, ProgressBar>(
      panel, i, [&](auto* e) { e->SetForeground(BrushOrNew(brush, colour).get()); });
}

HRESULT SetChildFill(Panel* panel, int i, SolidColorBrush* brush, uint32_t colour) {
  return OnFirstOf<Shape>(panel, i, [&](Shape* s) { s->SetFill(BrushOrNew(brush, colour).get()); });
}

HRESULT SetChildStroke(Panel* panel, int i, SolidColorBrush* brush, uint32_t colour) {
  return OnFirstOf<Shape>(panel, i, [&](Shape* s) { s->SetStroke(BrushOrNew(brush, colour).get()); });
}

HRESULT SetChildStrokeThickness(Panel* panel, int i, float thickness) {
  return OnFirstOf<Shape>(panel, i, [&](Shape* s) { s->SetStrokeThickness(thickness); });
}

HRESULT SetChildTextBoxBrush(Panel* panel, int i, SolidColorBrush* brush, uint32_t colour) {
  return OnFirstOf<TextBox>(panel, i, [&](TextBox* t) { t->SetBackground(BrushOrNew(brush, colour).get()); });
}

HRESULT SetChildMargin(Panel* panel, int i, float left, float top, float right, float bottom) {
  return OnFirstOf<FrameworkElement>(panel, i,
                                     [&](FrameworkElement* e) { e->SetMargin(Thickness(left, top, right, bottom)); });
}

HRESULT SetChildHeight(Panel* panel, int i, float height) {
  // Only shapes are resized; a text block or a panel at i gives kHrFail.
  return OnFirstOf<Shape>(panel, i, [&](Shape* s) { s->SetHeight(height); });
}

HRESULT SetChildGridColumn(Panel* panel, int i, int column) {
  return OnFirstOf<FrameworkElement>(panel, i, [&](FrameworkElement* e) { e->SetGridColumn(column); });
}

HRESULT SetChildGridRow(Panel* panel, int i, int row) {
  return OnFirstOf<FrameworkElement>(panel, i, [&](FrameworkElement* e) { e->SetGridRow(row); });
}

int GetChildGridRow(Panel* panel, int i) {
  auto* e = ChildAs<FrameworkElement>(panel, i);
  // -1 cannot be mistaken for a row, as rows count from 0.
  return e ? e->GetGridRow() : -1;
}

HRESULT SetChildBold(Panel* panel, int i, uint8_t flag) {
  return OnFirstOf<TextBlock>(panel, i,
                              [&](TextBlock* t) { t->SetFontWeight(flag != 0 ? kWeightBold : kWeightNormal); });
}

HRESULT SetChildRenderTransform(Panel* panel, int i, Transform* transform) {
  // The transform is handed over as a pointer, so polylines given the same one move together when
  // it changes.
  return OnFirstOf<Polyline>(panel, i, [&](Polyline* p) { p->SetRenderTransform(transform); });
}

HRESULT GetChildAt(Panel* panel, int i, Ref<Grid>* out) { return GetChildOf(panel, i, out); }
HRESULT GetChildTextBlock(Panel* panel, int i, Ref<TextBlock>* out) { return GetChildOf(panel, i, out); }
HRESULT GetChildButton(Panel* panel, int i, Ref<Button>* out) { return GetChildOf(panel, i, out); }
HRESULT GetChildBorder(Panel* panel, int i, Ref<Border>* out) { return GetChildOf(panel, i, out); }
HRESULT GetChildTextBox(Panel* panel, int i, Ref<TextBox>* out) { return GetChildOf(panel, i, out); }

HRESULT GetChildCount(Panel* panel, int* count) {
  // The panel is tested before count, so kHrFail wins when both are null.
  if (!panel) return kHrFail;
  if (!count) return kHrPointer;
  *count = int(panel->Children().Count());
  return kHrOk;
}

HRESULT ClearChildren(Panel* panel) {
  if (!panel) return kHrFail;
  panel->Children().Clear();
  return kHrOk;
}

HRESULT AddChild(Panel* panel, UIElement* element) {
  if (!panel || !element) return kHrFail;
  return panel->Children().Add(element);
}

HRESULT MarkChildCurrent(Panel* panel, int i, bool current) {
  return OnFirstOf<TextBlock>(panel, i, [&](TextBlock* t) { t->SetUnderline(current); });
}

HRESULT SetSliderValue(Panel* panel, int i, float value) {
  // RangeBase covers sliders and progress bars alike; the widening from float to double is exact.
  return OnFirstOf<RangeBase>(panel, i, [&](RangeBase* r) { r->SetValue(double(value)); });
}

HRESULT SetProgressMaximum(Panel* panel, int i, float maximum) {
  return OnFirstOf<RangeBase>(panel, i, [&](RangeBase* r) { r->SetMaximum(double(maximum)); });
}

HRESULT GetControlContentString(const ContentControl* control, std::optional<std::u16string>* text) {
  if (!control) return kHrFail;
  if (!text) return kHrPointer;
  // Tested before text is touched, so a key with a picture leaves the caller's string alone.
  if (control->GetContentElement()) return kHrFail;
  if (control->HasTextContent())
    *text = control->GetContentText();
  else
    text->reset();
  return kHrOk;
}

HRESULT SetContentText(ContentControl* control, const char16_t* text) {
  if (!control) return kHrFail;
  // Null is refused here, whereas SetChildTextW takes it as an empty text.
  if (!text) return kHrPointer;
  control->SetContentText(std::u16string(text));
  return kHrOk;
}

HRESULT ShowElementPtr(UIElement* element, uint8_t flag) {
  if (!element) return kHrFail;
  element->SetVisibility(FlagToVisibility(flag));
  return kHrOk;
}

// These forms let the compiler check the kind of element, so no cast is needed at run time.
HRESULT ShowElement(Grid* grid, uint8_t flag) { return ShowElementPtr(grid, flag); }
HRESULT ShowButton(Button* button, uint8_t flag) { return ShowElementPtr(button, flag); }
HRESULT ShowRectangle(Rectangle* rectangle, uint8_t flag) { return ShowElementPtr(rectangle, flag); }
HRESULT ShowPolyline(Polyline* polyline, uint8_t flag) { return ShowElementPtr(polyline, flag); }
HRESULT ShowTextBlock(TextBlock* text_block, uint8_t flag) { return ShowElementPtr(text_block, flag); }
HRESULT ShowImage(Image* image, uint8_t flag) { return ShowElementPtr(image, flag); }
HRESULT ShowRadioButton(RadioButton* radio_button, uint8_t flag) { return ShowElementPtr(radio_button, flag); }

HRESULT ShowStatusControl(UserControl* control, uint8_t flag) { return ShowControlOfClass(control, "Status", flag); }
HRESULT ShowBargraphDmm(UserControl* control, uint8_t flag) { return ShowControlOfClass(control, "BargraphDMM", flag); }
HRESULT ShowBargraphDmm10(UserControl* control, uint8_t flag) {
  return ShowControlOfClass(control, "BargraphDMM10Channels", flag);
}
HRESULT ShowBargraphEpa(UserControl* control, uint8_t flag) { return ShowControlOfClass(control, "BargraphEPA", flag); }

// The result is exactly 1 or 0, so it can be handed back later as the flag of ShowElementPtr.
uint8_t IsVisible(const UIElement* element) { return element && element->IsVisible() ? 1 : 0; }

HRESULT SetCheckBoxChecked(CheckBox* check_box, uint8_t flag) {
  if (!check_box) return kHrFail;
  check_box->SetIsChecked(flag == 1);
  return kHrOk;
}

HRESULT SetPanelOpacity(plat::xaml::Panel* panel, float opacity) {
  if (!panel) return kHrFail;
  panel->SetOpacity(opacity);
  return kHrOk;
}

HRESULT SetBorderOpacity(Border* border, float opacity) {
  if (!border) return kHrFail;
  border->SetOpacity(opacity);
  return kHrOk;
}

HRESULT SetTextBlockOpacity(TextBlock* text_block, float opacity) {
  if (!text_block) return kHrFail;
  text_block->SetOpacity(opacity);
  return kHrOk;
}

HRESULT SetTextBlockForeground(TextBlock* text_block, Brush* brush) {
  if (!text_block) return kHrFail;
  // The brush goes on as it is, without BrushOrNew: there is no colour to fall back on, and a null
  // brush is passed as null.
  text_block->SetForeground(brush);
  return kHrOk;
}

HRESULT SetPanelBackground(plat::xaml::Panel* panel, plat::xaml::SolidColorBrush* brush, uint32_t colour) {
  if (!panel) return kHrFail;
  panel->SetBackground(BrushOrNew(brush, colour).get());
  return kHrOk;
}

// The parameter is a Control, so other controls than buttons can be switched too.
HRESULT EnableButton(plat::xaml::Control* button, uint8_t flag) {
  if (!button) return kHrFail;
  button->SetIsEnabled(flag != 0);
  return kHrOk;
}

HRESULT SetMarginFromActualSize(plat::xaml::FrameworkElement* element) {
  if (!element) return kHrFail;
  // Call this after layout, since the actual sizes are 0 before it and the margin would be just
  // (4, 0, 0, 0). With w = 100 and h = 20, side is -40 and the margin (-36, 0, -40, 0). The
  // negative sides shrink the space taken across to 100 - 36 - 40 = 24, the height of the text
  // plus 4.
  const float side = (element->GetActualHeight() - element->GetActualWidth()) / 2.0f;
  element->SetMargin(plat::xaml::Thickness(side + 4.0f, 0.0f, side, 0.0f));
  return kHrOk;
}

HRESULT SetText(TextBlock* text_block, const char* text1, const char* text2) {
  if (!text_block) return kHrFail;
  text_block->SetText(WidenElementText(text1, text2));
  return kHrOk;
}

int GetIndexInParent(const Object* object) {
  auto* element = dynamic_cast<const UIElement*>(object);
  // Only the direct parent counts, and it must be a Grid: an element in a stack panel gives -1
  // although it has an index there.
  auto* parent = element ? dynamic_cast<const Grid*>(element->Parent()) : nullptr;
  return parent ? parent->Children().IndexOf(element) : -1;
}

int GetButtonIndexInParent(const Object* button) { return IndexAs<Button>(button); }
int GetRadioIndexInParent(const Object* radio_button) { return IndexAs<RadioButton>(radio_button); }
int GetRepeatButtonIndexInParent(const Object* repeat_button) { return IndexAs<RepeatButton>(repeat_button); }
int GetCheckBoxIndexInParent(const Object* check_box) { return IndexAs<CheckBox>(check_box); }

void SetTextBoxText(TextBox* box, const std::u16string& text, size_t caret) {
  if (!box) return;
  box->SetText(text);
  // The text is set first, because the caret position refers to the new text. A caret of 9 in
  // "12.5" lands at 4, behind the last character; the length 0 selects nothing.
  box->Select(caret < text.size() ? caret : text.size(), 0);
  box->Focus();
}
