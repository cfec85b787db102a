#pragma once

#include "qt/frames/QmlBoundary.h"

#include <QObject>

namespace YarvoQt
{
    /// A histogram of a frame's colour intensities as the histogram panel reads it.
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

        /// The smallest intensity the bin holds; bins gives one past the largest intensity of all,
        /// for the end of the axis. An index outside [0, bins] goes to the fatal path and reads as 0.
        Q_INVOKABLE virtual int binRangeBegin(int binIndex) const = 0;
        /// The largest intensity the bin holds. An index outside [0, bins) goes to the fatal path
        /// and reads as 0.
        Q_INVOKABLE virtual int binRangeEnd(int binIndex) const = 0;
        /// Whether any intensity falls into the bin.
        Q_INVOKABLE virtual bool binDefined(int binIndex) const = 0;

    protected:
        Histogram() = default;

        /// The range query's answer for QML when the index lies in [0, lastIndex]; otherwise
        /// std::out_of_range goes to the fatal path and the answer is 0. An index beyond the bins
        /// has no intensities, and computing them would overflow.
        template<typename Query>
        int rangeForQml(int binIndex, int lastIndex, Query query) const
        {
            return callFromQml(
                [&] {
                    requireBinIndex(binIndex, lastIndex);
                    return query();
                },
                0);
        }

    private:
        static void requireBinIndex(int binIndex, int lastIndex);
    };
} // namespace YarvoQt
