#include "tests/qt/frames/FrameFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace YarvoQt;

// The render thread and the GUI thread may both be first to ask for a cache of the frame's
// render cloud; each cache must be filled once and hand both the same data.
TEST(FrameConcurrencyTest, TwoThreadsAskingForTheSameCacheGetOneCopy)
{
    ExecutionContextManager manager;
    for(int round = 0; round < 20; ++round)
    {
        const auto frame = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(64, 48), std::nullopt);
        const std::shared_ptr<Yarvo::RenderGL::PointCloud> cloud = frame->renderPointCloud();
        std::atomic<int> ready{ 0 };
        const auto startTogether = [&ready] {
            ++ready;
            while(ready < 2)
            {
                std::this_thread::yield();
            }
        };
        const float *renderNormals = nullptr;
        const Yarvo::ColorSRGB *renderColors = nullptr;
        std::thread render{ [&] {
            startTogether();
            renderNormals = cloud->normals();
            renderColors = cloud->colorsSRGB().data();
        } };
        startTogether();
        const float *guiNormals = cloud->normals();
        const Yarvo::ColorSRGB *guiColors = cloud->colorsSRGB().data();
        const QVector3D normal = frame->normalAtPixel(47, 63);
        render.join();

        EXPECT_EQ(renderNormals, guiNormals);
        EXPECT_EQ(renderColors, guiColors);
        EXPECT_EQ(normal, QVector3D(0.F, 0.F, -1.F));
    }
}
