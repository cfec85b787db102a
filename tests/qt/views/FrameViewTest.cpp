/*
 * Checks three pieces of the frame views: how CursorState announces its owner through
 * ownerChanged, including when the owner object is destroyed; that ScopedConnection ends exactly
 * the connection it holds when destroyed, replaced or moved; and that FrameView3D's z range
 * follows the frame it is given. The CursorState tests read ownerChanged through QSignalSpy, and
 * announcedOwners turns each emission's first argument into a pointer. Where an owner's end is
 * involved, the tests run the event loop with qWaitFor, qWait or processEvents before counting, so
 * announcements delivered from the loop are included. The FrameView3D test sets up a simulated
 * camera world before it captures and clears it at the end.
 */
#include "tests/qt/application/ApplicationHarness.h"

#include "qt/frames/MakeFrames.h"
#include "qt/views/CursorState.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/ScopedConnection.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Version.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using YarvoQt::CursorState;
using YarvoQt::FrameView3D;
using YarvoQt::ScopedConnection;

namespace
{
    /// The owners announced by ownerChanged, in order.
    std::vector<QObject *> announcedOwners(const QSignalSpy &changes)
    {
        std::vector<QObject *> owners;
        for(const QList<QVariant> &change : changes)
        {
            // Each spy entry holds one emission's arguments; the first is the announced owner, so
            // a cleared owner reads back as nullptr.
            owners.push_back(change.front().value<QObject *>());
        }
        return owners;
    }

    TEST(CursorStateTest, OwnerChangesOnceAndReadsNullAfterTheOwnerIsGone)
    {
        CursorState state;
        QSignalSpy changes{ &state, &CursorState::ownerChanged };
        auto owner = std::make_unique<QObject>();
        state.setOwner(owner.get());
        // Setting the same owner a second time must not emit again, so the spy holds exactly one
        // entry.
        state.setOwner(owner.get());
        ASSERT_EQ(announcedOwners(changes), std::vector<QObject *>{ owner.get() });

        // Destroying the owner makes owner() read nullptr at once, before any event loop has run.
        owner.reset();
        EXPECT_EQ(state.owner(), nullptr);
    }

    // The owner's end ends picking as a cleared owner does: once everything that went with it is
    // gone, ownerChanged tells every binding that no owner is left; it tells it once.
    TEST(CursorStateTest, AnOwnersEndIsAnnouncedAsNoOwner)
    {
        CursorState state;
        QSignalSpy changes{ &state, &CursorState::ownerChanged };
        auto owner = std::make_unique<QObject>();
        state.setOwner(owner.get());
        owner.reset();
        // The owner's end is the second emission, which may arrive only from the event loop, so
        // the test waits up to 5 s for it: first the owner, then nullptr.
        ASSERT_TRUE(QTest::qWaitFor([&changes] { return changes.count() == 2; }, 5000));
        EXPECT_EQ(changes.back().front().value<QObject *>(), nullptr);

        // An owner already cleared by its end must not be announced as cleared again;
        // processEvents lets any queued emission arrive before the count is checked.
        state.setOwner(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(changes.count(), 2) << "a cleared owner is not cleared again";
    }

    // One row of the table below: a label for SCOPED_TRACE, the calls made right after the owner
    // is destroyed, and the announcements expected, written as "next" or "none".
    struct OwnerEndCase
    {
        const char *name;
        // What happens between the owner's end and the next turn of the event loop.
        std::function<void(CursorState &, QObject &next)> meanwhile;
        // What ownerChanged announced after the first owner, with next standing for the new one.
        std::vector<std::string> expected;
    };

    // Whatever comes right after an owner's end is announced once, and the end is not announced
    // over it: a cleared owner (Escape) and a new owner stand.
    TEST(CursorStateTest, WhatFollowsAnOwnersEndStands)
    {
        const OwnerEndCase cases[] = {
            { "cleared", [](CursorState &state, QObject &) { state.setOwner(nullptr); }, { "none" } },
            { "a new owner", [](CursorState &state, QObject &next) { state.setOwner(&next); }, { "next" } },
            { "a new owner, cleared",
              [](CursorState &state, QObject &next) {
                  state.setOwner(&next);
                  state.setOwner(nullptr);
              },
              { "next", "none" } },
        };
        for(const OwnerEndCase &c : cases)
        {
            SCOPED_TRACE(c.name);
            CursorState state;
            QObject next;
            auto owner = std::make_unique<QObject>();
            state.setOwner(owner.get());
            // The spy is made after the first setOwner, so only what follows the owner's end is
            // counted.
            QSignalSpy changes{ &state, &CursorState::ownerChanged };
            owner.reset();
            c.meanwhile(state, next);
            // 50 ms of event loop lets a deferred announcement of the owner's end arrive; had it
            // been announced after what the case set, a trailing "none" would break each expected
            // list.
            QTest::qWait(50);
            std::vector<std::string> announced;
            for(QObject *announcedOwner : announcedOwners(changes))
            {
                // Pointers become labels so the cases compare as strings; "other" would mean the
                // destroyed owner or some other object was announced.
                announced.push_back(announcedOwner == &next ? "next" : announcedOwner == nullptr ? "none" : "other");
            }
            EXPECT_EQ(announced, c.expected);
        }
    }

    TEST(CursorStateTest, AFormerOwnersEndChangesNothing)
    {
        CursorState state;
        auto former = std::make_unique<QObject>();
        QObject current;
        state.setOwner(former.get());
        state.setOwner(&current);
        QSignalSpy changes{ &state, &CursorState::ownerChanged };
        // Destroying an owner that was already replaced must emit nothing and leave the current
        // owner, even after the event loop has run.
        former.reset();
        QTest::qWait(50);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(state.owner(), &current);
    }

    TEST(ScopedConnectionTest, DestroyingOrReplacingEndsTheHeldConnectionOnly)
    {
        QObject sender;
        int first = 0;
        int second = 0;
        std::optional<ScopedConnection> held{ std::in_place,
                                              QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++first; }) };
        sender.setObjectName("a");
        // Assigning a new ScopedConnection ends the one held before, so only the second lambda
        // runs for "b" and each counter is 1.
        held = ScopedConnection{ QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++second; }) };
        sender.setObjectName("b");
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);

        ScopedConnection moved{ std::move(*held) };
        // Resetting the moved-from optional must not end the connection that moved now holds: the
        // name change to "c" still reaches the second lambda.
        held.reset();
        sender.setObjectName("c");
        EXPECT_EQ(second, 2);
        {
            ScopedConnection ending{ std::move(moved) };
        }
        // The last holder was destroyed with the inner block, so "d" leaves the count at 2.
        sender.setObjectName("d");
        EXPECT_EQ(second, 2);
    }

    TEST(FrameView3DTest, ZRangeFollowsTheCurrentFrame)
    {
        // One simulated camera makes cameras() non-empty, so front() is valid.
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
        // The view is already destroyed by the inner block; clearing the world keeps this camera
        // out of later tests.
        camera.disconnect();
        YarvoSim::setWorld({});
    }
} // namespace
