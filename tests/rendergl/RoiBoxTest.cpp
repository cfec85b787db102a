/*
 * Checks the free functions that turn a RoiBox into its eight corners, twelve edge segments and
 * six inward-facing planes. A RoiBox is an origin O, points A and B, and a pair of extents along
 * the normal of the parallelogram O, A, B. Degenerate point sets and reversed extents are refused
 * with std::runtime_error, whose text the tests compare exactly.
 */
#include "rendergl/RoiBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    using namespace Yarvo::RenderGL;
    using Eigen::Vector3d;
    using Eigen::Vector3f;

    // The edges are O to A = (100, 0, 0) and O to B = (0, 50, 0), whose cross product points along
    // +z. The extents -10 and 100 therefore put the two faces at z = 3 - 10 = -7 and z = 3 + 100 =
    // 103.
    const RoiBox example{ { 1, 2, 3 }, { 101, 2, 3 }, { 1, 52, 3 }, { -10, 100 } };

    std::string errorOf(const RoiBox &box)
    {
        try
        {
            roiBoxCorners(box);
        }
        catch(const std::runtime_error &e)
        {
            return e.what();
        }
        return {};
    }

    TEST(RoiBox, CornersAreTheParallelogramSweptAlongTheNormal)
    {
        const RoiBoxCorners corners = roiBoxCorners(example);
        // The corner order is B, O, A and A + B - O on the near face, then the same four on the
        // far face.
        const Vector3d expected[] = { { 1, 52, -7 },  { 1, 2, -7 },  { 101, 2, -7 },  { 101, 52, -7 },
                                      { 1, 52, 103 }, { 1, 2, 103 }, { 101, 2, 103 }, { 101, 52, 103 } };
        for(std::size_t i = 0; i < corners.size(); ++i)
        {
            EXPECT_EQ(corners[i], expected[i]) << i;
        }
    }

    TEST(RoiBox, SwappingAAndBFlipsTheNormal)
    {
        // With A and B exchanged, the cross product points along -z. O's near corner moves to z =
        // 3 + 10 = 13 and its far corner to z = 3 - 100 = -97.
        const RoiBox swapped{ example.pointO, example.pointB, example.pointA, example.extents };
        const RoiBoxCorners corners = roiBoxCorners(swapped);
        EXPECT_EQ(corners[1], Vector3d(1, 2, 13));
        EXPECT_EQ(corners[5], Vector3d(1, 2, -97));
        EXPECT_EQ(roiBoxLineVertices(swapped).size(), 12U);
        for(const auto &plane : roiBoxPlanes(swapped))
        {
            for(const auto &corner : corners)
            {
                // Every corner must lie on or inside every plane. The 1e-3 slack absorbs the float
                // rounding of the plane coefficients.
                EXPECT_GE(plane.head<3>().cast<double>().dot(corner) + double(plane.w()), -1e-3);
            }
        }
    }

    TEST(RoiBox, LinesRunAlongTheTwelveEdgesInOrder)
    {
        const LineSegments lines = roiBoxLineVertices(example);
        ASSERT_EQ(lines.size(), 12U);
        const RoiBoxCorners corners = roiBoxCorners(example);
        // The near ring 0-1-2-3-0 comes first, then the far ring 4-5-6-7-4, then the four edges
        // joining the rings in the order 1-5, 2-6, 0-4, 3-7.
        const std::pair<int, int> edges[] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 },
                                              { 6, 7 }, { 7, 4 }, { 1, 5 }, { 2, 6 }, { 0, 4 }, { 3, 7 } };
        for(std::size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_EQ(lines[i].from, corners[edges[i].first].cast<float>()) << i;
            EXPECT_EQ(lines[i].to, corners[edges[i].second].cast<float>()) << i;
        }
        EXPECT_EQ(lines[0].from, Vector3f(1, 52, -7));
        EXPECT_EQ(lines[0].to, Vector3f(1, 2, -7));
        EXPECT_EQ(lines[8].to, Vector3f(1, 2, 103));
    }

    TEST(RoiBox, PlanesFaceInwards)
    {
        const RoiBoxPlanes planes = roiBoxPlanes(example);
        // The planes are not normalised. Their normal lengths are products of the other two box
        // edges: 5500 = 50 * 110, 11000 = 100 * 110 and 5000 = 100 * 50. The first plane, 5500x -
        // 5500 >= 0, keeps x >= 1, and the last, 5000z + 35000 >= 0, keeps z >= -7.
        const Eigen::Vector4f expected[] = { { 5500, 0, 0, -5500 }, { -5500, 0, 0, 555500 },
                                             { 0, 11000, 0, -22000 }, { 0, -11000, 0, 572000 },
                                             { 0, 0, -5000, 515000 }, { 0, 0, 5000, 35000 } };
        for(std::size_t i = 0; i < planes.size(); ++i)
        {
            EXPECT_EQ(planes[i], expected[i]) << i << ": " << planes[i].transpose();
        }
    }

    TEST(RoiBox, RefusesDegenerateBoxesAndReversedExtents)
    {
        const std::string parallelogram = "The points in the region of interest settings can not form a "
                                          "parallelogram using a zero-valued normal. Ensure that the points A, B, O "
                                          "are non-collinear and non-overlapping.";
        const std::string extent = "The first value in the extent should be less than or equal to the second value";
        // The third case is both collinear and reversed, yet it gets the parallelogram message, so
        // the normal is checked before the extents.
        const std::pair<RoiBox, std::string> cases[] = {
            { { { 1, 2, 3 }, { 1, 2, 3 }, { 1, 52, 3 }, { -10, 100 } }, parallelogram },   // O = A
            { { { 0, 0, 0 }, { 1, 1, 1 }, { 5, 5, 5 }, { -10, 100 } }, parallelogram },    // on one line
            { { { 0, 0, 0 }, { 1, 1, 1 }, { 5, 5, 5 }, { 100, -10 } }, parallelogram },    // the normal first
            { { example.pointO, example.pointA, example.pointB, { 100, -10 } }, extent },
        };
        // All three functions refuse the same boxes, not only roiBoxCorners.
        for(const auto &[box, message] : cases)
        {
            EXPECT_EQ(errorOf(box), message);
            EXPECT_THROW(roiBoxLineVertices(box), std::runtime_error);
            EXPECT_THROW(roiBoxPlanes(box), std::runtime_error);
        }
    }

    TEST(RoiBox, EqualExtentsGiveAFlatBox)
    {
        // Equal extents of 5 put both faces at z = 3 + 5 = 8, so each near corner equals its far
        // partner.
        const RoiBoxCorners corners = roiBoxCorners({ example.pointO, example.pointA, example.pointB, { 5, 5 } });
        for(std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(corners[i], corners[i + 4]);
            EXPECT_EQ(corners[i].z(), 8.0);
        }
    }
} // namespace
