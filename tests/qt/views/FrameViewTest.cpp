#include "tests/qt/application/ApplicationHarness.h"

#include "qt/frames/MakeFrames.h"
#include "qt/views/CursorState.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/ScopedConnection.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Version.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using YarvoQt::CursorState;
using YarvoQt::FrameView3D;
using YarvoQt::ScopedConnection;

namespace
{
    TEST(CursorStateTest, OwnerChangesOnceAndReadsNullAfterTheOwnerIsGone)
    {
        CursorState state;
        QSignalSpy changes{ &state, &CursorState::ownerChanged };
        auto owner = std::make_unique<QObject>();
        state.setOwner(owner.get());
        state.setOwner(owner.get());
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes.front().front().value<QObject *>(), owner.get());

        owner.reset();
        EXPECT_EQ(state.owner(), nullptr);
        state.setOwner(nullptr);
        EXPECT_EQ(changes.count(), 1);
    }

    TEST(ScopedConnectionTest, DestroyingOrReplacingEndsTheHeldConnectionOnly)
    {
        QObject sender;
        int first = 0;
        int second = 0;
        std::optional<ScopedConnection> held{ std::in_place,
                                              QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++first; }) };
        sender.setObjectName("a");
        held = ScopedConnection{ QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++second; }) };
        sender.setObjectName("b");
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);

        ScopedConnection moved{ std::move(*held) };
        held.reset();
        sender.setObjectName("c");
        EXPECT_EQ(second, 2);
        {
            ScopedConnection ending{ std::move(moved) };
        }
        sender.setObjectName("d");
        EXPECT_EQ(second, 2);
    }

    TEST(FrameView3DTest, ZRangeFollowsTheCurrentFrame)
    {
        YarvoSim::setWorld({ YarvoTest::simCamera("V1") });
        Yarvo::Camera camera = Yarvo::Application{ Yarvo::Version::sdkVersion() }.cameras().front();
        camera.connect();
        Yarvo::Settings settings;
        settings.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
        Yarvo::Frame frame = camera.capture(settings);

        YarvoQt::ExecutionContextManager manager;
        {
            FrameView3D view{ nullptr };
            EXPECT_EQ(view.currentFrame(), nullptr);
            EXPECT_EQ(view.zRange(), YarvoQt::RangeF{});
            EXPECT_FALSE(view.validZRange());
            EXPECT_FALSE(view.hasPointsInsideZRange());
            EXPECT_TRUE(view.showRoi());

            QSignalSpy frameChanges{ &view, &YarvoQt::FrameViewBase::currentFrameChanged };
            QSignalSpy rangeChanges{ &view, &FrameView3D::zRangeChanged };
            view.setCurrentFrame(YarvoQt::makeApiWrapperPtr(manager, frame, std::chrono::microseconds{ 1500 }));
            EXPECT_EQ(frameChanges.count(), 1);
            EXPECT_EQ(rangeChanges.count(), 1);
            ASSERT_NE(view.currentFrame3D(), nullptr);
            EXPECT_EQ(view.zRange(), view.currentFrame3D()->zRange());
            EXPECT_GT(view.zRange().min(), 500.0f);
            EXPECT_TRUE(view.validZRange());
            EXPECT_TRUE(view.hasPointsInsideZRange());

            // The same points again: the range stays, the frame is new.
            view.setCurrentFrame(YarvoQt::makeApiWrapperPtr(manager, frame, std::chrono::microseconds{ 1500 }));
            EXPECT_EQ(frameChanges.count(), 2);
            EXPECT_EQ(rangeChanges.count(), 1);
        }
        camera.disconnect();
        YarvoSim::setWorld({});
    }
} // namespace
