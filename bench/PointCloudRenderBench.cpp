// Milliseconds per frame of the point-cloud renderer, as points and as mesh, next to a minimal
// GL_POINTS draw of the same points in the same run, and the time from a new frame of the same
// size to its first drawn pixel. Runs under X (Xvfb) on whatever GL the context gets.
#include "rendergl/PointCloud.h"
#include "rendergl/PointCloudRenderer.h"
#include "rendergl/PointCloudTextures.h"
#include "rendergl/Projection.h"
#include "rendergl/ViewCamera.h"
#include "tests/rendergl/OffscreenGL.h"

#include <QGuiApplication>
#include <QOpenGLExtraFunctions>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
    using namespace Yarvo::RenderGL;

    constexpr int viewWidth = 800;
    constexpr int viewHeight = 600;
    // Set by main before any benchmark runs; every benchmark draws in this one context.
    YarvoTest::OffscreenGL *context = nullptr;

    struct CloudSize
    {
        std::size_t width;
        std::size_t height;
    };
    // About 0.3, 1.2 and 2.3 million points.
    constexpr CloudSize cloudSizes[] = { { 640, 480 }, { 1280, 960 }, { 1944, 1200 } };

    /// A wavy surface about a metre away that fills most of the view; `phase` makes frames differ.
    std::shared_ptr<const PointCloud> makeCloud(CloudSize size, float phase)
    {
        const std::size_t n = size.width * size.height;
        std::vector<Yarvo::PointXYZW> points(n);
        std::vector<Yarvo::ColorSRGB> colors(n);
        for(std::size_t row = 0; row < size.height; ++row)
        {
            for(std::size_t col = 0; col < size.width; ++col)
            {
                // u and v run from -0.5 to just under 0.5, so x spans -350 to 350, y spans -260 to
                // 260, and z stays between 920 and 1080. For example, col 0 of a 640-wide cloud
                // gives u = -0.5 and x = -350. Colours take col and row truncated to 8 bits, so
                // they wrap every 256 pixels.
                const float u = float(col) / float(size.width) - 0.5F;
                const float v = float(row) / float(size.height) - 0.5F;
                const float z = 1000.F + 80.F * std::sin(12.F * u + phase) * std::cos(9.F * v);
                points[col + row * size.width] = { u * 700.F, v * 520.F, z, 1.F };
                colors[col + row * size.width] = { std::uint8_t(col), std::uint8_t(row), 128, 255 };
            }
        }
        // All five grids share the cloud's width and height and follow the order of
        // PointCloud::Data's members; every normal is (0, 0, -1).
        Yarvo::PointCloud::Data data{
            { size.width, size.height, std::move(points) },
            { size.width, size.height, std::vector<Yarvo::NormalXYZ>(n, { 0, 0, -1 }) },
            { size.width, size.height, std::vector<float>(n, 10.F) },
            { size.width, size.height, std::vector<Yarvo::ColorRGBA>(n, { 0, 0, 0, 255 }) },
            { size.width, size.height, std::move(colors) },
        };
        return std::make_shared<PointCloud>(Yarvo::PointCloud{ std::move(data) });
    }

    ViewCamera aimedCamera()
    {
        ViewCamera camera;
        // Looks from the origin towards the surface's centre at z = 1000.
        camera.lookFromOrigin({ 0, 0, 1000 });
        return camera;
    }

    void finish()
    {
        // glFinish blocks until the GL has done all queued work, so each timed iteration includes
        // the drawing itself and not only its submission.
        context->gl().glFinish();
    }

    void renderedFrames(benchmark::State &state, CloudSize size, bool meshing)
    {
        YarvoTest::Framebuffer framebuffer{ viewWidth, viewHeight };
        PointCloudTextures textures{ makeCloud(size, 0) };
        const ViewCamera camera = aimedCamera();
        PointCloudRenderer renderer;
        renderer.setColorMode(1);
        renderer.setMeshingEnabled(meshing);
        const PointCloudRenderInput input{ textures, camera, viewWidth, viewHeight, 900.F, 1100.F, 1 };
        renderer.render(input); // buffers and textures are made once, before timing
        finish();
        for(auto _ : state)
        {
            renderer.render(input);
            finish();
        }
        // The point count is reported as a counter, so results of different sizes can be compared
        // per point.
        state.counters["points"] = double(size.width * size.height);
    }

    /// The least a GL_POINTS draw of the same points costs: positions already in a buffer, one colour.
    void minimalPoints(benchmark::State &state, CloudSize size)
    {
        YarvoTest::Framebuffer framebuffer{ viewWidth, viewHeight };
        auto &gl = context->gl();
        const auto cloud = makeCloud(size, 0);
        const char *vertex = "#version 300 es\nin vec4 p;\nuniform mat4 mvp;\n"
                             "void main() { gl_Position = mvp * vec4(p.xyz, 1.0); }\n";
        const char *fragment = "#version 300 es\nprecision mediump float;\nout vec4 c;\n"
                               "void main() { c = vec4(0, 1, 0, 1); }\n";
        const GLuint program = gl.glCreateProgram();
        for(const auto &[type, source] : { std::pair{ GLenum(GL_VERTEX_SHADER), vertex },
                                           std::pair{ GLenum(GL_FRAGMENT_SHADER), fragment } })
        {
            // Each shader can be deleted right after attaching: GL keeps it until it is detached
            // or the program is deleted.
            const GLuint shader = gl.glCreateShader(type);
            const char *text = source;
            gl.glShaderSource(shader, 1, &text, nullptr);
            gl.glCompileShader(shader);
            gl.glAttachShader(program, shader);
            gl.glDeleteShader(shader);
        }
        // Binding p to location 0 before linking makes it the attribute fed by the buffer set up
        // at location 0 below.
        gl.glBindAttribLocation(program, 0, "p");
        gl.glLinkProgram(program);
        GLuint vao = 0;
        GLuint vbo = 0;
        gl.glGenVertexArrays(1, &vao);
        gl.glBindVertexArray(vao);
        gl.glGenBuffers(1, &vbo);
        gl.glBindBuffer(GL_ARRAY_BUFFER, vbo);
        gl.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(cloud->size() * sizeof(Yarvo::PointXYZW)), cloud->points(),
                        GL_STATIC_DRAW);
        gl.glEnableVertexAttribArray(0);
        // Four floats per vertex with stride 0, read as tightly packed points; w is read, but the
        // shader uses only xyz.
        gl.glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        const ViewCamera camera = aimedCamera();
        // Projection times view times model, built once. The draw loop changes no GL state, so
        // only clearing and drawing are timed.
        const Eigen::Matrix4f mvp = perspective(viewWidth, viewHeight, 0.7853982F, 0.1F, 20000.F) * camera.view()
                                    * camera.model();
        gl.glUseProgram(program);
        gl.glUniformMatrix4fv(gl.glGetUniformLocation(program, "mvp"), 1, GL_FALSE, mvp.data());
        gl.glEnable(GL_DEPTH_TEST);
        for(auto _ : state)
        {
            gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            gl.glDrawArrays(GL_POINTS, 0, GLsizei(cloud->size()));
            finish();
        }
        gl.glDeleteBuffers(1, &vbo);
        gl.glDeleteVertexArrays(1, &vao);
        gl.glDeleteProgram(program);
        // The objects are deleted and the context state is reset, so later benchmarks in the same
        // context start from a reset state.
        context->resetState();
        state.counters["points"] = double(size.width * size.height);
    }

    /// A new frame of the same size: new textures data, the same buffers; ends when its pixels are read.
    void newFrameToFirstPixel(benchmark::State &state, CloudSize size)
    {
        YarvoTest::Framebuffer framebuffer{ viewWidth, viewHeight };
        // Two frames with different phases, so every iteration gives the textures data unlike the
        // previous frame's.
        const std::shared_ptr<const PointCloud> frames[] = { makeCloud(size, 0), makeCloud(size, 1) };
        PointCloudTextures textures{ frames[0] };
        const ViewCamera camera = aimedCamera();
        PointCloudRenderer renderer;
        renderer.setColorMode(0);
        const PointCloudRenderInput input{ textures, camera, viewWidth, viewHeight, 900.F, 1100.F, 1 };
        renderer.render(input);
        finish();
        std::size_t next = 1;
        unsigned char pixel[4] = {};
        for(auto _ : state)
        {
            textures.setPointCloud(frames[next]);
            // next alternates 1, 0, 1, and so on, switching between the two frames.
            next = 1 - next;
            renderer.render(input);
            // Reading one pixel at the view's centre waits for the render to finish, so no
            // glFinish is needed and the time ends when that pixel is available.
            context->gl().glReadPixels(viewWidth / 2, viewHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        }
        benchmark::DoNotOptimize(pixel);
        state.counters["points"] = double(size.width * size.height);
    }
} // namespace

int main(int argc, char **argv)
{
    // The Qt application must exist before the offscreen GL context is made.
    QGuiApplication application{ argc, argv };
    YarvoTest::OffscreenGL gl;
    if(!gl.isValid())
    {
        std::fprintf(stderr, "No GL context: run under X (for example Xvfb).\n");
        return 1;
    }
    context = &gl;
    // Four benchmarks per size, named by point count: 640 x 480 gives the suffix 307200, as in
    // render_points/307200.
    for(const CloudSize size : cloudSizes)
    {
        const std::string count = std::to_string(size.width * size.height);
        benchmark::RegisterBenchmark(("minimal_GL_POINTS/" + count).c_str(), minimalPoints, size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("render_points/" + count).c_str(), renderedFrames, size, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("render_mesh/" + count).c_str(), renderedFrames, size, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("new_frame_to_first_pixel/" + count).c_str(), newFrameToFirstPixel, size)
            ->Unit(benchmark::kMillisecond);
    }
    // Initialize runs after registering, so command-line filters apply to the names registered
    // above.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
