/*
 * Tests the Qt settings node tree, in which containers keep leaves and sub-containers under string
 * names and list them by priority, then by name. Helpers create nodes with a Mutable Meta, pass
 * the container as the constructor parent, and register the nodes by name. The tests follow edits
 * as they reach the root's anySettingChanged signal. They look nodes up by name and by path, both
 * through the throwing calls and through the QML-facing calls that return null. They also check
 * how Meta joins line breaks, the order in which an enablable container resets, and when an
 * acquisition signals its switch.
 */
#include "tests/support/RecordingApplication.h"
#include "tests/support/CapturingHooks.h"

#include "qt/settings/Acquisition.h"
#include "qt/settings/BoolValue.h"
#include "qt/settings/Container.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/settings/Meta.h"
#include "qt/settings/PointXYZValue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
    using namespace YarvoQt::Settings;

    // Every test node is Mutable with an empty description. The default priority of 1 makes ties
    // fall back to ordering by name.
    std::unique_ptr<Meta> meta(const QString &label, int priority = 1)
    {
        return std::make_unique<Meta>(label, QString{}, priority, Meta::Mutable);
    }

    DecimalValue *addDecimal(Container &container, const QString &name, int priority = 1)
    {
        // The leaf is created with the container as parent, and then addLeaf registers it under
        // its name so that lookups and childNodes see it.
        auto *leaf = new DecimalValue{ &container, meta(name, priority), 0.0 };
        container.addLeaf(name, leaf);
        return leaf;
    }

    Container *addContainer(Container &parent, const QString &name)
    {
        auto *child = new Container{ &parent, meta(name) };
        parent.addContainer(name, child);
        return child;
    }

    QStringList labels(const QList<QObject *> &nodes)
    {
        QStringList result;
        for(QObject *node : nodes)
        {
            // The cast is not checked, so every listed object must be a Node.
            result.append(qobject_cast<Node *>(node)->meta()->label());
        }
        return result;
    }

    TEST(SettingsNodeTree, childrenAreOrderedByPriorityThenName)
    {
        Container root{ nullptr, meta("root") };
        EXPECT_TRUE(root.childNodes().isEmpty());
        // Resetting a container with no children must not fail.
        root.resetToDefault();

        addDecimal(root, "b", 1);
        addDecimal(root, "z", 0);
        addDecimal(root, "a", 1);
        addDecimal(root, "c", 2);
        // z has priority 0 and comes first; a and b share priority 1 and are ordered by name; c
        // has priority 2 and comes last.
        EXPECT_EQ(labels(root.childNodes()), (QStringList{ "z", "a", "b", "c" }));
        EXPECT_EQ(root.sortedChildNodes().size(), 4);
    }

    TEST(SettingsNodeTree, oneDeepEditGivesExactlyOneRootSignal)
    {
        Container root{ nullptr, meta("root") };
        Container *filters = addContainer(*addContainer(root, "processing"), "filters");
        auto *enabled = new BoolValue{ filters, meta("Enabled"), false };
        // The removal group is built around the Enabled switch, so a switch change must reach the
        // root just like a change to a child.
        auto *removal = new EnablableContainer{ filters, enabled, meta("removal") };
        filters->addContainer("removal", removal);
        DecimalValue *threshold = addDecimal(*removal, "threshold");
        auto *point = new PointXYZValue{ removal, meta("point"), Yarvo::PointXYZ{ 1, 2, 3 } };
        removal->addLeaf("point", point);

        // The spy sits on the root, three containers above the threshold.
        QSignalSpy rootChanged{ &root, &Container::anySettingChanged };
        const std::function<void()> edits[] = {
            [&] { threshold->setValue(5.0); },
            [&] { enabled->setValue(true); },
            [&] { qobject_cast<DecimalValue *>(point->y())->setValue(7.0); },
        };
        for(const auto &edit : edits)
        {
            rootChanged.clear();
            edit();
            EXPECT_EQ(rootChanged.count(), 1);
        }
        rootChanged.clear();
        // 5.0 is already the threshold's value from the first edit.
        threshold->setValue(5.0);
        EXPECT_EQ(rootChanged.count(), 0) << "an unchanged value signals nothing";
    }

    TEST(SettingsNodeTree, replacingANameKeepsTheEarlierNodeConnected)
    {
        Container root{ nullptr, meta("root") };
        // The second add under "value" takes over lookups and keeps the child count at 1. A change
        // to the first node must still reach the root.
        DecimalValue *earlier = addDecimal(root, "value");
        DecimalValue *later = addDecimal(root, "value");
        EXPECT_EQ(root.childNodeOrThrow("value"), later);
        EXPECT_EQ(root.childNodes().size(), 1);
        QSignalSpy rootChanged{ &root, &Container::anySettingChanged };
        earlier->setValue(1.0);
        EXPECT_EQ(rootChanged.count(), 1);
    }

    // Returns the exception text, or "found" when the lookup succeeds.
    std::string lookUpError(const Container &root, const QStringList &path)
    {
        try
        {
            root.childNodeByPathOrThrow(path);
        }
        catch(const std::exception &e)
        {
            return e.what();
        }
        return "found";
    }

    TEST(SettingsNodeTree, pathLookUp)
    {
        YarvoTest::CapturingHooks hooks;
        Container root{ nullptr, meta("root") };
        Container *processing = addContainer(root, "processing");
        DecimalValue *gamma = addDecimal(*processing, "gamma");

        EXPECT_EQ(root.childNodeByPathOrThrow({ "processing" }), root.childNodeOrThrow("processing"));
        EXPECT_EQ(root.childNodeByPathOrThrow({ "processing", "gamma" }), gamma);
        EXPECT_TRUE(root.hasChildNodeByName("processing"));
        // A name lookup sees direct children only; gamma sits one level down.
        EXPECT_FALSE(root.hasChildNodeByName("gamma"));

        const struct
        {
            QStringList path;
            std::string error;
        } failures[] = {
            { { "processing", "gamma", "deeper" }, "childNodeByPath: child node gamma is not a container" },
            { { "processing", "missing" }, "childNodeByName: m_childNodes does not contain missing" },
            { { "größe" }, "childNodeByName: m_childNodes does not contain größe" },
            { {}, "Invalid parameter value { path: empty }" },
        };
        for(const auto &failure : failures)
        {
            EXPECT_EQ(lookUpError(root, failure.path), failure.error) << failure.path.join('/').toStdString();
        }
    }

    TEST(SettingsNodeTree, qmlLookUpsNeverThrowAndReachTheFatalPathWithTheirText)
    {
        YarvoTest::CapturingHooks hooks;
        auto &application = YarvoTest::RecordingApplication::instance();
        application.fatalErrors.clear();
        Container root{ nullptr, meta("root") };
        addDecimal(root, "gamma");

        // These QML-facing calls return null on failure instead of throwing.
        EXPECT_EQ(root.childNodeByName("gamma"), root.childNodeOrThrow("gamma"));
        EXPECT_EQ(root.childNodeByName("missing"), nullptr);
        EXPECT_EQ(root.childNodeByPath({ "gamma", "x" }), nullptr);
        EXPECT_TRUE(application.fatalErrors.isEmpty()) << "reported from the event loop, not inside the call";
        // Processing the posted events delivers the deferred errors through
        // RecordingApplication::notify. It records them with the "Exception: " prefix, in the
        // order the lookups failed.
        QCoreApplication::processEvents();
        EXPECT_EQ(application.fatalErrors,
                  (QStringList{ "Exception: childNodeByName: m_childNodes does not contain missing",
                                "Exception: childNodeByPath: child node gamma is not a container" }));
    }

    TEST(SettingsNodeTree, descriptionsJoinSingleLineBreaks)
    {
        const struct
        {
            QString description;
            QString joined;
        } cases[] = {
            { "one\ntwo\n\nthree", "one two\n\nthree" },
            { "one\r\ntwo", "one two" },
            { "one\r\n\r\ntwo", "one\r\n\r\ntwo" },
            { "one\rtwo\n\rthree", "one two three" },
            { "wrapped\nline\n", "wrapped line " },
        };
        for(const auto &c : cases)
        {
            EXPECT_EQ(Meta("label", c.description, 1, Meta::Mutable).description(), c.joined) << c.description.toStdString();
        }
        // The one-argument Meta has an empty description, priority 1 and is Immutable while
        // capturing.
        const Meta shortMeta{ "label" };
        EXPECT_EQ(shortMeta.description(), QString{});
        EXPECT_EQ(shortMeta.priority(), 1);
        EXPECT_EQ(shortMeta.mutabilityWhileCapturing(), Meta::Immutable);
    }

    TEST(SettingsNodeTree, enablableContainerResetsItsSwitchBeforeItsChildren)
    {
        Container root{ nullptr, meta("root") };
        auto *enabled = new BoolValue{ &root, meta("Enabled"), true };
        // The switch is parented to root, not to the group, and does not appear among the group's
        // children.
        EnablableContainer group{ &root, enabled, meta("group") };
        DecimalValue *child = addDecimal(group, "child");
        enabled->setValue(false);
        child->setValue(3.0);
        EXPECT_EQ(group.enabled(), enabled);
        EXPECT_FALSE(group.childNodes().contains(enabled));

        QStringList order;
        // The lambdas record the order in which valueChanged fires during the reset.
        QObject::connect(enabled, &Leaf::valueChanged, [&order] { order.append("switch"); });
        QObject::connect(child, &Leaf::valueChanged, [&order] { order.append("child"); });
        // Both values were moved off their defaults (true and 0.0), so each emits exactly once
        // during the reset.
        group.resetToDefault();
        EXPECT_EQ(order, (QStringList{ "switch", "child" }));
        EXPECT_TRUE(enabled->value());
        EXPECT_EQ(child->value(), 0.0);
    }

    TEST(SettingsNodeTree, acquisitionSignalsOnlyARealChangeOfItsSwitch)
    {
        Acquisition acquisition{ nullptr, true };
        EXPECT_TRUE(acquisition.initiallyExpanded());
        EXPECT_EQ(acquisition.meta()->label(), QString{});
        EXPECT_EQ(acquisition.settingType(), Node::Container);
        QSignalSpy changed{ &acquisition, &Acquisition::enabledChanged };
        // The acquisition is already enabled, so setting true emits nothing.
        acquisition.setEnabled(true);
        EXPECT_EQ(changed.count(), 0);
        acquisition.setEnabled(false);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(acquisition.enabled());
    }
} // namespace
