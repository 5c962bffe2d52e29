#include "painting/PathFiller.h"

#include <QLinearGradient>
#include <QRgba64>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PQ_X86 1
#endif

#include "painting/ByteMul.h"
#include "painting/CoverageBlend.h"
#include "painting/TransformScale.h"

namespace pq {

namespace {

// Qt's colour table for a ramp, and its fixed-point position along it.
constexpr int rampSize = 1024;
constexpr int fixedBits = 8;
constexpr int fixedSize = 1 << fixedBits;
constexpr int fixedMost = INT_MAX >> (fixedBits + 1);
// Qt fetches a long span's ramp colours this many at a time.
constexpr int fetchLength = 1024;

// A colour with its alpha scaled by a global opacity out of 256, as Qt
// scales it before premultiplying.
QRgba64 underOpacity(QRgba64 colour, int opacity) {
    return QRgba64::fromRgba64(colour.red(), colour.green(), colour.blue(),
                               static_cast<quint16>((colour.alpha() * opacity) >> 8));
}

int opacity256(double opacity) { return static_cast<int>(opacity * 256); }

int qtRound(double d) { return d >= 0.0 ? static_cast<int>(d + 0.5) : static_cast<int>(d - 0.5); }

// Qt's table for a two-stop ramp: premultiplied colours interpolated in 16.16
// fixed point between the stops' entries, each end padded with its colour.
void buildRamp(const QGradientStops& stops, int opacity, std::array<uint32_t, rampSize>& table) {
    QGradientStop first = stops[0];
    QGradientStop second = stops[1];
    if (second.first < first.first) std::swap(first, second);
    const QRgba64 from = qPremultiply(underOpacity(first.second.rgba64(), opacity));
    const QRgba64 to = qPremultiply(underOpacity(second.second.rgba64(), opacity));
    const int firstIndex = qtRound(first.first * (rampSize - 1));
    const int secondIndex = qtRound(second.first * (rampSize - 1));
    int i = 0;
    for (; i <= std::min(rampSize - 1, firstIndex); ++i) table[i] = from.toArgb32();
    if (i < secondIndex) {
        const double reciprocal = 1.0 / (secondIndex - firstIndex);
        uint32_t channel[4] = {uint32_t(from.red()) << 16, uint32_t(from.green()) << 16,
                               uint32_t(from.blue()) << 16, uint32_t(from.alpha()) << 16};
        const uint32_t end[4] = {uint32_t(to.red()) << 16, uint32_t(to.green()) << 16, uint32_t(to.blue()) << 16,
                                 uint32_t(to.alpha()) << 16};
        int delta[4];
        for (int c = 0; c < 4; ++c) {
            delta[c] = qtRound((double(end[c]) - channel[c]) * reciprocal);
            channel[c] += 1 << 15;
        }
        for (; i < std::min(rampSize, secondIndex); ++i) {
            for (int c = 0; c < 4; ++c) channel[c] += delta[c];
            table[i] = qRgba64(channel[0] >> 16, channel[1] >> 16, channel[2] >> 16, channel[3] >> 16).toArgb32();
        }
    }
    for (; i < rampSize; ++i) table[i] = to.toArgb32();
}

constexpr size_t keptRamps = 32;

int clampIndex(int index) { return std::clamp(index, 0, rampSize - 1); }

// A ramp's colours along a fixed-point walk, as Qt rounds each position to
// its table.
void walkFixed(uint32_t* colours, const uint32_t* table, int fixed, int step, int length) {
    for (int i = 0; i < length; ++i, fixed += step) colours[i] = table[clampIndex((fixed + fixedSize / 2) >> fixedBits)];
}

#if defined(PQ_X86)
// Eight positions at a time, gathered from the table; the fetch's bounds
// keep every position, and eight steps, inside an int.
__attribute__((target("avx2"))) void walkFixedWide(uint32_t* colours, const uint32_t* table, int fixed, int step,
                                                   int length) {
    const __m256i steps = _mm256_mullo_epi32(_mm256_set1_epi32(step), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i half = _mm256_set1_epi32(fixedSize / 2);
    const __m256i last = _mm256_set1_epi32(rampSize - 1);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= length; i += 8, fixed += 8 * step) {
        const __m256i at = _mm256_add_epi32(_mm256_set1_epi32(fixed), steps);
        __m256i index = _mm256_srai_epi32(_mm256_add_epi32(at, half), fixedBits);
        index = _mm256_min_epi32(_mm256_max_epi32(index, zero), last);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(colours + i),
                            _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4));
    }
    walkFixed(colours + i, table, fixed, step, length - i);
}
#endif

