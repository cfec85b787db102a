/*
 * Holds one computation's figures as a QObject, so QML can read them through the model's
 * correctionResult pointer. Every field is const and set only by the constructor, which is why the
 * properties are CONSTANT. A new computation makes a new object, announced by the model's
 * correctionResultChanged, instead of changing this one. The correction itself is no property:
 * only C++ reads it, to write it to the camera.
 */
#pragma once

#include <Yarvo/Experimental/Calibration.h>

#include <QList>
#include <QObject>

namespace YarvoQt
{
    /// The figures of one infield-correction computation, in percent and millimetres, with the
    /// correction they belong to. Built once and never changed.
    class InfieldCorrectionModelResult : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(float expectedDimensionAccuracyError READ expectedDimensionAccuracyError CONSTANT)
        Q_PROPERTY(float expectedWorkspaceZMin READ expectedWorkspaceZMin CONSTANT)
        Q_PROPERTY(float expectedWorkspaceZMax READ expectedWorkspaceZMax CONSTANT)
        Q_PROPERTY(QList<double> captureTruenessErrors READ captureTruenessErrors CONSTANT)
        Q_PROPERTY(float averageTruenessError READ averageTruenessError CONSTANT)
        Q_PROPERTY(float maximumTruenessError READ maximumTruenessError CONSTANT)

    public:
        // Takes the correction and the list by value, so callers can move them in.
        InfieldCorrectionModelResult(Yarvo::Experimental::Calibration::CameraCorrection correction,
                                     float expectedDimensionAccuracyError,
                                     float expectedWorkspaceZMin,
                                     float expectedWorkspaceZMax,
                                     QList<double> captureTruenessErrors,
                                     float averageTruenessError,
                                     float maximumTruenessError);

        // The reference is valid only as long as this object; the save task copies the correction
        // before queuing.
        const Yarvo::Experimental::Calibration::CameraCorrection &correction() const;
        float expectedDimensionAccuracyError() const;
        float expectedWorkspaceZMin() const;
        float expectedWorkspaceZMax() const;
        /// One per capture, oldest first.
        QList<double> captureTruenessErrors() const;
        float averageTruenessError() const;
        float maximumTruenessError() const;

    private:
        const Yarvo::Experimental::Calibration::CameraCorrection m_correction;
        const float m_expectedDimensionAccuracyError;
        const float m_expectedWorkspaceZMin;
        const float m_expectedWorkspaceZMax;
        const QList<double> m_captureTruenessErrors;
        const float m_averageTruenessError;
        const float m_maximumTruenessError;
    };
} // namespace YarvoQt
