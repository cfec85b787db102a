#include "qt/camera/InfieldCorrectionModel.h"

namespace YarvoQt
{
    InfieldCorrectionModel::State InfieldCorrectionModel::state() const
    {
        return Idle;
    }

    QString InfieldCorrectionModel::errorMessage() const
    {
        return {};
    }

    QString InfieldCorrectionModel::lastCorrectionTimeStamp() const
    {
        return {};
    }

    QObject *InfieldCorrectionModel::correctionResult() const
    {
        return nullptr;
    }

    int InfieldCorrectionModel::captureCount() const
    {
        return 0;
    }

    bool InfieldCorrectionModel::isBusy() const
    {
        return false;
    }

    void InfieldCorrectionModel::resetWizard() {}

    void InfieldCorrectionModel::resetCameraCorrection() {}

    void InfieldCorrectionModel::onCameraConnected(const Yarvo::Camera &) {}
} // namespace YarvoQt