void walk(uint32_t* colours, const uint32_t* table, int fixed, int step, int length) {
#if defined(PQ_X86)
    if (length >= 8 && __builtin_cpu_supports("avx2")) return walkFixedWide(colours, table, fixed, step, length);
#endif
    walkFixed(colours, table, fixed, step, length);
}

}  // namespace

// The colour of each pixel of a row, as Qt's span functions colour it.
class PathFiller::Shader {
public:
    explicit Shader(uint32_t colour) : colour_(colour) {}

    Shader(const QLinearGradient& ramp, const QTransform& toDevice, const uint32_t* table) : table_(table) {
        // Qt nudges the brush by 1/65536 so that its rounding lands the same
        // way for every pixel; the same nudge keeps the same colours.
        const QTransform inverse = (QTransform::fromTranslate(1.0 / 65536, 1.0 / 65536) * toDevice).inverted();
        m11_ = inverse.m11();
        m12_ = inverse.m12();
        m21_ = inverse.m21();
        m22_ = inverse.m22();
        dx_ = inverse.dx();
        dy_ = inverse.dy();
        const QPointF start = ramp.start();
        const QPointF stop = ramp.finalStop();
        double ux = stop.x() - start.x();
        double uy = stop.y() - start.y();
        const double length = ux * ux + uy * uy;
        if (length != 0) {
            ux /= length;
            uy /= length;
            offset_ = -ux * start.x() - uy * start.y();
        }
        ux_ = ux;
        uy_ = uy;
        flat_ = length == 0;
        vertical_ = inverse.type() <= QTransform::TxScale && stop.x() == start.x();
        if (vertical_) {
            const int last = rampSize - 1;
            rowStep_ = static_cast<int>((uy_ * m22_ * last) * fixedSize);
            rowOffset_ = static_cast<int>(((uy_ * (m22_ * 0.5 + dy_) + offset_) * last) * fixedSize);
        }
    }

    // Qt colours a vertical ramp's row with one colour.
    void beginRow(int y) {
        y_ = y;
        if (vertical_) colour_ = table_[clampIndex((rowStep_ * y + rowOffset_ + fixedSize / 2) >> fixedBits)];
    }

    // Whether the current row takes one colour, and which.
    bool plain() const { return !table_ || vertical_; }
    uint32_t colour() const { return colour_; }

    // The colours of a stretch of adjacent covered pixels from x: Qt fetches
    // a sloped ramp's colours for a whole stretch at once, in parts of
    // fetchLength.
    void fetch(uint32_t* colours, int x, int length) {
        for (int part = 0; part < length; part += fetchLength) {
            fetchFrom(x + part);
            fetchPart(colours + part, std::min(length - part, fetchLength));
        }
    }

private:
    uint32_t at(int fixed) const { return table_[clampIndex((fixed + fixedSize / 2) >> fixedBits)]; }
    uint32_t at(double t) const {
        const double index = std::clamp(t / rampSize * (rampSize - 1) + 0.5, -1.0, double(rampSize));
        return table_[clampIndex(static_cast<int>(index))];
    }

    // The ramp's position at the centre of pixel x as Qt computes it, and how
    // it will step: not at all, in fixed point, or in floating point.
    void fetchFrom(int x) {
        from_ = x;
        t_ = 0;
        step_ = 0;
        if (!flat_) {
            const double rx = m21_ * (y_ + 0.5) + m11_ * (x + 0.5) + dx_;
            const double ry = m22_ * (y_ + 0.5) + m12_ * (x + 0.5) + dy_;
            t_ = (ux_ * rx + uy_ * ry + offset_) * (rampSize - 1);
            step_ = (ux_ * m11_ + uy_ * m12_) * (rampSize - 1);
        }
        if (step_ > -1e-5 && step_ < 1e-5) {
            fetch_ = Fetch::single;
            colour_ = std::abs(t_) < fixedMost ? at(static_cast<int>(t_ * fixedSize)) : at(t_);
        } else if (std::abs(t_) < fixedMost && std::abs(step_) < fixedMost &&
                   std::abs(t_ + step_ * fetchLength) < fixedMost) {
            fetch_ = Fetch::fixed;
            fixed_ = static_cast<int>(t_ * fixedSize);
            fixedStep_ = static_cast<int>(step_ * fixedSize);
        } else {
            fetch_ = Fetch::floating;
        }
    }

