// The surface the legacy drawing layer measures its texts on: the main
// window's default font (Tahoma, 13 pixels), measured by the renderer.
#include <string>

#include "core/legacy_draw.h"
#include "platform/xaml/text_layout.h"
#include "ui/shell/app_shell.h"

namespace {

class MainWindowFontMetrics final : public TextMeasureSurface {
 public:
  int TextWidth(std::u16string_view text) const override {
    plat::xaml::FontSpec font;
    font.family = "Tahoma";
    font.size = 13;
    const plat::xaml::Size s = plat::xaml::MeasureText(std::u16string(text), font);
    return static_cast<int>(s.width + 0.5f);
  }
};

}  // namespace

const TextMeasureSurface* MainWindowTextSurface() {
  static const MainWindowFontMetrics metrics;
  return &metrics;
}
