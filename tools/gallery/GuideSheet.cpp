// The how-to-play page: each chapter in light and dark ink, side by side.
#include <QImage>
#include <QPainter>

#include "app/GuidePanel.h"

namespace pq::gallery {

QImage guideSheet() {
    constexpr int scale = 2;
    const int w = GuidePage::width * scale, h = GuidePage::height * scale;
    // Three columns hold chapters 0 to 2, and a fourth would be drawn past the right edge. Light
    // ink is the upper row, dark the lower.
    QImage sheet(3 * w, 2 * h, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter out(&sheet);
    for (int night = 0; night < 2; ++night) {
        Appearance appearance(night == 1, nullptr);
        GuidePage page(appearance, nullptr);
        for (int chapter = 0; chapter < page.chapterCount(); ++chapter) {
            page.select(chapter);
            QImage shot(w, h, QImage::Format_ARGB32_Premultiplied);
            shot.fill(Qt::transparent);
            QPainter painter(&shot);
            painter.scale(scale, scale);
            // DrawChildren without DrawWindowBackground leaves out the page's own backdrop, so the
            // sheet's grey shows through the transparent shot.
            page.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.end();
            out.drawImage(QPoint(chapter * w, night * h), shot);
        }
    }
    return sheet;
}

}  // namespace pq::gallery
