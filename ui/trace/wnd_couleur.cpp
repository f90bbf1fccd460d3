// Wnd_Couleur: the colour picker (window kWndCouleur). It edits only
// ColourExchange: three sliders (red, green, blue: children 2, 5 and 8 of
// "grdCouleur", 0..255) and twenty preset swatches (buttons
// "btngrdCouleur_31".."_50", each showing a rectangle of its colour); the
// preview (child 30, an unnamed rectangle) is painted with the shared
// ColourPreviewBrush. The key "btngrdCouleur_51" closes the window with the
// result signal: there is no cancel, the opener always gets the last colour.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/slider.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/colour_exchange.h"

uint32_t ColourExchange = 0;

void ResetColourExchange() { ColourExchange = 0; }

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kRedSlider = 2, kGreenSlider = 5, kBlueSlider = 8;
constexpr int kPreviewChild = 30;
constexpr int kSwatchCount = 20;

}  // namespace

class Wnd_Couleur final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using Grid = plat::xaml::Grid;
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnSliderChanged(Object* sender, ValueChangedEventArgs* args);
  HRESULT OnSwatchClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCloseClick(Object* sender, RoutedEventArgs* args);
  void ShowColour(uint32_t argb);
  void PaintPreview(uint32_t argb);
  uint32_t SliderByte(int child) const;

  plat::xaml::Ref<Grid> grdCouleur_;
  plat::xaml::Ref<plat::xaml::Slider> sliders_[3];
  plat::xaml::Ref<plat::xaml::Button> swatches_[kSwatchCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdCouleur_51_;
  static const ElementBinding kElements[25];
};

const ElementBinding Wnd_Couleur::kElements[25] = {
    Bind<&Wnd_Couleur::grdCouleur_>("grdCouleur"),
    BindAt<&Wnd_Couleur::sliders_, 0>("sldgrdCouleur_2"),
    BindAt<&Wnd_Couleur::sliders_, 1>("sldgrdCouleur_5"),
    BindAt<&Wnd_Couleur::sliders_, 2>("sldgrdCouleur_8"),
    BindAt<&Wnd_Couleur::swatches_, 0>("btngrdCouleur_31"),
    BindAt<&Wnd_Couleur::swatches_, 1>("btngrdCouleur_32"),
    BindAt<&Wnd_Couleur::swatches_, 2>("btngrdCouleur_33"),
    BindAt<&Wnd_Couleur::swatches_, 3>("btngrdCouleur_34"),
    BindAt<&Wnd_Couleur::swatches_, 4>("btngrdCouleur_35"),
    BindAt<&Wnd_Couleur::swatches_, 5>("btngrdCouleur_36"),
    BindAt<&Wnd_Couleur::swatches_, 6>("btngrdCouleur_37"),
    BindAt<&Wnd_Couleur::swatches_, 7>("btngrdCouleur_38"),
    BindAt<&Wnd_Couleur::swatches_, 8>("btngrdCouleur_39"),
    BindAt<&Wnd_Couleur::swatches_, 9>("btngrdCouleur_40"),
    BindAt<&Wnd_Couleur::swatches_, 10>("btngrdCouleur_41"),
    BindAt<&Wnd_Couleur::swatches_, 11>("btngrdCouleur_42"),
    BindAt<&Wnd_Couleur::swatches_, 12>("btngrdCouleur_43"),
    BindAt<&Wnd_Couleur::swatches_, 13>("btngrdCouleur_44"),
    BindAt<&Wnd_Couleur::swatches_, 14>("btngrdCouleur_45"),
    BindAt<&Wnd_Couleur::swatches_, 15>("btngrdCouleur_46"),
    BindAt<&Wnd_Couleur::swatches_, 16>("btngrdCouleur_47"),
    BindAt<&Wnd_Couleur::swatches_, 17>("btngrdCouleur_48"),
    BindAt<&Wnd_Couleur::swatches_, 18>("btngrdCouleur_49"),
    BindAt<&Wnd_Couleur::swatches_, 19>("btngrdCouleur_50"),
    Bind<&Wnd_Couleur::btngrdCouleur_51_>("btngrdCouleur_51"),
};

void Wnd_Couleur::AttachHandlers() {
  AttachLoaded(grdCouleur_.get(), &Wnd_Couleur::OnGridLoaded);
  for (auto& slider : sliders_) AttachValueChanged(slider.get(), &Wnd_Couleur::OnSliderChanged);
  for (auto& swatch : swatches_) AttachClick(swatch.get(), &Wnd_Couleur::OnSwatchClick);
  AttachClick(btngrdCouleur_51_.get(), &Wnd_Couleur::OnCloseClick);
}

HRESULT Wnd_Couleur::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  PaintPreview(ColourExchange | kOpaque);
  ShowColour(ColourExchange);
  return kHrOk;
}

// Without the shared brush (before the processing loop made it) the preview
// gets a brush of its own.
void Wnd_Couleur::PaintPreview(uint32_t argb) {
  plat::xaml::Ref<plat::xaml::SolidColorBrush> brush =
      ColourPreviewBrush ? ColourPreviewBrush : plat::xaml::SolidColorBrush::Create(plat::xaml::Color(argb));
  brush->SetColor(plat::xaml::Color(argb));
  SetChildFill(grdCouleur_.get(), kPreviewChild, brush.get(), 0);
}

// The colour goes to the exchange opaque at once (the sliders only rewrite
// it when one of them moves), then onto the three sliders, whose change
// handler repaints the preview.
void Wnd_Couleur::ShowColour(uint32_t argb) {
  ColourExchange = argb | kOpaque;
  Grid* grid = grdCouleur_.get();
  SetSliderValue(grid, kRedSlider, float((argb >> 16) & 0xFF));
  SetSliderValue(grid, kGreenSlider, float((argb >> 8) & 0xFF));
  SetSliderValue(grid, kBlueSlider, float(argb & 0xFF));
}

uint32_t Wnd_Couleur::SliderByte(int child) const {
  auto* slider = dynamic_cast<plat::xaml::RangeBase*>(grdCouleur_->Children().At(size_t(child)));
  return slider ? TruncateToU32(slider->GetValue()) & 0xFF : 0;
}

HRESULT Wnd_Couleur::OnSliderChanged(Object* sender, ValueChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ColourExchange = kOpaque + (SliderByte(kRedSlider) << 16) + (SliderByte(kGreenSlider) << 8) + SliderByte(kBlueSlider);
  PaintPreview(ColourExchange);
  return kHrOk;
}

// The swatch's colour is copied: the swatch keeps its own brush.
HRESULT Wnd_Couleur::OnSwatchClick(Object* sender, RoutedEventArgs* args) {
  auto* swatch = dynamic_cast<plat::xaml::Button*>(sender);
  if (!swatch || !args) return kHrInvalidArg;
  auto* chip = dynamic_cast<plat::xaml::Shape*>(swatch->GetContentElement());
  auto* fill = chip ? dynamic_cast<plat::xaml::SolidColorBrush*>(chip->GetFill()) : nullptr;
  if (!fill) return kHrFail;
  const uint32_t argb = fill->GetColor().argb;
  PaintPreview(argb);
  ShowColour(argb);
  return kHrOk;
}

HRESULT Wnd_Couleur::OnCloseClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Couleur)
