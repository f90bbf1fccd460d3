// The element operations the pages, popups and controls change their
// layouts with. Most address child i of a panel (a named grid found at load):
// item i of its children, taken as the type the operation needs; a null
// panel, an index beyond the children or a child of another type gives
// E_FAIL and changes nothing. Callers mostly ignore the result.
//
// Flags: visibility 1 shows, any other value collapses; enabled non-zero.
// Colours: with a null brush the element gets a new solid brush of the
// colour value (0xRRGGBB); with a brush the colour value is ignored and the
// brush itself is used, so that a shared brush's later change shows.
// Narrow texts are widened (Windows-1252); two texts are joined by one
// space; the result is cut to 511 characters.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/xaml/border.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/transform.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/hresult.h"

constexpr size_t kElementTextMax = 511;

HRESULT ShowChild(plat::xaml::Panel* panel, int i, uint8_t flag);
HRESULT ShowStackPanelChild(plat::xaml::StackPanel* panel, int i, uint8_t flag);
HRESULT EnableChild(plat::xaml::Panel* panel, int i, uint8_t flag);
HRESULT SetChildChecked(plat::xaml::Panel* panel, int i, uint8_t flag);  // 1 checked
// Text block, text box, button (the caption at child 1 of a content panel,
// else the content), check box, radio button, in this order.
HRESULT SetChildText(plat::xaml::Panel* panel, int i, const char* text1, const char* text2 = nullptr);
HRESULT SetChildTextW(plat::xaml::Panel* panel, int i, const char16_t* text);
// Check box, radio button, text block, in this order.
HRESULT SetChildFontSize(plat::xaml::Panel* panel, int i, float size);
// The opacity of any child (1.0 opaque .. 0 invisible).
HRESULT SetChildOpacity(plat::xaml::Panel* panel, int i, float opacity);
// The foreground of a text block, text box or progress bar, in this order.
HRESULT SetChildColor(plat::xaml::Panel* panel, int i, plat::xaml::SolidColorBrush* brush, uint32_t colour);
// The fill and the outline of a shape.
HRESULT SetChildFill(plat::xaml::Panel* panel, int i, plat::xaml::SolidColorBrush* brush, uint32_t colour);
HRESULT SetChildStroke(plat::xaml::Panel* panel, int i, plat::xaml::SolidColorBrush* brush, uint32_t colour);
HRESULT SetChildStrokeThickness(plat::xaml::Panel* panel, int i, float thickness);
// The background of a text box child.
HRESULT SetChildTextBoxBrush(plat::xaml::Panel* panel, int i, plat::xaml::SolidColorBrush* brush, uint32_t colour);
// The margin of any child.
HRESULT SetChildMargin(plat::xaml::Panel* panel, int i, float left, float top, float right, float bottom);
// The height of a shape child.
HRESULT SetChildHeight(plat::xaml::Panel* panel, int i, float height);
// The grid column of any child (E_FAIL when the child is missing).
HRESULT SetChildGridColumn(plat::xaml::Panel* panel, int i, int column);
// The grid row of any child (E_FAIL when the child is missing).
HRESULT SetChildGridRow(plat::xaml::Panel* panel, int i, int row);
// The grid row of child i, or -1 when the child is missing.
int GetChildGridRow(plat::xaml::Panel* panel, int i);
// A text block child in bold (weight 700) for a non-zero flag, else normal (400).
HRESULT SetChildBold(plat::xaml::Panel* panel, int i, uint8_t flag);
// The render transform of a polyline child (the pages hand a shared one).
HRESULT SetChildRenderTransform(plat::xaml::Panel* panel, int i, plat::xaml::Transform* transform);

// Child i of the type named, as a counted reference in *out (the caller's
// count); E_FAIL and *out left as it was when the child is missing or of
// another type, E_POINTER for a null out.
HRESULT GetChildAt(plat::xaml::Panel* panel, int i, plat::xaml::Ref<plat::xaml::Grid>* out);
HRESULT GetChildTextBlock(plat::xaml::Panel* panel, int i, plat::xaml::Ref<plat::xaml::TextBlock>* out);
HRESULT GetChildButton(plat::xaml::Panel* panel, int i, plat::xaml::Ref<plat::xaml::Button>* out);
HRESULT GetChildBorder(plat::xaml::Panel* panel, int i, plat::xaml::Ref<plat::xaml::Border>* out);
HRESULT GetChildTextBox(plat::xaml::Panel* panel, int i, plat::xaml::Ref<plat::xaml::TextBox>* out);

// The panel's children: their number in *count (E_FAIL for a null panel,
// E_POINTER for a null count), all of them taken out, one appended at the
// end (E_FAIL for a null panel or element, the collection's result else).
HRESULT GetChildCount(plat::xaml::Panel* panel, int* count);
HRESULT ClearChildren(plat::xaml::Panel* panel);
HRESULT AddChild(plat::xaml::Panel* panel, plat::xaml::UIElement* element);

