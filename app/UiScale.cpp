/*
 * Works out the starting UI scale from a setting or from the screen's density, and decides whether
 * text can be drawn natively at a given device pixel ratio.
 */
#include "app/UiScale.h"

#include <QDebug>

#include <cmath>
#include <stdexcept>

float initialUiScale(const QByteArray &scaleFactorSetting, qreal logicalDotsPerInch)
{
    bool isNumber = false;
    const double setting = scaleFactorSetting.toDouble(&isNumber);
    if(isNumber)
    {
        // The range test is negated as a whole so that NaN, which fails both comparisons, is
        // refused too.
        if(!(setting >= minimumUiScale && setting <= maximumUiScale))
        {
            throw std::invalid_argument{ QString{ "The environment variable YS_SCALE_FACTOR is \"%1\", but the UI "
                                                  "scale must be a number from %2 to %3." }
                                             .arg(QString::fromLocal8Bit(scaleFactorSetting),
                                                  QString::number(minimumUiScale), QString::number(maximumUiScale))
                                             .toStdString() };
        }
        return static_cast<float>(setting);
    }
    // 96 logical DPI is scale 1. 144 DPI gives 1.5; 100 DPI gives about 1.04, which becomes 1; 480
    // DPI gives 5, which is capped at 4.
    const qreal byDpi = logicalDotsPerInch / 96;
    if(byDpi > maximumUiScale)
    {
        qWarning().noquote() << QString{ "The screen's %1 logical DPI ask for a UI scale of %2; it is capped at %3." }
                                    .arg(logicalDotsPerInch)
                                    .arg(byDpi)
                                    .arg(maximumUiScale);
        return static_cast<float>(maximumUiScale);
    }
    return byDpi < 1.05 ? 1.0F : static_cast<float>(byDpi);
}

bool wantsNativeTextRendering(qreal devicePixelRatio)
{
    // A ratio within 0.0001 of a whole number counts as whole: 2.00001 does, 1.5 does not.
    return std::abs(devicePixelRatio - std::round(devicePixelRatio)) < 0.0001;
}
