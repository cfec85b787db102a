#pragma once

#include <QObject>

namespace YarvoQt
{
    /// A histogram of a frame's colour intensities as the histogram panel reads it.
    /// Only the counts check their index; the bin ranges are computed for any index.
    class Histogram : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(int bins READ bins CONSTANT)
        Q_PROPERTY(unsigned int observations READ observations CONSTANT)
        Q_PROPERTY(unsigned int maxCount READ maxCount CONSTANT)

    public:
        virtual int bins() const = 0;
        virtual unsigned int observations() const = 0;
        virtual unsigned int maxCount() const = 0;

        /// For QML: an index outside [0, bins) goes to the fatal path and reads as 0.
        Q_INVOKABLE unsigned int count(int binIndex) const;
        /// Throws std::out_of_range outside [0, bins).
        virtual unsigned int countAt(int binIndex) const = 0;

        /// The smallest intensity the bin holds.
        Q_INVOKABLE virtual int binRangeBegin(int binIndex) const = 0;
        /// The largest intensity the bin holds.
        Q_INVOKABLE virtual int binRangeEnd(int binIndex) const = 0;
        /// Whether any intensity falls into the bin.
        Q_INVOKABLE virtual bool binDefined(int binIndex) const = 0;

    protected:
        Histogram() = default;
    };
} // namespace YarvoQt
