#include "app/UiScale.h"

#include <cmath>

float initialUiScale(const QByteArray &scaleFactorSetting, qreal logicalDotsPerInch)
{
    bool isNumber = false;
    const double setting = scaleFactorSetting.toDouble(&isNumber);
    if(isNumber && std::isfinite(setting) && setting > 0)
    {
        return static_cast<float>(setting);
    }
    const qreal byDpi = logicalDotsPerInch / 96;
    return byDpi < 1.05 ? 1.0F : static_cast<float>(byDpi);
}

bool wantsNativeTextRendering(qreal devicePixelRatio)
{
    return std::abs(devicePixelRatio - std::round(devicePixelRatio)) < 0.0001;
}
