/*
 * Builds the unchanging figures object and hands its values out as stored. The constructor moves
 * the correction and the trueness list in, so setResult passes both over without copying; the
 * float figures arrive already in percent or millimetres. correction() returns a reference that
 * lives as long as this object. captureTruenessErrors() returns the QList by value, which is cheap
 * because Qt containers share their data until one is written.
 */
#include "qt/camera/InfieldCorrectionModelResult.h"

#include <utility>

namespace YarvoQt
{
    InfieldCorrectionModelResult::InfieldCorrectionModelResult(
        Yarvo::Experimental::Calibration::CameraCorrection correction,
        float expectedDimensionAccuracyError,
        float expectedWorkspaceZMin,
        float expectedWorkspaceZMax,
        QList<double> captureTruenessErrors,
        float averageTruenessError,
        float maximumTruenessError)
        : m_correction{ std::move(correction) }
        , m_expectedDimensionAccuracyError{ expectedDimensionAccuracyError }
        , m_expectedWorkspaceZMin{ expectedWorkspaceZMin }
        , m_expectedWorkspaceZMax{ expectedWorkspaceZMax }
        , m_captureTruenessErrors{ std::move(captureTruenessErrors) }
        , m_averageTruenessError{ averageTruenessError }
        , m_maximumTruenessError{ maximumTruenessError }
    {}

    const Yarvo::Experimental::Calibration::CameraCorrection &InfieldCorrectionModelResult::correction() const
    {
        return m_correction;
    }

    float InfieldCorrectionModelResult::expectedDimensionAccuracyError() const
    {
        return m_expectedDimensionAccuracyError;
    }

    float InfieldCorrectionModelResult::expectedWorkspaceZMin() const
    {
        return m_expectedWorkspaceZMin;
    }

    float InfieldCorrectionModelResult::expectedWorkspaceZMax() const
    {
        return m_expectedWorkspaceZMax;
    }

    QList<double> InfieldCorrectionModelResult::captureTruenessErrors() const
    {
        return m_captureTruenessErrors;
    }

    float InfieldCorrectionModelResult::averageTruenessError() const
    {
        return m_averageTruenessError;
    }

    float InfieldCorrectionModelResult::maximumTruenessError() const
    {
        return m_maximumTruenessError;
    }
} // namespace YarvoQt
