#pragma once
// Curves turned into lines exactly as Qt's raster engine turns them before it
// fills a path, so that a path flattened once and kept fills the very same
// pixels as the curved one without its curves being flattened on every fill.
// Context and Outlines call it; it draws nothing.
#include <QPainterPath>
#include <QTransform>

namespace pq {

// The tolerance the raster engine flattens a path's curves with, in the
// path's units, under the painter's device transform.
double flatteningTolerance(const QTransform& device);

// The path with every curve replaced by the raster engine's lines at the
// tolerance; its lines and subpaths as they were.
QPainterPath flattened(const QPainterPath& path, double tolerance);

}  // namespace pq
