#pragma once
// Qt's raster engine's measure of a transform: how much it enlarges, and
// whether it enlarges every direction alike. Qt flattens curves by the one
// and keeps its own thin-line stroker for lines a device pixel wide or less
// only under a uniform transform. The path filler and the context read it,
// so that they choose as Qt does.
#include <QTransform>

namespace pq {

struct TransformScale {
    double scale = 1;
    bool uniform = true;  // a rotation and one scale, no shear or stretch
};

TransformScale transformScale(const QTransform& t);

}  // namespace pq
