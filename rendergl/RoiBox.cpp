/*
 * Turns a region-of-interest box, given by three parallelogram points and two extents, into
 * corners, edge segments and inward-facing planes. roiBoxCorners checks the input and builds the
 * eight corners; the other two functions start from it and so throw the same errors. The edge and
 * face tables index the corner order B, O, A, C at the first extent, then at the second.
 */
#include "rendergl/RoiBox.h"

#include <Eigen/Geometry>

#include <stdexcept>

namespace Yarvo::RenderGL
{
    namespace
    {
        Eigen::Vector3d toDouble(const PointXYZ &p)
        {
            return { static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z) };
        }

        /// Corner indices of the 12 edges, in drawing order.
        constexpr std::array<std::array<std::size_t, 2>, 12> edges{ {
            { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 },
            { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 4 },
            { 1, 5 }, { 2, 6 }, { 0, 4 }, { 3, 7 },
        } };

        /// Each face as one of its corners and the two neighbours along the face's edges.
        struct Face
        {
            std::size_t corner;
            std::size_t first;
            std::size_t second;
        };
        // Orientation is fixed afterwards against the box centre, so the winding of a face's three
        // corners does not matter.
        constexpr std::array<Face, 6> faces{ {
            { 1, 0, 5 }, // through O and B
            { 2, 3, 6 }, // through A and C
            { 1, 2, 5 }, // through O and A
            { 0, 3, 4 }, // through B and C
            { 5, 4, 6 }, // at the second extent
            { 1, 0, 2 }, // at the first extent
        } };
    } // namespace

    RoiBoxCorners roiBoxCorners(const RoiBox &box)
    {
        const Eigen::Vector3d o = toDouble(box.pointO);
        const Eigen::Vector3d a = toDouble(box.pointA);
        const Eigen::Vector3d b = toDouble(box.pointB);
        // Zero when O, A and B are collinear or two of them coincide, for example O = (0, 0, 0), A
        // = (1, 0, 0), B = (2, 0, 0).
        Eigen::Vector3d n = (a - o).cross(b - o);
        if(n.squaredNorm() > 0.0)
        {
            n /= n.norm();
        }
        if(n.x() == 0.0 && n.y() == 0.0 && n.z() == 0.0)
        {
            throw std::runtime_error{ "The points in the region of interest settings can not form a parallelogram "
                                      "using a zero-valued normal. Ensure that the points A, B, O are "
                                      "non-collinear and non-overlapping." };
        }
        const auto [e1, e2] = box.extents;
        // Equal extents are accepted and give a flat box.
        if(e1 > e2)
        {
            throw std::runtime_error{ "The first value in the extent should be less than or equal to the second "
                                      "value" };
        }
        // The corner opposite O: with O = (0, 0, 0), A = (1, 0, 0) and B = (0, 1, 0), C = (1, 1,
        // 0), n = (0, 0, 1), and extents (0, 100) put the corners at z = 0 and z = 100.
        const Eigen::Vector3d c = a + b - o;
        // Listed as B, O, A, C, matching RoiBoxCorners and the indices in the edge and face
        // tables.
        return { b + e1 * n, o + e1 * n, a + e1 * n, c + e1 * n, b + e2 * n, o + e2 * n, a + e2 * n, c + e2 * n };
    }

    LineSegments roiBoxLineVertices(const RoiBox &box)
    {
        const RoiBoxCorners corners = roiBoxCorners(box);
        LineSegments lines;
        lines.reserve(edges.size());
        for(const auto &[from, to] : edges)
        {
            lines.push_back({ corners[from].cast<float>(), corners[to].cast<float>() });
        }
        return lines;
    }

    RoiBoxPlanes roiBoxPlanes(const RoiBox &box)
    {
        const RoiBoxCorners corners = roiBoxCorners(box);
        Eigen::Vector3d centre = Eigen::Vector3d::Zero();
        for(const auto &corner : corners)
        {
            // Each corner adds one eighth, which gives the centroid of the box.
            centre += corner / static_cast<double>(corners.size());
        }
        RoiBoxPlanes planes;
        for(std::size_t i = 0; i < faces.size(); ++i)
        {
            const Eigen::Vector3d &p = corners[faces[i].corner];
            // The normal is the cross product of two edges from the same corner and is not
            // normalised, so the scale of the plane coefficients follows the edge lengths.
            Eigen::Vector3d normal = (corners[faces[i].first] - p).cross(corners[faces[i].second] - p);
            // Flips the normal when the centre lies behind the face, which puts the box on the
            // non-negative side of the plane.
            if(normal.dot(centre - p) < 0.0)
            {
                normal = -normal;
            }
            // d = -normal.p makes the plane pass through p; it is computed in double and cast to
            // float at the end.
            planes[i] = Eigen::Vector4d{ normal.x(), normal.y(), normal.z(), -normal.dot(p) }.cast<float>();
        }
        return planes;
    }
} // namespace Yarvo::RenderGL