    // The colours of one fetch's part, from its first pixel on.
    void fetchPart(uint32_t* colours, int length) const {
        if (fetch_ == Fetch::single) {
            std::fill(colours, colours + length, colour_);
        } else if (fetch_ == Fetch::fixed) {
            walk(colours, table_, fixed_, fixedStep_, length);
        } else {
            double t = t_;
            for (int i = 0; i < length; ++i, t += step_) colours[i] = at(t);
        }
    }

    enum class Fetch { single, fixed, floating };

    uint32_t colour_ = 0;
    const uint32_t* table_ = nullptr;
    double m11_ = 1, m12_ = 0, m21_ = 0, m22_ = 1, dx_ = 0, dy_ = 0;
    double ux_ = 0, uy_ = 0, offset_ = 0;
    bool flat_ = true;
    bool vertical_ = false;
    int rowStep_ = 0;
    int rowOffset_ = 0;
    int y_ = 0;
    int from_ = 0;
    Fetch fetch_ = Fetch::single;
    double t_ = 0, step_ = 0;
    int fixed_ = 0, fixedStep_ = 0;
};

bool PathFiller::reads(const QBrush& brush) {
    if (brush.style() == Qt::SolidPattern) return true;
    if (brush.style() != Qt::LinearGradientPattern || !brush.transform().isIdentity()) return false;
    const QGradient& ramp = *brush.gradient();
    return ramp.stops().size() == 2 && ramp.spread() == QGradient::PadSpread &&
           ramp.coordinateMode() == QGradient::LogicalMode &&
           ramp.interpolationMode() == QGradient::ColorInterpolation;
}

bool PathFiller::paintsInto(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied && !image.isNull();
}

void PathFiller::fill(QImage& image, const Fill& fill) {
    const std::optional<Box> box = boxOf(image, fill);
    if (!box) return;
    const int opacity = opacity256(fill.opacity);
    std::optional<Shader> shader;
    if (fill.brush.style() == Qt::SolidPattern) {
        shader.emplace(qPremultiply(underOpacity(fill.brush.color().rgba64(), opacity)).toArgb32());
    } else {
        const auto& ramp = static_cast<const QLinearGradient&>(*fill.brush.gradient());
        shader.emplace(ramp, fill.brushToDevice, rampTable(ramp.stops(), opacity));
    }
    prepare(*box);
    flatten(fill);
    sweep(image, *shader);
}

const uint32_t* PathFiller::rampTable(const QGradientStops& stops, int opacity) {
    const RampKey key{stops[0].first, stops[1].first, stops[0].second.rgba64(), stops[1].second.rgba64(), opacity};
    for (size_t i = 0; i < rampKeys_.size(); ++i)
        if (rampKeys_[i] == key) return rampTables_[i].data();
    size_t slot = rampKeys_.size();
    if (slot < keptRamps) {
        rampKeys_.push_back(key);
        rampTables_.emplace_back();
    } else {
        slot = nextRamp_++ % keptRamps;
        rampKeys_[slot] = key;
    }
    buildRamp(stops, opacity, rampTables_[slot]);
    return rampTables_[slot].data();
}

