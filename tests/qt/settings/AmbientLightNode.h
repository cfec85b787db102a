/*
 * Builds a parentless enumeration node for the ambient-light frequency, which tests hand to a
 * capture-assistant model as its shared node. Callers can pass other value names and defaults to
 * reach the model's error paths.
 */
#pragma once

#include "qt/settings/EnumerationValue.h"
#include "qt/settings/Meta.h"

#include <QMap>
#include <QString>

#include <memory>

namespace YarvoTest
{
    /// An ambient-light choice like the settings model's shared one: "Off", "50 Hz", "60 Hz".
    inline std::unique_ptr<YarvoQt::Settings::EnumerationValue> makeAmbientLightNode(
        QMap<int, QString> values = { { 0, "Off" }, { 1, "50 Hz" }, { 2, "60 Hz" } },
        int defaultValue = 0)
    {
        // With no parent, the returned unique_ptr is the node's only owner, so the node outlives
        // any model that borrows its raw pointer.
        return std::make_unique<YarvoQt::Settings::EnumerationValue>(
            nullptr,
            std::make_unique<YarvoQt::Settings::Meta>(
                "Ambient Light Adaptation", "Line one\nline two.", 2, YarvoQt::Settings::Meta::Immutable),
            defaultValue,
            std::move(values));
    }
} // namespace YarvoTest