// Underlines the text block at child i when current, else takes the
// underline off: the mark of the cell under a cursor in a row of texts.
HRESULT MarkChildCurrent(plat::xaml::Panel* panel, int i, bool current);
// The value of the slider or progress bar at child i (its own minimum and
// maximum apply); E_FAIL for any other child.
HRESULT SetSliderValue(plat::xaml::Panel* panel, int i, float value);
// The maximum of the slider or progress bar at child i; E_FAIL for any other child.
HRESULT SetProgressMaximum(plat::xaml::Panel* panel, int i, float maximum);

// The caption a key shows: a copy of its text content, or no string at all
// (nullopt) for a key without content; E_FAIL for a key whose content is an
// element (a picture) and for a null key, E_POINTER for a null text. text is
// left as it was on a failure.
HRESULT GetControlContentString(const plat::xaml::ContentControl* control, std::optional<std::u16string>* text);
// The control's content becomes the text (a copy of it); E_FAIL for a null
// control, E_POINTER for a null text.
HRESULT SetContentText(plat::xaml::ContentControl* control, const char16_t* text);

// Visibility of one element; E_FAIL for null.
HRESULT ShowElementPtr(plat::xaml::UIElement* element, uint8_t flag);
HRESULT ShowElement(plat::xaml::Grid* grid, uint8_t flag);
HRESULT ShowButton(plat::xaml::Button* button, uint8_t flag);
HRESULT ShowRectangle(plat::xaml::Rectangle* rectangle, uint8_t flag);
HRESULT ShowPolyline(plat::xaml::Polyline* polyline, uint8_t flag);
HRESULT ShowTextBlock(plat::xaml::TextBlock* text_block, uint8_t flag);
HRESULT ShowImage(plat::xaml::Image* image, uint8_t flag);
HRESULT ShowRadioButton(plat::xaml::RadioButton* radio_button, uint8_t flag);
// The embedded controls: E_FAIL for null or a control of another class
// ("Status", "BargraphDMM", "BargraphDMM10Channels", "BargraphEPA").
HRESULT ShowStatusControl(plat::xaml::UserControl* control, uint8_t flag);
HRESULT ShowBargraphDmm(plat::xaml::UserControl* control, uint8_t flag);
HRESULT ShowBargraphDmm10(plat::xaml::UserControl* control, uint8_t flag);
HRESULT ShowBargraphEpa(plat::xaml::UserControl* control, uint8_t flag);
// 1 when the element is visible; 0 when collapsed or null.
uint8_t IsVisible(const plat::xaml::UIElement* element);
// Checked for flag 1, else unchecked; E_FAIL for null.
HRESULT SetCheckBoxChecked(plat::xaml::CheckBox* check_box, uint8_t flag);
// Opacity and background of one panel, and whether a key takes touches;
// E_FAIL for null.
HRESULT SetPanelOpacity(plat::xaml::Panel* panel, float opacity);
HRESULT SetBorderOpacity(plat::xaml::Border* border, float opacity);
HRESULT SetTextBlockOpacity(plat::xaml::TextBlock* text_block, float opacity);
// The text block's foreground becomes the brush itself (a shared brush's
// later change shows); E_FAIL for a null text block.
HRESULT SetTextBlockForeground(plat::xaml::TextBlock* text_block, plat::xaml::Brush* brush);
HRESULT SetPanelBackground(plat::xaml::Panel* panel, plat::xaml::SolidColorBrush* brush, uint32_t colour);
HRESULT EnableButton(plat::xaml::Control* button, uint8_t flag);
// Keeps a rotated text centred: its margin becomes ((h - w) / 2 + 4, 0,
// (h - w) / 2, 0) of its actual width w and height h; E_FAIL for null.
HRESULT SetMarginFromActualSize(plat::xaml::FrameworkElement* element);
// A text box's text, its caret (cut to the text's end) and the focus: the
// display of the keypad and the keyboard after every edit.
void SetTextBoxText(plat::xaml::TextBox* box, const std::u16string& text, size_t caret);
// Text of one text block, widened and joined as above.
HRESULT SetText(plat::xaml::TextBlock* text_block, const char* text1, const char* text2 = nullptr);

// The index of the element among its parent panel's children; -1 when it
// is null, no element or has no parent grid.
int GetIndexInParent(const plat::xaml::Object* element);
// The same for a click's sender taken as a button, a radio button, a repeat
// button or a check box: -1 when it is null or of another kind. The click
// handler of a group switches on the result.
int GetButtonIndexInParent(const plat::xaml::Object* button);
int GetRadioIndexInParent(const plat::xaml::Object* radio_button);
int GetRepeatButtonIndexInParent(const plat::xaml::Object* repeat_button);
int GetCheckBoxIndexInParent(const plat::xaml::Object* check_box);

// The brush an element is painted with: the given one, or a new solid brush
// of the colour value.
plat::xaml::Ref<plat::xaml::SolidColorBrush> BrushOrNew(plat::xaml::SolidColorBrush* brush, uint32_t colour);
// A narrow text, or two joined by one space, widened and cut to 511 characters.
std::u16string WidenElementText(const char* text1, const char* text2);