// The device pixels the fill may touch: the path's control points' box, a
// pixel wider each side for the snapping of its points, within the clip.
std::optional<PathFiller::Box> PathFiller::boxOf(const QImage& image, const Fill& fill) const {
    const QRectF area = fill.toDevice.mapRect(fill.path.controlPointRect());
    if (!(area.width() >= 0 && area.height() >= 0 && std::isfinite(area.width()) && std::isfinite(area.height())))
        return std::nullopt;
    QRect limit(0, 0, image.width(), image.height());
    if (fill.clip) limit &= *fill.clip;
    const auto within = [](double v, int low, int high) {
        return static_cast<int>(std::clamp(v, double(low), double(high)));
    };
    const int left = within(std::floor(area.left()) - 1, limit.left(), limit.right() + 1);
    const int right = within(std::ceil(area.right()) + 1, limit.left(), limit.right() + 1);
    const int top = within(std::floor(area.top()) - 1, limit.top(), limit.bottom() + 1);
    const int bottom = within(std::ceil(area.bottom()) + 1, limit.top(), limit.bottom() + 1);
    if (right <= left || bottom <= top) return std::nullopt;
    return Box{left, top, right - left, bottom - top};
}

// Grows the buffers to the box, never shrinking them: they are all zero here.
void PathFiller::prepare(const Box& box) {
    box_ = box;
    const size_t cells = size_t(box.width + 2) * box.height;
    if (cells_.size() < cells) cells_.resize(cells, 0.0f);
    if (rows_.size() < size_t(box.height)) rows_.resize(box.height, Row{INT_MAX, -1});
}

namespace {

// A device coordinate snapped to the 1/64 pixel Qt's rasterizer works in,
// halves away from zero, relative to an origin. The difference is taken in
// whole 64ths, exactly, so that its one rounding to float is the one the
// difference in doubles would have.
inline float snapped(double v, int origin) {
    const double fine = std::clamp(v * 64, -1e12, 1e12);
    const int64_t steps = static_cast<int64_t>(fine + std::copysign(0.5, fine));
    return float(steps - int64_t(origin) * 64) * (1.0f / 64);
}

}  // namespace

// Each subpath's points are snapped into a buffer first and its lines added
// after: the calls that add a line would otherwise make the compiler set
// the curve's numbers aside and read them back for every point.
void PathFiller::flatten(const Fill& fill) {
    const QTransform& t = fill.toDevice;
    const double m11 = t.m11(), m12 = t.m12(), m21 = t.m21(), m22 = t.m22(), dx = t.dx(), dy = t.dy();
    size_t count = 1;  // the subpath's points so far
    points_.resize(std::max(points_.size(), size_t(1)));
    points_[0] = Vertex{0, 0};
    const auto room = [&](size_t more) {
        if (points_.size() < count + more) points_.resize(2 * (count + more));
    };
    const auto add = [&](double x, double y) {
        points_[count++] = vertexOf(Point{m11 * x + m21 * y + dx, m12 * x + m22 * y + dy});
    };
    const double scale = transformScale(t).scale;
    const Flattening flattening{scale == 0 ? 0.25 : 0.25 / scale, fill.curveScale};
    const QPainterPath& path = fill.path;
    const int elements = path.elementCount();
    Point at{0, 0};  // in the path's own units
    for (int i = 0; i < elements; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            outline(count);
            count = 0;
            add(e.x, e.y);
        } else if (e.isLineTo()) {
            room(1);
            add(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < elements) {
            const QPainterPath::Element& c2 = path.elementAt(i + 1);
            const QPainterPath::Element& to = path.elementAt(i + 2);
            room(mostPieces);
            curve({at.x, at.y, e.x, e.y, c2.x, c2.y, to.x, to.y}, flattening, add);
            at = {to.x, to.y};
            i += 2;
            continue;
        }
        at = {e.x, e.y};
    }
    outline(count);
}

// The lines of the subpath in the buffer, in order: every subpath fills
// closed.
void PathFiller::outline(size_t count) {
    const Grid grid{cells_.data(), rows_.data(), size_t(box_.width) + 2, float(box_.width), float(box_.height)};
    const Vertex* points = points_.data();
    for (size_t i = 1; i < count; ++i) line(grid, points[i - 1], points[i]);
    line(grid, points[count - 1], points[0]);
}

