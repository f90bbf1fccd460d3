// Texts in a channel's colour: the colour, or the same hue made readable on
// the text's ground. The brushes live with the shared brushes
// (shared_xaml_objects.cpp) and go with ResetSharedXamlObjects.
#pragma once
#include <cstdint>

namespace plat::xaml {
class Panel;
class SolidColorBrush;
}  // namespace plat::xaml

constexpr uint32_t kTextGroundArgb = 0xFF000000;  // the pages' black
constexpr double kLeastTextContrast = 4.5;
// A moved colour aims a little higher, so that the smoothed edges of small
// glyphs still read at the least contrast.
constexpr double kAimedTextContrast = 5.0;
// The contrast ratio of two colours (0xAARRGGBB, alpha ignored): 1 to 21.
double ContrastRatio(uint32_t argb, uint32_t ground_argb);
// The colour itself when a text in it reads on the ground (kLeastTextContrast);
// else the same hue moved toward white on a dark ground, toward black on a
// light one, just far enough.
uint32_t ReadableTextColour(uint32_t argb, uint32_t ground_argb);
// The brush for a text in that brush's colour: the brush itself when it reads
// on the ground, else a shared brush of its readable colour. Taken at each
// colouring, so that a colour the user changes is followed. UI thread.
plat::xaml::SolidColorBrush* TextBrushFor(plat::xaml::SolidColorBrush* brush, uint32_t ground_argb = kTextGroundArgb);
// The colour of BackgroundBrush (black before the brushes exist).
uint32_t ChartBackgroundArgb();
// The brush for a text in that brush's colour inside a panel that floats
// over the chart: readable as it is seen, on the panel's own background laid
// over the chart's where it lets it through, and through the panel's
// opacity. UI thread.
plat::xaml::SolidColorBrush* FloatingTextBrushFor(plat::xaml::SolidColorBrush* brush, const plat::xaml::Panel* panel);
