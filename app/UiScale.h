#pragma once

#include <QByteArray>
#include <QtGlobal>

/// The UI scales at which the window can be used: below, texts and controls are too small to read
/// or hit; above, the window outgrows the screens there are, and far outside Qt cannot draw it at all.
inline constexpr double minimumUiScale = 0.5;
inline constexpr double maximumUiScale = 4.0;

/// The UI scale at start: the setting (YS_SCALE_FACTOR) when it is a number, else the screen's
/// logical DPI over 96, where anything below 1.05 counts as 1 and anything above the maximum is
/// capped at it with a warning. A number outside [minimumUiScale, maximumUiScale] (NaN included)
/// is refused with std::invalid_argument naming the setting's text and the range.
float initialUiScale(const QByteArray &scaleFactorSetting, qreal logicalDotsPerInch);

/// Native text rendering looks right only at whole device pixel ratios.
bool wantsNativeTextRendering(qreal devicePixelRatio);