// Qt's own flattening, so that both fill the same polygon: halve the curve
// until its control points lie close enough to its chord, at most nine times
// over, in the path's units where Qt measures it.
template <typename Emit>
void PathFiller::curve(const Bezier& whole, const Flattening& flattening, Emit&& add) {
    // The piece at hand stays in registers; second halves wait their turn.
    Bezier waiting[halvings];
    int waitingLevels[halvings];
    int waits = 0;
    Bezier b = whole;
    int level = halvings;
    while (true) {
        const double dy = b.y4 - b.y1;
        const double dx = b.x4 - b.x1;
        double length = std::abs(dx) + std::abs(dy);
        double off;
        if (length * flattening.units > 1.) {
            off = std::abs(dx * (b.y1 - b.y2) - dy * (b.x1 - b.x2)) + std::abs(dx * (b.y1 - b.y3) - dy * (b.x1 - b.x3));
        } else {
            off = std::abs(b.x1 - b.x2) + std::abs(b.y1 - b.y2) + std::abs(b.x1 - b.x3) + std::abs(b.y1 - b.y3);
            length = 1.;
        }
        if (off < flattening.threshold * length || level == 0) {
            add(b.x4, b.y4);
            if (waits == 0) return;
            --waits;
            b = waiting[waits];
            level = waitingLevels[waits];
        } else {
            Bezier first;
            split(b, first, waiting[waits]);
            waitingLevels[waits++] = --level;
            b = first;
        }
    }
}

// De Casteljau at the middle, in Qt's order of operations.
inline void PathFiller::split(const Bezier& b, Bezier& first, Bezier& second) {
    const Bezier in = b;
    const double cx = (in.x2 + in.x3) * .5;
    const double cy = (in.y2 + in.y3) * .5;
    first.x1 = in.x1;
    first.y1 = in.y1;
    first.x2 = (in.x1 + in.x2) * .5;
    first.y2 = (in.y1 + in.y2) * .5;
    second.x4 = in.x4;
    second.y4 = in.y4;
    second.x3 = (in.x3 + in.x4) * .5;
    second.y3 = (in.y3 + in.y4) * .5;
    first.x3 = (first.x2 + cx) * .5;
    first.y3 = (first.y2 + cy) * .5;
    second.x2 = (second.x3 + cx) * .5;
    second.y2 = (second.y3 + cy) * .5;
    first.x4 = second.x1 = (first.x3 + second.x2) * .5;
    first.y4 = second.y1 = (first.y3 + second.y2) * .5;
}

// A device point snapped as Qt snaps it, relative to the box.
inline PathFiller::Vertex PathFiller::vertexOf(Point p) const {
    return Vertex{snapped(p.x, box_.x), snapped(p.y, box_.y)};
}

[[gnu::always_inline]] inline void PathFiller::line(const Grid& grid, Vertex from, Vertex to) {
    if (from.y == to.y) return;
    const float width = grid.width;
    if (from.x >= 0 && to.x >= 0 && from.x <= width && to.x <= width)
        accumulate(grid, from.x, from.y, to.x, to.y);
    else
        clipped(grid, from.x, from.y, to.x, to.y);
}

// A line that leaves the box sideways. Parts left of the box are kept as
// vertical lines on its edge, so the cover they give the pixels to their
// right stays; parts right of it only touch cells never shown.
void PathFiller::clipped(const Grid& grid, float x0, float y0, float x1, float y1) {
    const float width = grid.width;
    for (const float edge : {0.0f, width}) {
        if ((x0 < edge && x1 > edge) || (x0 > edge && x1 < edge)) {
            const float y = y0 + (edge - x0) * (y1 - y0) / (x1 - x0);
            clipped(grid, x0, y0, edge, y);
            clipped(grid, edge, y, x1, y1);
            return;
        }
    }
    if (y0 != y1) accumulate(grid, std::clamp(x0, 0.0f, width), y0, std::clamp(x1, 0.0f, width), y1);
}

namespace {

// std::clamp by value: it returns a reference, which makes the compiler
// keep a row's x in memory.
inline float within(float v, float low, float high) { return v < low ? low : high < v ? high : v; }

// The ceiling of a value that is not negative.
inline int ceilOf(float v) {
    const int whole = static_cast<int>(v);
    return float(whole) < v ? whole + 1 : whole;
}

}  // namespace

