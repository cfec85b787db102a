#pragma once

#include <Yarvo/Experimental/Calibration.h>

#include <QList>

#include <vector>

namespace YarvoQt
{
    /// What a correction computed from the board captures promises, and how truly the camera
    /// measured each capture: the SDK's fractions as percent, its depths in whole millimetres.
    struct InfieldCorrectionFigures
    {
        Yarvo::Experimental::Calibration::CameraCorrection correction;
        float expectedDimensionAccuracyError;
        float expectedWorkspaceZMin;
        float expectedWorkspaceZMax;
        QList<double> captureTruenessErrors;
        float averageTruenessError;
        float maximumTruenessError;
    };

    /// API thread: computes the correction over `inputs` (oldest first, all usable) and verifies
    /// each of them. Throws what the SDK throws.
    InfieldCorrectionFigures computeInfieldCorrectionFigures(
        const std::vector<Yarvo::Experimental::Calibration::InfieldCorrectionInput> &inputs);
} // namespace YarvoQt
