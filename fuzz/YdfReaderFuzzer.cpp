// The .ydf frame-file reader over arbitrary bytes: it must give a frame or throw, never crash,
// read out of bounds or allocate more than the input can describe.

#include "sdk/core/src/FrameFile.h"
#include "sdk/core/src/files/Ydf.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try
    {
        const auto frame = Yarvo::Detail::frameFromContents(Yarvo::Detail::readYdf(data, size));
        // Touch what a reader of the frame would.
        const auto points = frame->pointCloud.copyPointsXYZW();
        volatile float sink = points.isEmpty() ? 0.F : points.data()[points.size() - 1].z;
        (void)sink;
    }
    catch(const std::exception &)
    {
    }
    return 0;
}
