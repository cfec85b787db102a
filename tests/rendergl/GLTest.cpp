/*
 * Provides the tolerant colour comparison that the GL tests apply to read-back pixels, returned as
 * a gtest assertion result.
 */
#include "tests/rendergl/GLTest.h"

#include <cstdlib>

namespace YarvoTest
{
    testing::AssertionResult colorNear(const QColor &actual, const QColor &expected, int tolerance)
    {
        // Every channel, alpha included, must lie within the tolerance. With the default of 1,
        // (128, 0, 0) matches (127, 0, 0) but not (126, 0, 0).
        if(std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance
           && std::abs(actual.alpha() - expected.alpha()) <= tolerance)
        {
            return testing::AssertionSuccess();
        }
        // The failure text prints both colours channel by channel, so a mismatch can be read
        // straight from the test log.
        return testing::AssertionFailure() << "colour (" << actual.red() << ", " << actual.green() << ", "
                                           << actual.blue() << ", " << actual.alpha() << ") is not within "
                                           << tolerance << " of (" << expected.red() << ", " << expected.green()
                                           << ", " << expected.blue() << ", " << expected.alpha() << ")";
    }
} // namespace YarvoTest
