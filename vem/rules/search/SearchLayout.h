#pragma once

// The search window's geometry rules, as plain functions from sizes in twips to
// rectangles in twips. The window reads its views' geometry into these structures,
// calls the rules and applies the result through the one twips-to-pixels conversion.
//
// Order of the resize handler (each step on its own; the window skips a step that fails):
//   1. icon and focus (the window's own business);
//   2. stop when this window or the main window is minimised;
//   3. lower band: LayOutLowerBand with x = imgSplitter.left;
//   4. stop when PreviousSize::Matches(width, height);
//   5. size: SizeRule;
//   6. upper band: LayOutUpperBand with the window width;
//   7. list columns (when the list has columns): ListColumnWidths of the list's width;
//   8. PreviousSize::Remember(width, height);
//   9. icon and focus again.
// The lower band is laid out before the upper band moves, so it follows the frames of the
// previous layout; the next resize brings it in line.

#include "rules/window/TwipsRect.h"
#include "rules/window/WindowSize.h"

#include <array>
#include <cstdint>

namespace SearchLayout {

enum class WindowState { Normal, Minimized, Maximized };

struct WindowSize {
    WindowState state = WindowState::Normal;
    double width = 0;
    double height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Step 5. When the main window is not maximised while this window is, this window takes
// the main window's state, width and height. Otherwise a normal window is made at least
// 8500 x 6500 (a width of 8500 or less becomes 8500, a height of 6500 or less 6500); a
// maximised window is not sized and comes back unchanged.
WindowSize SizeRule(const WindowSize& window, const WindowSize& main);

// The upper band: the level list's frame, the filter's frame and the current-record panel.
// A view inside a frame (lstNiveau, txtFilter, the panel's boxes and labels) is placed
// relative to its frame.
struct UpperBand {
    TwipsRect fraSelectie;
    TwipsRect lstNiveau;
    TwipsRect fraFilter;
    TwipsRect txtFilter;
    TwipsRect fraHuidigeSelectie;
    std::array<TwipsRect, 6> txtHuidigeSelectie;
    std::array<TwipsRect, 6> lblHuidigeSelectie;
    bool operator==(const UpperBand&) const = default;
};

// The geometry the window is designed with, before its first layout.
UpperBand DesignUpperBand();

// Step 6: the upper band for a window `windowWidth` wide. From `current` it keeps
// txtFilter's top and height, the boxes' heights, box 0's top, and the labels' left edges
// and widths (labels are sized to their text); everything else is computed.
UpperBand LayOutUpperBand(const UpperBand& current, double windowWidth);

// The lower band: tree, divider strip, list and their two titles.
struct LowerBand {
    TwipsRect tvTreeView;
    TwipsRect imgSplitter;
    TwipsRect lvListView;
    std::array<TwipsRect, 2> lblTitle;
    bool operator==(const LowerBand&) const = default;
};

LowerBand DesignLowerBand();

struct LowerBandInput {
    WindowState windowState = WindowState::Normal;
    WindowState mainState = WindowState::Normal;
    double windowWidth = 0;
    double innerHeight = 0; // height of the client area
    bool statusBarVisible = true;
    double statusBarHeight = 270;
    TwipsRect fraSelectie; // its left, top and height place the band
};

inline constexpr double kDividerMargin = 3900;

// SizeControls: the lower band with the divider at x. x is first clamped in place to
// windowWidth - 3900 and then to at least 3900 (so a window narrower than 7800 has its
// divider at 3900). When this window or the main window is minimised nothing changes.
// A length that would come out negative keeps its value from `current`, as does the
// list's width when the list would start beyond the window's width, and the tree's height
// when the status bar is hidden.
LowerBand LayOutLowerBand(double& x, const LowerBandInput& in, const LowerBand& current);

// Dragging the divider: the grey preview bar shown on mouse-down over the strip, at the
// strip's left and top, half its width (whole twips) and 20 less than its height.
TwipsRect DragPreviewBar(const TwipsRect& imgSplitter);

inline constexpr double kDragMargin = 500;

// The preview bar's left edge while dragging: the strip's left plus the pointer's x within
// the strip, kept between 500 and windowWidth - 500. The drop lays out the lower band with
// x = this left edge (and the clamp of LayOutLowerBand decides where the divider stands).
double DragPreviewLeft(double stripLeft, double pointerX, double windowWidth);

// Widths of list columns 1 to 7 for a list `listWidth` wide: W/22 x 2, x 2.5, x 1,
// x 8.75, x 8.75, and 0 for the hidden columns 6 and 7 (the visible ones add up to 23/22).
std::array<double, 7> ListColumnWidths(double listWidth);

} // namespace SearchLayout
