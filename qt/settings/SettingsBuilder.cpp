/*
 * Builds the Qt settings tree from the SDK's settings schema at compile time. buildTree walks a
 * group's member types: each leaf becomes a typed Leaf, and each group becomes a Container, or an
 * EnablableContainer when it has an Enabled switch, filed under its lower-cased name. Every leaf
 * takes its Meta and hint from the presentation table, its initial value from the SDK settings
 * passed in, its range or enumerators from the camera, and registers a conversion pair on the
 * root. A BuildContext carries these through the recursion. The named sub-tree builders re-enter
 * the same walk with a fresh context, so both paths build alike.
 */
#include "qt/settings/SettingsBuilder.h"

#include "qt/settings/BoolValue.h"
#include "qt/settings/CameraQueries.h"
#include "qt/settings/DecimalPair.h"
#include "qt/settings/DecimalRange.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/settings/EnumerationValue.h"
#include "qt/settings/IntRange.h"
#include "qt/settings/IntValue.h"
#include "qt/settings/LeafConversion.h"
#include "qt/settings/PointXYZValue.h"
#include "qt/settings/PresentationTable.h"
#include "qt/settings/SdkNodeMeta.h"
#include "qt/settings/SdkTreeWalk.h"
#include "qt/settings/SuggestedValues.h"
#include "qt/settings/UnboundedRange.h"

#include "sdk/common/Exception.h"

#include <Yarvo/Camera.h>

#include <chrono>
#include <memory>
#include <type_traits>

namespace YarvoQt::Settings
{
    namespace
    {
        using namespace SdkTree;
        namespace P = Presentation;

        // Holds references only, so initial, camera and root must outlive the build, which is
        // finished when buildTree returns.
        template<typename SdkType, typename Base>
        struct BuildContext
        {
            const SdkType &initial;
            const Yarvo::Camera &camera;
            SettingsRootContainer<SdkType, Base> &root;
        };

        template<typename Node>
        const auto &presentationOf()
        {
            // Looks the node's row up by type in the one shared table.
            return P::rowOf<Node>(P::presentationTable);
        }

        template<typename Node>
        std::unique_ptr<Meta> metaOf()
        {
            const auto &row = presentationOf<Node>();
            // A row's label, when set, replaces the SDK name: the aperture rows show "Aperture
            // (f-number)" instead of Node::name. A null description becomes an empty one in
            // makeMeta.
            return makeMeta(QString::fromUtf8(row.label ? row.label : Node::name), Node::description, row.priority);
        }

        /// The camera's enumerators of the node, each by the SDK's name with its first letter upper-cased.
        template<typename Node>
        QMap<int, QString> enumeratorNames(const Yarvo::Camera &camera)
        {
            QMap<int, QString> names;
            // Only values the camera reports as valid appear, so the map may hold fewer entries
            // than the enum has. Keys are the enum values cast to int, the same form
            // EnumerationValue gets for its initial value.
            for(const auto value : validValues<Node>(camera))
            {
                QString name = QString::fromStdString(Node{ value }.toString());
                if(!name.isEmpty())
                {
                    // Gives SDK names that start lower-case a capital first letter; an empty name
                    // is left as it is.
                    name[0] = name[0].toUpper();
                }
                names.insert(static_cast<int>(value), name);
            }
            return names;
        }