// One row's share of a line, from xa to xb over dy of the row's height: the
// exact area it leaves to its right, split among the cells it crosses, and
// the rest of dy carried to the next cell. Most lines of a small picture
// stay within one cell.
[[gnu::always_inline]] inline void PathFiller::accumulateRow(float* cells, Row& touched, float xa, float xb,
                                                             float dy) {
    const float low = std::min(xa, xb);
    const float high = std::max(xa, xb);
    const int first = static_cast<int>(low);
    touched.first = std::min(touched.first, first);
    if (high > float(first + 1)) {
        spread(cells, touched, first, low, high, dy);
        return;
    }
    touched.last = std::max(touched.last, first + 1);
    const float middle = 0.5f * (xa + xb) - first;
    cells[first] += dy - dy * middle;
    cells[first + 1] += dy * middle;
}

// A row's share of a line across two cells or more. It is forced inline, as
// the row's share is, because the calls cost more than the work when most
// lines cross two cells; wider ones leave for spreadBetween.
[[gnu::always_inline]] inline void PathFiller::spread(float* cells, Row& touched, int first, float low, float high,
                                                      float dy) {
    const int end = ceilOf(high);
    touched.last = std::max(touched.last, end);
    const float perX = 1 / (high - low);
    const float lowFraction = low - first;
    const float firstArea = 0.5f * perX * (1 - lowFraction) * (1 - lowFraction);
    const float highFraction = high - end + 1;
    const float lastArea = 0.5f * perX * highFraction * highFraction;
    const Crossing crossing{perX, lowFraction, firstArea, lastArea};
    cells[first] += dy * firstArea;
    if (end == first + 2)
        cells[first + 1] += dy * (1 - firstArea - lastArea);
    else
        spreadBetween(cells, first, end, crossing, dy);
    cells[end] += dy * lastArea;
}

// The cells between a line's first and last in its row.
void PathFiller::spreadBetween(float* cells, int first, int end, const Crossing& crossing, float dy) {
    const float second = crossing.perX * (1.5f - crossing.lowFraction);
    cells[first + 1] += dy * (second - crossing.firstArea);
    for (int i = first + 2; i < end - 1; ++i) cells[i] += dy * crossing.perX;
    const float beforeLast = second + float(end - first - 3) * crossing.perX;
    cells[end - 1] += dy * (1 - beforeLast - crossing.lastArea);
}

// Adds the signed area of a line inside the box's width, not level, to the
// cells it crosses, row by row.
[[gnu::always_inline]] inline void PathFiller::accumulate(const Grid& grid, float x0, float y0, float x1, float y1) {
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    const float height = grid.height;
    if (y1 <= 0 || y0 >= height) return;
    const float top = std::max(y0, 0.0f);
    const float bottom = std::min(y1, height);
    const int first = static_cast<int>(top);
    const int last = ceilOf(bottom) - 1;
    const float slope = (x1 - x0) / (y1 - y0);
    const size_t stride = grid.stride;
    float* cells = grid.cells + size_t(first) * stride;
    Row* touched = grid.rows + first;
    if (first == last) {
        accumulateRow(cells, *touched, x0 + (top - y0) * slope, bottom == y1 ? x1 : x0 + (bottom - y0) * slope,
                      (bottom - top) * direction);
        return;
    }
    // The first row is crossed from `top` down, the rows between whole and
    // the last up to `bottom`.
    const float width = grid.width;
    const float firstHeight = float(first + 1) - top;
    float x = x0 + (top - y0) * slope;
    float next = within(x + slope * firstHeight, 0.0f, width);
    accumulateRow(cells, *touched, x, next, firstHeight * direction);
    for (int row = first + 1; row < last; ++row) {
        x = next;
        next = within(x + slope, 0.0f, width);
        cells += stride;
        accumulateRow(cells, *++touched, x, next, direction);
    }
    const float lastHeight = bottom - float(last);
    x = next;
    next = bottom == y1 ? x1 : within(x + slope * lastHeight, 0.0f, width);
    accumulateRow(cells + stride, *++touched, x, next, lastHeight * direction);
}

