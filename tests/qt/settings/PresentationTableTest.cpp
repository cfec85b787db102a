/*
 * Checks that the presentation table has one row per SDK settings node, in the order the SDK
 * declares them. The expected list comes from a compile-time walk over the 3D and then the 2D SDK
 * types. The table's rows are read from its tuple by each row's NodeType.
 */
#include "qt/settings/PresentationTable.h"
#include "qt/settings/SdkTreeWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>
#include <vector>

namespace
{
    using namespace YarvoQt::Settings;

    /// Every node below the group in SDK order, a group before its members; an acquisition list
    /// stands for its element's members.
    template<typename Group>
    void appendSdkNodes(std::vector<std::type_index> &nodes)
    {
        SdkTree::forEachMemberType<Group>([&nodes](auto tag) {
            using Member = typename decltype(tag)::type;
            if constexpr(SdkTree::isList<Member>)
            {
                // A list adds no entry of its own; only the members of its element type are
                // appended.
                appendSdkNodes<SdkTree::ElementOf<Member>>(nodes);
            }
            else
            {
                nodes.emplace_back(typeid(Member));
                if constexpr(SdkTree::isGroup<Member>)
                {
                    appendSdkNodes<Member>(nodes);
                }
            }
        });
    }

    TEST(PresentationTable, listsEverySdkNodeOnceInSdkOrder)
    {
        std::vector<std::type_index> sdkNodes;
        appendSdkNodes<Yarvo::Settings>(sdkNodes);
        appendSdkNodes<Yarvo::Settings2D>(sdkNodes);
        // The 2D model makes the containers above the colour settings itself.
        for(const std::type_index modelsOwn : { std::type_index{ typeid(Yarvo::Settings2D::Processing) },
                                                std::type_index{ typeid(Yarvo::Settings2D::Processing::Color) } })
        {
            // The 2D model's own containers have no table row, so they are removed from the
            // expected list.
            sdkNodes.erase(std::find(sdkNodes.begin(), sdkNodes.end(), modelsOwn));
        }

        std::vector<std::type_index> tableNodes;
        // A fold over the tuple appends each row's NodeType in tuple order.
        std::apply([&tableNodes](const auto &...rows) { (tableNodes.emplace_back(typeid(typename std::decay_t<decltype(rows)>::NodeType)), ...); },
                   Presentation::presentationTable);

        EXPECT_EQ(tableNodes, sdkNodes);
        EXPECT_EQ(sdkNodes.size(), 4U + 65U + 4U + 5U);
    }
} // namespace