        /// The leaf of the kind that the node's value type, the camera's range and the node's row call for.
        /// `made` receives the new leaf as its own type and returns it as a Leaf.
        template<typename Node, typename Made>
        Leaf *makeLeaf(QObject *parent,
                       std::unique_ptr<Meta> meta,
                       const typename Node::ValueType &initial,
                       const Yarvo::Camera &camera,
                       Made &&made)
        {
            using T = typename Node::ValueType;
            using Hint = typename std::decay_t<decltype(presentationOf<Node>())>::HintType;
            // Read only by the branches that need a hint; maybe_unused stops warnings in the bool,
            // enum, point and pair branches.
            [[maybe_unused]] const Hint &hint = presentationOf<Node>().hint;

            // The chain is chosen at compile time from the value type, so each node instantiates
            // one branch, and its static_asserts fire only for rows that don't fit that node.
            if constexpr(std::is_same_v<T, bool>)
            {
                return made(new BoolValue{ parent, std::move(meta), initial });
            }
            else if constexpr(std::is_enum_v<T>)
            {
                return made(new EnumerationValue{ parent, std::move(meta), static_cast<int>(initial), enumeratorNames<Node>(camera) });
            }
            else if constexpr(std::is_same_v<T, Yarvo::PointXYZ>)
            {
                return made(new PointXYZValue{ parent, std::move(meta), initial });
            }
            else if constexpr(std::is_same_v<T, Yarvo::Range<double>>)
            {
                return made(new DecimalPair{ parent, std::move(meta), initial.min(), initial.max() });
            }
            else if constexpr(std::is_same_v<T, double>)
            {
                const auto range = validRange<Node>(camera);
                // With an unbounded camera range, the row's hint is ignored and the leaf has no
                // min, max or step.
                if(isUnboundedRange(range))
                {
                    return made(new DecimalValue{ parent, std::move(meta), initial });
                }
                if constexpr(std::is_same_v<Hint, P::Step>)
                {
                    return made(new DecimalRange{ parent, std::move(meta), range.min(), range.max(), initial, hint.size });
                }
                else if constexpr(std::is_same_v<Hint, P::Segmented>)
                {
                    // Suggestions come from the row's segments together with the camera's min and
                    // max; a segment ending at toMax reaches whatever max the camera reports.
                    auto suggested = segmentedSuggestedValues(hint.segments, range.min(), range.max());
                    return made(new DecimalRangeWithSuggestedValues{
                        parent, std::move(meta), range.min(), range.max(), initial, std::move(suggested) });
                }
                else
                {
                    static_assert(std::is_same_v<Hint, P::ApertureFNumbers>, "A decimal row needs a step or suggestions");
                    // Aperture rows carry no numbers of their own, so these suggestions depend
                    // only on the camera's range.
                    auto suggested = apertureSuggestedValues(range.min(), range.max());
                    return made(new DecimalRangeWithSuggestedValues{
                        parent, std::move(meta), range.min(), range.max(), initial, std::move(suggested) });
                }
            }
            else if constexpr(std::is_same_v<T, int>)
            {
                // The step is stored in the row as a decimal and truncated by the cast below;
                // Step{ 5 } gives a step of 5.
                static_assert(std::is_same_v<Hint, P::Step>, "An integer row needs a step");
                const auto range = validRange<Node>(camera);
                if(isUnboundedRange(range))
                {
                    return made(new IntValue{ parent, std::move(meta), initial });
                }
                return made(new IntRange{ parent, std::move(meta), range.min(), range.max(), initial, static_cast<int>(hint.size) });
            }
            else
            {
                static_assert(std::is_same_v<T, std::chrono::microseconds>, "No leaf kind for this SDK value type");
                static_assert(std::is_same_v<Hint, P::ExposureTimeMultiples>, "An exposure-time row needs its multiples");
                const auto range = validRange<Node>(camera);
                // Exposure time is held in the leaf as an int through toLeafValue, both for the
                // value and for the range bounds below.
                const int value = toLeafValue(initial);
                if(isUnboundedRange(range))
                {
                    return made(new IntValue{ parent, std::move(meta), value });
                }
                const int min = toLeafValue(range.min());
                const int max = toLeafValue(range.max());
                // The suggested times are computed from the converted int bounds, so they are in
                // the same unit as the leaf's value.
                return made(
                    new IntRangeWithSuggestedValues{ parent, std::move(meta), min, max, value, exposureTimeSuggestedValues(min, max) });
            }
        }

        /// Builds the leaf with its Meta and appends its conversion pair; the caller files it.
        template<typename Node, typename SdkType, typename Base>
        Leaf *createLeaf(const BuildContext<SdkType, Base> &context, QObject *parent)
        {
            // value() on the node's optional requires every node to be set in initial; the model
            // meets this by building from settings that went through fillDefaults.
            const auto &initial = context.initial.template get<Node>().value();
            // The callback receives the leaf as its concrete type, so addLeafConversion is
            // instantiated for that type before the leaf is returned as a plain Leaf.
            return makeLeaf<Node>(parent, metaOf<Node>(), initial, context.camera, [&context](auto *leaf) -> Leaf * {
                addLeafConversion<Node>(context.root, leaf);
                return leaf;
            });
        }

        // Declared ahead because buildGroupMembers, defined before it, recurses into it.
        template<typename Group, typename Context>
        void buildMembers(const Context &context, Container &container);

        /// The group's members, through the group's named builder where it has one.
        template<typename Group, typename SdkType, typename Base>
        void buildGroupMembers(const BuildContext<SdkType, Base> &context, Container &container)
        {
            using namespace P::Nodes;
            // Both colour groups go to one overloaded builder; overload resolution on the type of
            // context.initial picks the 3D or the 2D version.
            if constexpr(std::is_same_v<Group, Color> || std::is_same_v<Group, Color2D>)
            {
                buildColorNodes(context.initial, context.camera, context.root, container);
            }
            else if constexpr(std::is_same_v<Group, Filters>)
            {
                buildFiltersNodes(context.initial, context.camera, context.root, container);
            }
            else if constexpr(std::is_same_v<Group, Filters::Experimental>)
            {
                buildFiltersExperimentalNodes(context.initial, context.camera, context.root, container);
            }
            else if constexpr(std::is_same_v<Group, S::RegionOfInterest>)
            {
                buildRegionOfInterestNodes(context.initial, context.camera, context.root, container);
            }
            else
            {
                // A group without a named builder recurses straight into the generic walk.
                buildMembers<Group>(context, container);
            }
        }

