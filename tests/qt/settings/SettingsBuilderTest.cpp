/*
 * Tests the builders that turn SDK settings values into Qt node trees for four roots: 3D global
 * settings, a 3D acquisition, 2D global settings and a 2D acquisition. Each builder adds nodes
 * whose kind, label and limits come from the presentation table and the simulated camera. It also
 * registers on the root one conversion pair per leaf, which moves that leaf's value to and from
 * the SDK type. The tests count nodes by kind, compare the order of written leaves with SDK order,
 * and check sibling order, node classes and limits. They also round-trip values through fromSdk
 * and toSdk. Compile-time helpers walk the SDK types to set values or list the leaves that are
 * set.
 */
#include "qt/settings/BoolValue.h"
#include "qt/settings/CameraQueries.h"
#include "qt/settings/DecimalPair.h"
#include "qt/settings/DecimalRange.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/settings/EnumerationValue.h"
#include "qt/settings/IntRange.h"
#include "qt/settings/IntValue.h"
#include "qt/settings/PointXYZValue.h"
#include "qt/settings/SdkNodeMeta.h"
#include "qt/settings/SettingsBuilder.h"

#include "sdk/common/Exception.h"
#include "tests/qt/settings/SimulatedCameras.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace
{
    using namespace YarvoQt::Settings;
    using Yarvo::Detail::SettingsTree::forEachMember;
    using Yarvo::Detail::SettingsTree::isLeaf;
    using Yarvo::Detail::SettingsTree::isList;
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;
    using Filters = S::Processing::Filters;

    // Tally of nodes by kind. Each enablable container also adds one switch, because its switch is
    // not among its children.
    struct NodeCounts
    {
        int enablableContainers = 0;
        int plainContainers = 0;
        int switches = 0;
        int otherLeaves = 0;
    };

    /// Counts the nodes below the container and checks that each one is for live capture with a
    /// single acquisition only.
    void countNodes(const Container &container, NodeCounts &counts)
    {
        for(Node *node : container.sortedChildNodes())
        {
            EXPECT_EQ(node->meta()->mutabilityWhileCapturing(), Meta::MutableOnlyInSingleAcquisitionLiveMode)
                << node->meta()->label().toStdString();
            // EnablableContainer is tried first because it also casts to Container and would
            // otherwise be counted as a plain container.
            if(auto *group = qobject_cast<EnablableContainer *>(node))
            {
                ++counts.enablableContainers;
                ++counts.switches;
                // The switch is not a child, so the recursion never reaches it and it is checked
                // here.
                EXPECT_EQ(group->enabledSwitch()->meta()->label(), "Enabled");
                EXPECT_EQ(group->enabledSwitch()->meta()->priority(), 0);
                countNodes(*group, counts);
            }
            else if(auto *plain = qobject_cast<Container *>(node))
            {
                ++counts.plainContainers;
                countNodes(*plain, counts);
            }
            else
            {
                ++counts.otherLeaves;
            }
        }
    }

    QStringList childLabels(const Container &root, const QStringList &path = {})
    {
        // An empty path means the root itself. Otherwise the node at the path is cast to Container
        // and used without a check.
        const auto *container = path.isEmpty() ? &root : qobject_cast<Container *>(root.childNodeByPathOrThrow(path));
        QStringList labels;
        for(Node *node : container->sortedChildNodes())
        {
            labels.append(node->meta()->label());
        }
        return labels;
    }

    template<typename T>
    T *nodeAt(const Container &root, const QStringList &path)
    {
        // Gives null when the node exists but is of another class; a missing path throws.
        return qobject_cast<T *>(root.childNodeByPathOrThrow(path));
    }

    /// The leaf types of the SDK value that are set, in SDK order.
    template<typename Group>
    void appendSetLeaves(const Group &group, std::vector<std::type_index> &leaves)
    {
        forEachMember(group, [&leaves](const auto &member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr(isLeaf<Member>)
            {
                // Only leaves that hold a value are listed. Lists are skipped entirely, so
                // acquisitions never appear.
                if(member.hasValue())
                {
                    leaves.emplace_back(typeid(Member));
                }
            }
            else if constexpr(!isList<Member>)
            {
                appendSetLeaves(member, leaves);
            }
        });
    }

    /// An in-range value for the node that is not the camera's default where the range allows.
    template<typename Node>
    Node distinctValue(const Yarvo::Camera &camera)
    {
        using T = typename Node::ValueType;
        if constexpr(std::is_same_v<T, bool>)
        {
            // A bool flips the camera default.
            return Node{ !defaultValue<Node>(camera).value() };
        }
        else if constexpr(std::is_enum_v<T>)
        {
            // An enum takes the last of the camera's valid values.
            return Node{ *validValues<Node>(camera).rbegin() };
        }
        else if constexpr(std::is_same_v<T, Yarvo::PointXYZ>)
        {
            return Node{ Yarvo::PointXYZ{ 1.5F, -2.5F, 321.F } };
        }
        else if constexpr(std::is_same_v<T, Yarvo::Range<double>>)
        {
            return Node{ Yarvo::Range<double>{ -5.0, 55.5 } };
        }
        else
        {
            // Any other value takes the top of the camera's valid range.
            return Node{ validRange<Node>(camera).max() };
        }
    }

    template<typename Group>
    void setDistinctValues(Group &group, const Yarvo::Camera &camera)
    {
        forEachMember(group, [&camera](auto &member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr(isLeaf<Member>)
            {
                // Lists are skipped, so the acquisitions inside a settings value stay empty.
                member = distinctValue<Member>(camera);
            }
            else if constexpr(!isList<Member>)
            {
                setDistinctValues(member, camera);
            }
        });
    }

    class SettingsBuilderTest : public YarvoTest::SimulatedCamerasTest
    {
    protected:
        std::unique_ptr<Settings3DRoot> build3D(const Yarvo::Camera &camera) const
        {
            // Each tree is built from cameraDefaults, so freshly built nodes hold the camera's own
            // values.
            auto root = std::make_unique<Settings3DRoot>(nullptr, std::make_unique<Meta>("Global Settings"));
            buildSettingsNodes(cameraDefaults(camera), camera, *root);
            return root;
        }

        std::unique_ptr<Acquisition3DRoot> buildAcquisition3D(const Yarvo::Camera &camera) const
        {
            auto root = std::make_unique<Acquisition3DRoot>(nullptr, true);
            // Only the first acquisition of the camera defaults feeds the tree.
            buildSettingsNodes(cameraDefaults(camera).acquisitions().at(0), camera, *root);
            return root;
        }

        /// The 2D global tree as the 2D model builds it: its containers, then the colour builder.
        std::unique_ptr<Settings2DRoot> build2D(const Yarvo::Camera &camera) const
        {
            auto root = std::make_unique<Settings2DRoot>(nullptr, std::make_unique<Meta>("Global Settings"));
            // The 2D global tree gets its processing and color containers here, because the colour
            // builder fills a container it is given rather than making one.
            auto *processing = new Container{ root.get(), makeMeta("Processing", "Processing related settings", 1) };
            root->addContainer("processing", processing);
            auto *color = new Container{ processing, makeMeta("Color", "Color settings", 1) };
            processing->addContainer("color", color);
            // The root collects the conversion pairs, while color receives the nodes.
            buildColorNodes(cameraDefaults2D(camera), camera, *root, *color);
            return root;
        }

        std::unique_ptr<Acquisition2DRoot> buildAcquisition2D(const Yarvo::Camera &camera) const
        {
            auto root = std::make_unique<Acquisition2DRoot>(nullptr, true);
            buildSettingsNodes(cameraDefaults2D(camera).acquisitions().at(0), camera, *root);
            return root;
        }

        /// Values set through fromSdk come back unchanged through toSdk.
        template<typename Root, typename SdkType>
        void expectRoundTrip(const Root &root, const Yarvo::Camera &camera)
        {
            SdkType distinct;
            setDistinctValues(distinct, camera);
            SdkType before;
            root.toSdk(before);
            // The distinct values must differ from what the fresh tree holds; otherwise a root
            // that ignored fromSdk would still pass.
            ASSERT_NE(before, distinct);

            root.fromSdk(distinct);
            SdkType after;
            root.toSdk(after);
            EXPECT_EQ(after, distinct) << after.toString();
        }
    };

    TEST_F(SettingsBuilderTest, builds65NodesAnd36PairsInSdkOrderFor3DGlobalSettings)
    {
        const auto root = build3D(alpha());
        NodeCounts counts;
        countNodes(*root, counts);
        // 13 enablable containers, 16 plain containers, 13 switches and 23 other leaves add up to
        // 65 nodes. The 13 switches plus the 23 leaves give the 36 pairs checked below.
        EXPECT_EQ(counts.enablableContainers, 13);
        EXPECT_EQ(counts.plainContainers, 16);
        EXPECT_EQ(counts.switches, 13);
        EXPECT_EQ(counts.otherLeaves, 23);

        // Each pair writes one node; together they write every node but the acquisitions, in SDK order.
        ASSERT_EQ(root->conversions().size(), 36U);
        std::vector<std::type_index> written;
        for(const auto &conversion : root->conversions())
        {
            S single;
            // Running one pair's writer on an empty value sets exactly one leaf, which shows the
            // node that the pair writes.
            conversion.first(single);
            std::vector<std::type_index> set;
            appendSetLeaves(single, set);
            ASSERT_EQ(set.size(), 1U);
            written.push_back(set.front());
        }
        S all;
        // toSdk on the whole tree sets the same leaves in the same order. appendSetLeaves skips
        // the acquisition list, just as the pairs do.
        root->toSdk(all);
        std::vector<std::type_index> everyLeaf;
        appendSetLeaves(all, everyLeaf);
        EXPECT_EQ(written, everyLeaf);
        EXPECT_EQ(written.size(), 36U);
        EXPECT_EQ(written.front(), typeid(S::Diagnostics::Enabled));
        EXPECT_EQ(written[28], typeid(S::RegionOfInterest::Box::Extents));
        EXPECT_EQ(written.back(), typeid(S::Sampling::Pixel));
    }

    /// The nodes below the container, depth first, each as its kind and label, indented by depth.
    QStringList subtree(const Container &container, const QString &indent = {})
    {
        QStringList nodes;
        for(Node *node : container.sortedChildNodes())
        {
            // Class name plus label for each node puts both the kind and the name into the
            // comparison.
            nodes << indent + node->metaObject()->className() + ' ' + node->meta()->label();
            if(auto *group = qobject_cast<Container *>(node))
            {
                nodes << subtree(*group, indent + "  ");
            }
        }
        return nodes;
    }

    TEST_F(SettingsBuilderTest, namedBuildersFillTheirGroupAsTheWholeTreeDoes)
    {
        using Builder = void (*)(const S &, const Yarvo::Camera &, Settings3DRoot &, Container &);
        const struct
        {
            QStringList path;
            Builder build;
            std::size_t pairs;
        } cases[] = {
            { { "processing", "color" }, &buildColorNodes, 5 },
            { { "processing", "filters" }, &buildFiltersNodes, 20 },
            { { "processing", "filters", "experimental" }, &buildFiltersExperimentalNodes, 7 },
            { { "regionOfInterest" }, &buildRegionOfInterestNodes, 7 },
        };
        const auto whole = build3D(alpha());
        for(const auto &c : cases)
        {
            // A fresh root for each case, so the conversion count belongs to that builder alone.
            Settings3DRoot root{ nullptr, std::make_unique<Meta>("Global Settings") };
            Container group{ nullptr, std::make_unique<Meta>("Group") };
            c.build(cameraDefaults(alpha()), alpha(), root, group);
            EXPECT_EQ(subtree(group), subtree(*nodeAt<Container>(*whole, c.path))) << c.path.join('/').toStdString();
            EXPECT_EQ(root.conversions().size(), c.pairs) << c.path.join('/').toStdString();
            // The builder puts nodes only into the group; the root receives only the pairs.
            EXPECT_TRUE(root.childNodes().isEmpty());
        }
    }

    TEST_F(SettingsBuilderTest, buildsFourLeavesPerAcquisitionAndTheColourTreeFor2D)
    {
        struct Case
        {
            std::unique_ptr<Container> root;
            std::size_t pairs;
            NodeCounts expected;
        };
        const auto withPairs = [](auto root, NodeCounts expected) {
            // The count is read before the root is moved into the Case, which would leave the
            // local pointer empty.
            const std::size_t pairs = root->conversions().size();
            return Case{ std::move(root), pairs, expected };
        };
        const Case cases[] = {
            withPairs(buildAcquisition3D(alpha()), { 0, 0, 0, 4 }),
            withPairs(buildAcquisition2D(alpha()), { 0, 0, 0, 4 }),
            withPairs(build2D(alpha()), { 0, 3, 0, 4 }),
        };
        for(const auto &c : cases)
        {
            NodeCounts counts;
            countNodes(*c.root, counts);
            EXPECT_EQ(counts.enablableContainers, c.expected.enablableContainers);
            EXPECT_EQ(counts.plainContainers, c.expected.plainContainers);
            EXPECT_EQ(counts.switches, c.expected.switches);
            EXPECT_EQ(counts.otherLeaves, c.expected.otherLeaves);
            // Each of these roots gets four pairs, one per leaf.
            EXPECT_EQ(c.pairs, 4U);
        }
        // The same exposure-time leaf gets a different description in 2D and in 3D.
        EXPECT_EQ(nodeAt<Node>(*buildAcquisition2D(alpha()), { "exposureTime" })->meta()->description(),
                  "Exposure time for the image");
        EXPECT_EQ(nodeAt<Node>(*buildAcquisition3D(alpha()), { "exposureTime" })->meta()->description(),
                  "Exposure time for each single image in the measurement. Affects frame rate.");
    }

    TEST_F(SettingsBuilderTest, showsSiblingsByPriorityThenName)
    {
        const auto root = build3D(alpha());
        const struct
        {
            QStringList path;
            QStringList labels;
        } cases[] = {
            { {}, { "Processing", "RegionOfInterest", "Sampling", "Diagnostics", "Experimental" } },
            { { "processing" }, { "Color", "Filters" } },
            { { "processing", "color" }, { "Balance", "Gamma", "Experimental" } },
            { { "processing", "color", "balance" }, { "Blue", "Green", "Red" } },
            { { "processing", "filters" }, { "Cluster", "Noise", "Outlier", "Reflection", "Smoothing", "Experimental" } },
            { { "processing", "filters", "cluster", "removal" }, { "MaxNeighborDistance", "MinArea" } },
            { { "processing", "filters", "experimental" }, { "ContrastDistortion", "HoleFilling" } },
            { { "processing", "filters", "experimental", "holeFilling" }, { "HoleSize", "Strictness" } },
            { { "processing", "filters", "noise" }, { "Removal", "Suppression", "Repair" } },
            { { "processing", "filters", "reflection", "removal" }, { "Experimental" } },
            { { "regionOfInterest" }, { "Box", "Depth" } },
            { { "regionOfInterest", "box" }, { "PointO", "PointA", "PointB", "Extents" } },
            { { "sampling" }, { "Color", "Pixel" } },
        };
        for(const auto &c : cases)
        {
            EXPECT_EQ(childLabels(*root, c.path), c.labels) << c.path.join('/').toStdString();
        }
        // Acquisition leaves come in the same order in 2D and 3D; the micro sign is written as a
        // Unicode escape.
        EXPECT_EQ(childLabels(*buildAcquisition3D(alpha())),
                  (QStringList{ u8"Exposure Time (\u03bcs)", "Aperture (f-number)", "Brightness", "Gain" }));
        EXPECT_EQ(childLabels(*buildAcquisition2D(alpha())),
                  (QStringList{ u8"Exposure Time (\u03bcs)", "Aperture (f-number)", "Brightness", "Gain" }));
        const auto root2D = build2D(alpha());
        EXPECT_EQ(childLabels(*root2D), QStringList{ "Processing" });
        EXPECT_EQ(childLabels(*root2D, { "processing", "color" }), (QStringList{ "Balance", "Gamma" }));
        // Four pairs: gamma plus the three balance channels.
        EXPECT_EQ(root2D->conversions().size(), 4U);
    }

    TEST_F(SettingsBuilderTest, takesLabelsDescriptionsAndKindsFromTheTableAndTheCamera)
    {
        const auto root = build3D(alpha());
        const QStringList outlier{ "processing", "filters", "outlier", "removal", "threshold" };
        const QStringList snr{ "processing", "filters", "noise", "removal", "threshold" };
        const QStringList contrast{ "processing", "filters", "experimental", "contrastDistortion", "removal", "threshold" };
        // The leaf name threshold gets the millimetre unit in its label only under outlier
        // removal.
        EXPECT_EQ(nodeAt<Node>(*root, outlier)->meta()->label(), "Threshold (mm)");
        EXPECT_EQ(nodeAt<Node>(*root, snr)->meta()->label(), "Threshold");
        EXPECT_EQ(nodeAt<Node>(*root, contrast)->meta()->label(), "Threshold");
        EXPECT_EQ(nodeAt<Node>(*root, { "processing", "filters", "cluster", "removal", "minArea" })->meta()->description(),
                  "Clusters with area below this threshold are removed by the filter. The area is given in mm^2. ");

        // With camera limits, the noise threshold becomes a range node that also offers suggested
        // values.
        auto *threshold = nodeAt<DecimalRangeWithSuggestedValues>(*root, snr);
        ASSERT_NE(threshold, nullptr);
        EXPECT_EQ(threshold->min(), 0.0);
        EXPECT_EQ(threshold->max(), 100.0);
        EXPECT_EQ(threshold->value(), 7.0) << "the Alpha default";
        EXPECT_EQ(threshold->suggestedValues().size(), 41);

        auto *gammaLeaf = nodeAt<DecimalRange>(*root, { "processing", "color", "gamma" });
        ASSERT_NE(gammaLeaf, nullptr);
        EXPECT_EQ(gammaLeaf->stepSize(), 0.05);
        auto *strictness = nodeAt<IntRange>(*root, { "processing", "filters", "experimental", "holeFilling", "strictness" });
        ASSERT_NE(strictness, nullptr);
        EXPECT_EQ(strictness->min(), 1);
        EXPECT_EQ(strictness->max(), 4);
        EXPECT_EQ(strictness->stepSize(), 1);
        EXPECT_NE(nodeAt<PointXYZValue>(*root, { "regionOfInterest", "box", "pointO" }), nullptr);
        EXPECT_NE(nodeAt<DecimalPair>(*root, { "regionOfInterest", "depth", "range" }), nullptr);
        auto *box = nodeAt<EnablableContainer>(*root, { "regionOfInterest", "box" });
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->hasChildNodeByName("enabled")) << "the switch is no child";
        // The switch is parented to the container above the box, not to the box itself.
        EXPECT_EQ(box->enabledSwitch()->parent(), nodeAt<Container>(*root, { "regionOfInterest" }));
    }

    TEST_F(SettingsBuilderTest, offersEachCameraItsOwnEnumeratorsWithCapitalisedNames)
    {
        EXPECT_EQ(nodeAt<EnumerationValue>(*build3D(alpha()), { "experimental", "engine" })->validValues(),
                  (QStringList{ "Phase", "Stripe" }));
        const auto root = build3D(gamma());
        EXPECT_EQ(nodeAt<EnumerationValue>(*root, { "experimental", "engine" })->validValues(),
                  (QStringList{ "Phase", "Stripe", "Omni" }));
        auto *pixel = nodeAt<EnumerationValue>(*root, { "sampling", "pixel" });
        EXPECT_EQ(pixel->validValues(),
                  (QStringList{ "All", "BlueSubsample2x2", "RedSubsample2x2", "BlueSubsample4x4", "RedSubsample4x4" }));
        EXPECT_EQ(pixel->valueAsString(), "All");
    }

    TEST_F(SettingsBuilderTest, makesPlainValuesWhereTheCameraSetsNoLimit)
    {
        // Removing the camera's limits for these four nodes makes the builder create plain value
        // nodes instead of range nodes.
        YarvoSim::setUnboundedRange<Filters::Noise::Removal::Threshold>(alphaSerial);
        YarvoSim::setUnboundedRange<Filters::Experimental::HoleFilling::Strictness>(alphaSerial);
        YarvoSim::setUnboundedRange<S::Acquisition::ExposureTime>(alphaSerial);
        YarvoSim::setUnboundedRange<S::Acquisition::Brightness>(alphaSerial);

        const auto root = build3D(alpha());
        auto *threshold = nodeAt<Node>(*root, { "processing", "filters", "noise", "removal", "threshold" });
        // The class name must be exactly DecimalValue, not one of the range kinds.
        EXPECT_STREQ(threshold->metaObject()->className(), "YarvoQt::Settings::DecimalValue");
        EXPECT_EQ(qobject_cast<DecimalValue *>(threshold)->value(), 7.0);
        EXPECT_NE(nodeAt<IntValue>(*root, { "processing", "filters", "experimental", "holeFilling", "strictness" }), nullptr);

        const auto acquisition = buildAcquisition3D(alpha());
        auto *exposure = nodeAt<IntValue>(*acquisition, { "exposureTime" });
        ASSERT_NE(exposure, nullptr);
        // The exposure still starts at the camera default of 10000.
        EXPECT_EQ(exposure->value(), 10000);

        // Only the SDK's fixed check limits a plain value.
        auto *brightness = nodeAt<DecimalValue>(*acquisition, { "brightness" });
        ASSERT_NE(brightness, nullptr);
        // 3.0 is above the SDK's fixed brightness limit of 2.5. The plain node accepts it, and the
        // error only appears in toSdk.
        brightness->setValue(3.0);
        S::Acquisition sdk;
        try
        {
            acquisition->toSdk(sdk);
            FAIL() << "a brightness of 3 passed the SDK's check";
        }
        catch(const std::out_of_range &e)
        {
            EXPECT_STREQ(e.what(), "Brightness{ 3.000000 } is not in range [0.000000, 2.500000]");
        }
        // Still the acquisition's brightness, which the models watch for a boost.
        EXPECT_EQ(static_cast<Leaf *>(brightnessNode(*acquisition)), brightness);
    }

    TEST_F(SettingsBuilderTest, findsTheBoundedBrightnessOfAnAcquisition)
    {
        const auto acquisition = buildAcquisition2D(alpha());
        // For the 2D acquisition with limits, brightness is a DecimalRange with maximum 1.8 and
        // step 0.1.
        auto *brightness = qobject_cast<DecimalRange *>(brightnessNode(*acquisition));
        ASSERT_NE(brightness, nullptr);
        EXPECT_EQ(brightness->max(), 1.8);
        EXPECT_EQ(brightness->stepSize(), 0.1);

        Acquisition3DRoot empty{ nullptr, false };
        // With no brightness child the lookup throws Internal; with a bool under that name it
        // throws Logic.
        EXPECT_THROW(brightnessNode(empty), Yarvo::Exceptions::Internal);
        Acquisition3DRoot switched{ nullptr, false };
        switched.addLeaf("brightness", new BoolValue{ &switched, std::make_unique<Meta>("Brightness"), true });
        EXPECT_THROW(brightnessNode(switched), Yarvo::Exceptions::Logic) << "a brightness is a decimal";
    }

    TEST_F(SettingsBuilderTest, roundTripsInRangeValuesForEveryRoot)
    {
        // Both cameras, because their valid values differ, as the engine lists above show.
        for(const Yarvo::Camera &camera : { alpha(), gamma() })
        {
            expectRoundTrip<Settings3DRoot, S>(*build3D(camera), camera);
            expectRoundTrip<Acquisition3DRoot, S::Acquisition>(*buildAcquisition3D(camera), camera);
            expectRoundTrip<Settings2DRoot, S2>(*build2D(camera), camera);
            expectRoundTrip<Acquisition2DRoot, S2::Acquisition>(*buildAcquisition2D(camera), camera);
        }
    }

    TEST_F(SettingsBuilderTest, fromSdkLeavesLeavesWhoseNodeIsUnset)
    {
        const auto root = build3D(alpha());
        // Gamma is moved off its default so that the comparison would notice if it were reset.
        nodeAt<DecimalRange>(*root, { "processing", "color", "gamma" })->setValue(0.5);
        S before;
        root->toSdk(before);

        S partial;
        partial.set(S::Sampling::Color{ Yarvo::Detail::SettingsEnums::SamplingColor::disabled });
        // partial sets only the sampling colour and S{} sets nothing, so neither call may touch
        // any other leaf.
        root->fromSdk(partial);
        root->fromSdk(S{});

        S after;
        root->toSdk(after);
        // The sampling colour is the only difference from the earlier state.
        before.set(S::Sampling::Color{ Yarvo::Detail::SettingsEnums::SamplingColor::disabled });
        EXPECT_EQ(after, before);

        const auto acquisition = buildAcquisition3D(alpha());
        S::Acquisition fresh;
        // A fresh acquisition with no leaf set must be accepted, and the exposure default must
        // stay.
        EXPECT_NO_THROW(acquisition->fromSdk(fresh));
        EXPECT_EQ(nodeAt<IntRangeWithSuggestedValues>(*acquisition, { "exposureTime" })->value(), 10000);
    }

    TEST_F(SettingsBuilderTest, signalsEachValueThatFromSdkChangesOnce)
    {
        const auto root = build3D(alpha());
        int changes = 0;
        QObject::connect(root.get(), &Container::anySettingChanged, [&changes] { ++changes; });
        S settings;
        root->toSdk(settings);
        root->fromSdk(settings);
        // Writing back the tree's own values changes nothing, so nothing is emitted.
        EXPECT_EQ(changes, 0);

        settings.set(Filters::Noise::Removal::Enabled{ false });
        settings.set(S::Processing::Color::Gamma{ 0.5 });
        root->fromSdk(settings);
        // Two leaves differ from the tree, the noise-removal switch and gamma, so two signals are
        // emitted.
        EXPECT_EQ(changes, 2);
    }
} // namespace