namespace {

// Nonzero winding: the accumulated area's magnitude, full at one, in Qt's
// 255 levels.
inline int coverageOf(float area) {
    const int coverage = static_cast<int>(std::fabs(area) * 256.0f);
    return coverage > 255 ? 255 : coverage;
}

// coverageOf for each of a row's running sums, four at a time with SSE2:
// saturating packs cap it at 255 as the scalar form does. Clears the sums.
void coverageOfEach(float* areas, uint8_t* coverage, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i magnitude = _mm_set1_epi32(0x7fffffff);
    const __m128 levels = _mm_set1_ps(256.0f);
    for (; i + 4 <= count; i += 4) {
        const __m128 area = _mm_and_ps(_mm_loadu_ps(areas + i), _mm_castsi128_ps(magnitude));
        _mm_storeu_ps(areas + i, _mm_setzero_ps());
        const __m128i whole = _mm_cvttps_epi32(_mm_mul_ps(area, levels));
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), _mm_setzero_si128());
        const int four = _mm_cvtsi128_si32(bytes);
        std::memcpy(coverage + i, &four, sizeof four);
    }
#endif
    for (; i < count; ++i) {
        coverage[i] = static_cast<uint8_t>(coverageOf(areas[i]));
        areas[i] = 0;
    }
}

}  // namespace

// The coverage of each pixel of a touched row into coverage_ from
// touched.first on; returns where it ends. The cells' running sum stays
// scalar and in order, so that it rounds as it always has. Clears the cells.
int PathFiller::coverRow(float* cells, const Row& touched) {
    const int width = box_.width;
    const int read = std::min(touched.last, width - 1);
    float area = 0;
    const auto sum = [&](int k) {
        area += cells[k];
        cells[k] = area;
    };
    int i = touched.first;
    for (; i + 4 <= read + 1; i += 4) {
        sum(i);
        sum(i + 1);
        sum(i + 2);
        sum(i + 3);
    }
    for (; i <= read; ++i) sum(i);
    uint8_t* coverage = coverage_.data();
    // Whole blocks of four where the row's two spare cells allow: what they
    // give past `read` is never read.
    const int count = read + 1 - touched.first;
    const int blocks = std::min((count + 3) & ~3, width + 2 - touched.first);
    if (count > 0) coverageOfEach(cells + touched.first, coverage + touched.first, blocks);
    for (int k = touched.first + std::max(blocks, 0); k <= touched.last; ++k) cells[k] = 0;
    // Past the last touched cell the coverage holds to the box's edge.
    const int rest = coverageOf(area);
    if (rest == 0) return read + 1;
    std::fill(coverage + read + 1, coverage + width, static_cast<uint8_t>(rest));
    return width;
}

// A sloped ramp's colours for each stretch of covered pixels in [from, to).
void PathFiller::fetchRow(Shader& shader, int from, int to) {
    const uint8_t* coverage = coverage_.data();
    int i = from;
    while (i < to) {
        while (i < to && coverage[i] == 0) ++i;
        if (i == to) return;
        const auto* gap = static_cast<const uint8_t*>(std::memchr(coverage + i, 0, to - i));
        const int end = gap ? int(gap - coverage) : to;
        shader.fetch(colours_.data() + i, box_.x + i, end - i);
        i = end;
    }
}

// Sums each touched row's cells into coverage, blends the row's colour or
// colours at that coverage, and clears what it read.
void PathFiller::sweep(QImage& image, Shader& shader) {
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = box_.width;
    if (coverage_.size() < size_t(width) + 2) coverage_.resize(width + 2);
    if (!shader.plain() && colours_.size() < size_t(width)) colours_.resize(width);
    for (int row = 0; row < box_.height; ++row) {
        Row& touched = rows_[row];
        if (touched.first > touched.last) continue;
        float* cells = cells_.data() + size_t(row) * (width + 2);
        const int y = box_.y + row;
        uint32_t* pixels = reinterpret_cast<uint32_t*>(bits + y * stride) + box_.x;
        const int first = touched.first;
        const int end = coverRow(cells, touched);
        touched = Row{INT_MAX, -1};
        shader.beginRow(y);
        if (shader.plain()) {
            blendCovered(pixels + first, coverage_.data() + first, shader.colour(), end - first);
        } else {
            fetchRow(shader, first, end);
            blendCovered(pixels + first, coverage_.data() + first, colours_.data() + first, end - first);
        }
    }
}

}  // namespace pq
