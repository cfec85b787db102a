#pragma once

#include "rendergl/LineSegment.h"

#include <array>
#include <cstddef>
#include <memory>

namespace Yarvo::RenderGL
{
    class PointCloudTextures;
    class ViewCamera;

    /// What one draw of a point cloud needs.
    struct PointCloudRenderInput
    {
        PointCloudTextures &mTextures;
        const ViewCamera &mCamera;
        std::size_t mViewWidth;
        std::size_t mViewHeight;
        /// The depth range of the colour map, millimetres.
        float mZMin;
        float mZMax;
        int mPointSize;
    };

    /// Draws a point cloud as points or as a triangle mesh, in its colours (mode 0), a jet map of
    /// depth (mode 1) or green (any other mode), with the region-of-interest box over it. Point
    /// positions come from the vertex texture; the vertex buffers hold only pixel coordinates, so a
    /// new cloud of the same size needs no new buffer. Render thread only, with the context current;
    /// GL objects are made on the first clear or render.
    class PointCloudRenderer
    {
    public:
        using LineSegments = RenderGL::LineSegments;

        PointCloudRenderer();
        ~PointCloudRenderer();

        PointCloudRenderer(const PointCloudRenderer &) = delete;
        PointCloudRenderer &operator=(const PointCloudRenderer &) = delete;

        void setColorMode(int colorMode);
        void setMeshingEnabled(bool meshingEnabled);
        /// Components in [0, 1].
        void setClearColor(float r, float g, float b);
        /// Empty, or the 12 edges of the region-of-interest box.
        void setRoiLineSegments(LineSegments lines);

        int colorMode() const;
        bool meshingEnabled() const;

        /// Makes the shader programs now, with the context current, rather than on the first
        /// clear or render. Failing leaves nothing, so a later call tries again.
        void initialize();

        /// Clears the framebuffer to the clear colour.
        void clear(std::size_t width, std::size_t height);
        /// Clears, then draws the cloud and the box.
        void render(const PointCloudRenderInput &input);

    private:
        class Impl;
        Impl &impl();

        std::unique_ptr<Impl> m_impl;
        int m_colorMode = 0;
        bool m_meshingEnabled = false;
        std::array<float, 3> m_clearColor{ 0.F, 0.F, 0.F };
        LineSegments m_roiLines;
    };
} // namespace Yarvo::RenderGL