        /// The group's switch (if it has one), its container filed in the holder, then its members.
        template<typename Group, typename Context>
        void buildGroup(const Context &context, Container &holder)
        {
            Container *container = nullptr;
            // The switch leaf is created before its container because the EnablableContainer takes
            // it. It gets the holder as parent and is not filed as a member, since buildMembers
            // skips it.
            if constexpr(hasEnabledSwitch<Group>)
            {
                using Switch = typename Group::Enabled;
                static_assert(std::is_same_v<typename Switch::ValueType, bool>);
                auto *enabled = static_cast<BoolValue *>(createLeaf<Switch>(context, &holder));
                container = new EnablableContainer{ &holder, enabled, metaOf<Group>() };
            }
            else
            {
                container = new Container{ &holder, metaOf<Group>() };
            }
            // The container is filed before its members are built, so it is already in the tree
            // while it fills.
            holder.addContainer(childName(Group::name), container);
            buildGroupMembers<Group>(context, *container);
        }

        template<typename Group, typename Context>
        void buildMembers(const Context &context, Container &container)
        {
            // Members arrive in SDK order, which therefore becomes the filing order within each
            // container.
            forEachMemberType<Group>([&context, &container](auto tag) {
                using Member = typename decltype(tag)::type;
                if constexpr(isLeaf<Member>)
                {
                    // buildGroup already turned the group's Enabled leaf into the container's
                    // switch, so adding it here would make a second leaf for it.
                    if constexpr(!isEnabledSwitchOf<Group, Member>())
                    {
                        container.addLeaf(childName(Member::name), createLeaf<Member>(context, &container));
                    }
                }
                else if constexpr(isGroup<Member>)
                {
                    // Recursion for nested groups; the group gets its own container inside this
                    // one.
                    buildGroup<Member>(context, container);
                }
                // A list's elements (the acquisitions) are roots of their own.
            });
        }

        /// The members of Group, a group of SdkType (or SdkType itself), into the container.
        template<typename Group, typename SdkType, typename Base>
        void buildTree(const SdkType &initial,
                       const Yarvo::Camera &camera,
                       SettingsRootContainer<SdkType, Base> &root,
                       Container &container)
        {
            // A fresh context for each call, so a named builder invoked in the middle of the walk
            // carries on with the same initial, camera and root.
            const BuildContext<SdkType, Base> context{ initial, camera, root };
            buildMembers<Group>(context, container);
        }

        template<typename SdkType, typename Base>
        void buildTree(const SdkType &initial, const Yarvo::Camera &camera, SettingsRootContainer<SdkType, Base> &root)
        {
            // The root is both the target of the conversion pairs and the first container; the
            // walk starts from SdkType's own members.
            buildTree<SdkType>(initial, camera, root, root);
        }
    } // namespace

    void buildSettingsNodes(const Yarvo::Settings &initial, const Yarvo::Camera &camera, Settings3DRoot &root)
    {
        buildTree(initial, camera, root);
    }

    void buildSettingsNodes(const Yarvo::Settings::Acquisition &initial, const Yarvo::Camera &camera, Acquisition3DRoot &root)
    {
        buildTree(initial, camera, root);
    }

    void buildSettingsNodes(const Yarvo::Settings2D::Acquisition &initial, const Yarvo::Camera &camera, Acquisition2DRoot &root)
    {
        // The rows for this 2D acquisition come from acquisitionRows instantiated with the 2D
        // acquisition type.
        buildTree(initial, camera, root);
    }

    void buildColorNodes(const Yarvo::Settings &initial, const Yarvo::Camera &camera, Settings3DRoot &root, Container &color)
    {
        buildTree<P::Nodes::Color>(initial, camera, root, color);
    }

    void buildColorNodes(const Yarvo::Settings2D &initial, const Yarvo::Camera &camera, Settings2DRoot &root, Container &color)
    {
        // Within this code, reached only from the 2D settings model, which first builds the
        // Processing and Color containers itself.
        buildTree<P::Nodes::Color2D>(initial, camera, root, color);
    }

    void buildFiltersNodes(const Yarvo::Settings &initial, const Yarvo::Camera &camera, Settings3DRoot &root, Container &filters)
    {
        buildTree<P::Nodes::Filters>(initial, camera, root, filters);
    }

    void buildFiltersExperimentalNodes(const Yarvo::Settings &initial,
                                       const Yarvo::Camera &camera,
                                       Settings3DRoot &root,
                                       Container &experimentalFilters)
    {
        buildTree<P::Nodes::Filters::Experimental>(initial, camera, root, experimentalFilters);
    }

    void buildRegionOfInterestNodes(const Yarvo::Settings &initial,
                                    const Yarvo::Camera &camera,
                                    Settings3DRoot &root,
                                    Container &regionOfInterest)
    {
        buildTree<P::Nodes::S::RegionOfInterest>(initial, camera, root, regionOfInterest);
    }

    NumberLeaf<double> *brightnessNode(const Container &acquisition)
    {
        // A range, or a plain decimal where the camera sets no limit; either is the brightness.
        auto *brightness = dynamic_cast<NumberLeaf<double> *>(acquisition.childNodeOrThrow(QStringLiteral("brightness")));
        // Covers the case where the child exists but is another kind of leaf, such as an integer
        // or enumeration.
        if(!brightness)
        {
            throw Yarvo::Exceptions::Logic{ "Internal error: Did not find brightness in acquisition." };
        }
        return brightness;
    }
} // namespace YarvoQt::Settings
