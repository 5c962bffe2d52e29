#pragma once
// An antialiased path filler: paints a winding-rule fill into a premultiplied
// image with the pixels QPainter::fillPath gives there, within antialiasing,
// for the brushes it can read (a solid colour, a two-stop linear ramp with pad
// spread), without the raster engine's per-fill overhead. Context calls it for
// its ordinary fills and keeps Qt for everything else; the layer renderer
// owns one so that its buffers are reused, never allocated per fill.
#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace pq {

class PathFiller {
public:
    // A fill aimed at the device: the path and the brush each with the
    // transform to device pixels that the painter would apply to them.
    struct Fill {
        const QPainterPath& path;
        QTransform toDevice;
        const QBrush& brush;
        QTransform brushToDevice;
        std::optional<QRect> clip;  // device pixels; none is the whole device
        double opacity = 1;
        // Qt would see the path's coordinates this many times larger (the
        // context hands it paths in finer units), which decides how it
        // flattens curves shorter than a unit.
        double curveScale = 1;
    };

    // Whether fill() paints this brush as Qt would.
    static bool reads(const QBrush& brush);
    // Whether fill() can paint into this image.
    static bool paintsInto(const QImage& image);

    // SourceOver into the image by the nonzero winding rule, whatever the
    // path's own rule; call only for a brush it reads, an image it
    // paints into and an affine transform.
    void fill(QImage& image, const Fill& fill);

private:
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct Row {
        int first;
        int last;
    };
    struct Point {
        double x, y;
    };
    struct Vertex {
        float x, y;
    };
    struct Bezier {
        double x1, y1, x2, y2, x3, y3, x4, y4;
    };
    struct Flattening {
        double threshold;  // in the path's units
        double units;      // Qt's units per path unit
    };
    // Qt halves a curve at most this many times over, into at most
    // mostPieces lines.
    static constexpr int halvings = 9;
    static constexpr size_t mostPieces = size_t(1) << halvings;
    class Shader;

    std::optional<Box> boxOf(const QImage& image, const Fill& fill) const;
    void prepare(const Box& box);
    void flatten(const Fill& fill);
    template <typename Emit>
    static void curve(const Bezier& whole, const Flattening& flattening, Emit&& add);
    static void split(const Bezier& b, Bezier& first, Bezier& second);
    Vertex vertexOf(Point p) const;
    void outline(size_t count);
    // The box's cells and rows, read once a subpath: the stores to the rows
    // would otherwise make the compiler read the box again for every line.
    struct Grid {
        float* cells;
        Row* rows;
        size_t stride;  // cells a row
        float width, height;
    };
    static void line(const Grid& grid, Vertex from, Vertex to);
    static void clipped(const Grid& grid, float x0, float y0, float x1, float y1);
    static void accumulate(const Grid& grid, float x0, float y0, float x1, float y1);
    static void accumulateRow(float* cells, Row& touched, float x0, float x1, float dy);
    static void spread(float* cells, Row& touched, int first, float low, float high, float dy);
    // A line's cover across one row's cells, per unit of its height: the
    // reciprocal of its width there, where it starts in its first cell, and
    // the areas it leaves in its first and last.
    struct Crossing {
        float perX, lowFraction, firstArea, lastArea;
    };
    static void spreadBetween(float* cells, int first, int end, const Crossing& crossing, float dy);
    void sweep(QImage& image, Shader& shader);
    int coverRow(float* cells, const Row& touched);
    void fetchRow(Shader& shader, int from, int to);

    Box box_;
    std::vector<float> cells_;  // signed area per cell, all zero between fills
    std::vector<Row> rows_;     // the cells each row touched
    std::vector<Vertex> points_;  // the subpath being flattened, at its start
    std::vector<uint8_t> coverage_;  // one row's coverage per pixel, out of 255
    std::vector<uint32_t> colours_;  // one row's ramp colours per pixel
    // The colour tables of the last few dozen ramps, by what makes them:
    // enough for every ramp of a hero, so that a repeated paint builds none.
    struct RampKey {
        double firstStop, secondStop;
        uint64_t first, second;
        int opacity;
        bool operator==(const RampKey&) const = default;
    };
    const uint32_t* rampTable(const QGradientStops& stops, int opacity);
    std::vector<RampKey> rampKeys_;
    std::vector<std::array<uint32_t, 1024>> rampTables_;
    size_t nextRamp_ = 0;
};

}  // namespace pq
