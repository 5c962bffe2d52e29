#include "painting/OutlineRings.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pq {

namespace {

// A bend must be this many half widths round at least: the stroker's inner
// offset folds over itself at one, and follows it only coarsely close to it.
constexpr double bendMargin = 1.25;
constexpr int bendSamples = 16;
// Each curve of an edge is searched for crossings as this many chords.
constexpr int chordsPerCurve = 4;
// Crossings this close along the inner edge are where the offsets either side
// of a corner meet.
constexpr int joinReach = 3;

struct Segment {
    QPointF start, c1, c2, end;
    bool curve = false;
};

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double length(QPointF a) { return std::hypot(a.x(), a.y()); }

// The path's drawn segments, as the stroker walks them; none unless it is one
// closed subpath.
std::optional<std::vector<Segment>> segmentsOf(const QPainterPath& path) {
    const int count = path.elementCount();
    if (count < 3 || path.elementAt(0).type != QPainterPath::MoveToElement) return std::nullopt;
    const QPointF first = path.elementAt(0);
    QPointF at = first;
    std::vector<Segment> segments;
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.type == QPainterPath::LineToElement) {
            if (QPointF(e) != at) segments.push_back({at, at, e, e, false});
            at = e;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
            const Segment s{at, e, path.elementAt(i + 1), path.elementAt(i + 2), true};
            if (s.c1 != at || s.c2 != at || s.end != at) segments.push_back(s);
            at = s.end;
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (at != first || segments.empty()) return std::nullopt;
    return segments;
}

QPointF startTangent(const Segment& s) {
    if (s.curve && s.c1 != s.start) return s.c1 - s.start;
    if (s.curve && s.c2 != s.start) return s.c2 - s.start;
    return s.end - s.start;
}

QPointF endTangent(const Segment& s) {
    if (s.curve && s.end != s.c2) return s.end - s.c2;
    if (s.curve && s.end != s.c1) return s.end - s.c1;
    return s.end - s.start;
}

// At a corner the stroker joins the offsets on the inside of the turn through
// the corner itself, a spike across the stroke's inner half that the
// overlapping offsets cover when the region fills as a whole, but that one
// ring alone would fill. Turns of a right angle or more are left alone.
bool slightTurn(QPointF in, QPointF out) { return dot(in, out) > 0; }

// Where the lines through a and b along their directions meet; none when
// they are parallel.
std::optional<QPointF> meeting(QPointF a, QPointF alongA, QPointF b, QPointF alongB) {
    const double turn = cross(alongA, alongB);
    if (!(std::abs(turn) > 0)) return std::nullopt;
    return a + alongA * (cross(b - a, alongB) / turn);
}

// Moves each spike's tip from the corner to where the offsets on either side
// meet, so that the ring runs along its offsets alone; false when a spike has
// no such point near it.
bool mendSpikes(QPainterPath& ring, const std::vector<QPointF>& corners, double half) {
    // The ring's points in order, its last the same as its first.
    const int n = ring.elementCount();
    if (n < 4) return false;
    const auto at = [&](int i) { return QPointF(ring.elementAt((i % (n - 1) + (n - 1)) % (n - 1))); };
    for (int i = 1; i < n - 1; ++i) {
        const QPointF tip = ring.elementAt(i);
        bool corner = false;
        for (const QPointF& c : corners) corner = corner || (c.x() == tip.x() && c.y() == tip.y());
        if (!corner) continue;
        // The stroker's spike: a line to the corner and one on to the next offset.
        if (ring.elementAt(i).type != QPainterPath::LineToElement ||
            ring.elementAt(i + 1).type != QPainterPath::LineToElement)
            return false;
        const QPointF a = at(i - 1);
        const QPointF b = at(i + 1);
        const std::optional<QPointF> meet = meeting(a, a - at(i - 2), b, at(i + 2) - b);
        // The offsets meet half / cos(turn / 2) from the corner: less than
        // √2 half below a right angle.
        if (!meet || !(length(*meet - tip) <= 1.5 * half)) return false;
        ring.setElementPositionAt(i, meet->x(), meet->y());
    }
    return true;
}

// True when the segment's radius of curvature stays above the margin.
bool bendsGently(const Segment& s, double half) {
    if (!s.curve) return true;
    const QPointF d0 = s.c1 - s.start;
    const QPointF d1 = s.c2 - s.c1;
    const QPointF d2 = s.end - s.c2;
    for (int k = 0; k <= bendSamples; ++k) {
        const double t = double(k) / bendSamples;
        const double u = 1 - t;
        const QPointF velocity = 3 * (u * u * d0 + 2 * u * t * d1 + t * t * d2);
        const QPointF turn = 6 * (u * (d1 - d0) + t * (d2 - d1));
        // radius = speed³ / |velocity × turn|, compared squared
        const double speed2 = dot(velocity, velocity);
        const double least = bendMargin * half * cross(velocity, turn);
        if (!(speed2 > 0) || speed2 * speed2 * speed2 < least * least) return false;
    }
    return true;
}

// The region's subpaths, each as its own path.
std::vector<QPainterPath> subpathsOf(const QPainterPath& region) {
    std::vector<QPainterPath> parts;
    for (int i = 0; i < region.elementCount(); ++i) {
        const QPainterPath::Element& e = region.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            parts.emplace_back();
            parts.back().setFillRule(Qt::WindingFill);
            parts.back().moveTo(e);
        } else if (parts.empty()) {
            return {};
        } else if (e.type == QPainterPath::LineToElement) {
            parts.back().lineTo(e);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < region.elementCount()) {
            parts.back().cubicTo(e, region.elementAt(i + 1), region.elementAt(i + 2));
            i += 2;
        } else {
            return {};
        }
    }
    return parts;
}

