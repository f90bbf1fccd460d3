// What the paper chart options window and the memory plot window share: the
// paper grid and its line width, the chart title and its entry on the text
// keyboard, and the channel bounds. Both windows edit the same setup fields
// (GraticuleMode, GraticuleOn, ChartTitle, ChartBoundaryOn).
#pragma once

#include "platform/xaml/grid.h"

constexpr int kPaperGridKinds = 4;   // none, 5 mm, 10 mm, whole divisions
constexpr int kPaperLineWidths = 2;  // fine, wide
constexpr uint32_t kChartTitleChars = 124;

// Selects the grid kind among the four radios from first_kind; the two
// line-width radios from first_width show (with the stored width selected)
// unless the grid is off.
void ShowPaperGrid(plat::xaml::Grid* root, int first_kind, int first_width);
// The chart title as the child's text.
void ShowChartTitle(plat::xaml::Grid* root, int child);
// Selects the bounds radio (first "Sans", then "Avec").
void ShowChartBoundary(plat::xaml::Grid* root, int first);

// The stores of the radios, each followed by a commit.
void StorePaperGridKind(int kind);
void StorePaperLineWidth(int width);
void StoreChartBoundary(int on);

// Fills the text keyboard's exchange for the title (prompt "Nom du tracé",
// the title without its trailing spaces, 124 characters at most).
void PrepareChartTitleEntry();
// After the keyboard closed: when it was accepted, the title replaced (its
// first 124 characters, NUL after) and a commit posted; true then.
bool TakeChartTitleEntry();
