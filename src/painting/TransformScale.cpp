#include "painting/TransformScale.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace pq {

TransformScale transformScale(const QTransform& t) {
    const QTransform::TransformationType type = t.type();
    if (type <= QTransform::TxTranslate) return {};
    if (type == QTransform::TxScale) {
        const double x = std::abs(t.m11()), y = std::abs(t.m22());
        return {std::max(x, y), qFuzzyCompare(x, y)};
    }
    // Rotated then scaled compares the columns, scaled then rotated the rows:
    // whichever differs more tells the order apart.
    const double columns[2] = {t.m11() * t.m11() + t.m21() * t.m21(), t.m12() * t.m12() + t.m22() * t.m22()};
    const double rows[2] = {t.m11() * t.m11() + t.m12() * t.m12(), t.m21() * t.m21() + t.m22() * t.m22()};
    const double* kept = std::abs(columns[0] - columns[1]) > std::abs(rows[0] - rows[1]) ? columns : rows;
    return {std::sqrt(std::max(kept[0], kept[1])), type == QTransform::TxRotate && qFuzzyCompare(kept[0], kept[1])};
}

}  // namespace pq
