#pragma once

#include <QByteArray>
#include <QtGlobal>

/// The UI scale at start: the setting (YS_SCALE_FACTOR) when it is a finite number above 0, else
/// the screen's logical DPI over 96, where anything below 1.05 counts as 1.
float initialUiScale(const QByteArray &scaleFactorSetting, qreal logicalDotsPerInch);

/// Native text rendering looks right only at whole device pixel ratios.
bool wantsNativeTextRendering(qreal devicePixelRatio);