// The ring's signed area, exact for its lines and curves alike (Green's
// theorem over each cubic), counter-clockwise positive.
double signedArea(const QPainterPath& ring) {
    double twice = 0;
    QPointF at = ring.elementAt(0);
    for (int i = 1; i < ring.elementCount(); ++i) {
        const QPainterPath::Element& e = ring.elementAt(i);
        if (e.type == QPainterPath::CurveToElement) {
            const QPointF p1 = e;
            const QPointF p2 = ring.elementAt(i + 1);
            const QPointF p3 = ring.elementAt(i + 2);
            twice += (6 * cross(at, p1) + 3 * cross(at, p2) + cross(at, p3) + 3 * cross(p1, p2) + 3 * cross(p1, p3) +
                      6 * cross(p2, p3)) / 10;
            at = p3;
            i += 2;
        } else {
            twice += cross(at, e);
            at = e;
        }
    }
    return (twice + cross(at, ring.elementAt(0))) / 2;
}

bool crosses(QPointF a, QPointF b, QPointF c, QPointF d) {
    const double abc = cross(b - a, c - a);
    const double abd = cross(b - a, d - a);
    const double cda = cross(d - c, a - c);
    const double cdb = cross(d - c, b - c);
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

// True when no two edges of the ring cross, but for neighbours a join apart.
// Edges are swept from left to right, so only those whose spans overlap meet.
bool simple(const QPolygonF& ring) {
    const qsizetype n = ring.size();
    std::vector<QRectF> boxes;
    std::vector<qsizetype> order;
    boxes.reserve(size_t(n));
    order.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        boxes.push_back(QRectF(ring[i], ring[(i + 1) % n]).normalized());
        order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return boxes[a].left() < boxes[b].left(); });
    for (size_t k = 0; k < order.size(); ++k) {
        const qsizetype i = order[k];
        const QRectF& a = boxes[size_t(i)];
        for (size_t m = k + 1; m < order.size() && boxes[size_t(order[m])].left() <= a.right(); ++m) {
            const qsizetype j = order[m];
            const qsizetype apart = std::abs(i - j);
            if (std::min(apart, n - apart) <= joinReach) continue;
            const QRectF& b = boxes[size_t(j)];
            if (a.bottom() < b.top() || b.bottom() < a.top()) continue;
            if (crosses(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return false;
        }
    }
    return true;
}

// The ring as a polygon, each curve as a few chords: enough to find parts
// that cross far along the ring, which is all it is searched for. Its
// closing point is left out.
QPolygonF flattened(const QPainterPath& ring) {
    QPolygonF corners;
    corners.reserve(ring.elementCount() * chordsPerCurve / 3 + 4);
    QPointF at = ring.elementAt(0);
    corners.append(at);
    for (int i = 1; i < ring.elementCount(); ++i) {
        const QPainterPath::Element& e = ring.elementAt(i);
        if (e.type != QPainterPath::CurveToElement) {
            at = e;
            corners.append(at);
            continue;
        }
        const QPointF c1 = e;
        const QPointF c2 = ring.elementAt(i + 1);
        const QPointF end = ring.elementAt(i + 2);
        for (int k = 1; k <= chordsPerCurve; ++k) {
            const double t = double(k) / chordsPerCurve;
            const double u = 1 - t;
            corners.append(u * u * u * at + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end);
        }
        at = end;
        i += 2;
    }
    if (corners.size() > 1 && corners.front() == corners.back()) corners.removeLast();
    return corners;
}

}  // namespace

std::optional<Rings> ringsOf(const QPainterPath& path, const QPainterPath& region, double half, double unit) {
    const std::optional<std::vector<Segment>> segments = segmentsOf(path);
    if (!segments || !(half > 0) || !(unit > 0)) return std::nullopt;
    std::vector<QPointF> corners;
    for (size_t i = 0; i < segments->size(); ++i) {
        const Segment& s = (*segments)[i];
        if (!slightTurn(endTangent(s), startTangent((*segments)[(i + 1) % segments->size()])) || !bendsGently(s, half))
            return std::nullopt;
        corners.push_back(s.end * unit);
    }
    std::vector<QPainterPath> parts = subpathsOf(region);
    if (parts.size() != 2) return std::nullopt;
    if (parts[1].controlPointRect().contains(parts[0].controlPointRect())) std::swap(parts[0], parts[1]);
    else if (!parts[0].controlPointRect().contains(parts[1].controlPointRect())) return std::nullopt;
    if (!mendSpikes(parts[0], corners, half * unit) || !mendSpikes(parts[1], corners, half * unit)) return std::nullopt;
    // The inner edge runs against the outer one round a smaller area, and
    // never over itself: else the shape is thinner than the pen somewhere.
    const double outerArea = signedArea(parts[0]);
    const double innerArea = signedArea(parts[1]);
    if (!(outerArea * innerArea < 0) || !(std::abs(innerArea) < std::abs(outerArea))) return std::nullopt;
    const QPolygonF inner = flattened(parts[1]);
    if (inner.size() < 3 || !simple(inner)) return std::nullopt;
    // Nor the outer edge: a round join that goes the long way round its
    // corner loops inside the stroke, where it could leave a hole.
    const QPolygonF outer = flattened(parts[0]);
    if (outer.size() < 3 || !simple(outer)) return std::nullopt;
    return Rings{std::move(parts[0]), std::move(parts[1])};
}

}  // namespace pq
