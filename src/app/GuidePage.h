#pragma once
// The how-to-play panel's one content view: three chapters of illustrated
// rows behind tabs, the banner, the divider and the tools footer. It lays out
// its tabs and text labels itself and paints everything else. Owned by the
// GuidePanel; it only reads the desktop's appearance.
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/GuideButton.h"
#include "painting/Context.h"
#include "platform/Appearance.h"

namespace pq {

struct GuideInk;

class GuidePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 536;
    static constexpr int height = 506;
    // The banner is the page's top 132 points; a press there drags the window.
    static constexpr double bannerBottom = 374;

    enum class Picture { dragon, brush, arrival, profile, grass, rock, stone, move, erase, hunt, danger, wings, egg };

    struct Row {
        Picture picture;
        QString title;
        QString copy;
    };

    GuidePage(const Appearance& appearance, QWidget* parent);

    // Shows chapter index modulo the number of chapters, so paging wraps both ways.
    void select(int index);
    int page() const { return page_; }
    int chapterCount() const { return static_cast<int>(chapters_.size()); }
    const std::vector<GuideButton*>& tabs() const { return tabs_; }
    GuideButton* closeButton() const { return close_; }
    const std::vector<QLabel*>& labels() const { return labels_; }

    // A press at this point (y up, page coordinates) starts a window drag.
    static bool grips(double yUp) { return yUp > bannerBottom; }
    // The top of row r's title label, and the origin of its illustration.
    static double rowTop(int chapter, int r);
    static double pictureY(int chapter, int r);

    // Everything but the tabs, the close button and the labels, y up.
    void draw(Context& context) const;

    // The far and near hills' column heights at x.
    static double farHill(double x);
    static double nearHill(double x);

signals:
    // The close button's request; the panel closes itself.
    void closeGuide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void selectTab(GuideButton* button);
    void addLabel(const QString& text, const QFont& font, const QColor& colour, double top);
    void banner(Context& context, const GuideInk& ink) const;
    void illustration(Context& context, const GuideInk& ink, Picture picture) const;
    void badge(Context& context, const GuideInk& ink, int r, double y) const;
    void footer(Context& context, const GuideInk& ink) const;

    const Appearance& appearance_;
    std::vector<QString> chapters_;
    std::vector<std::vector<Row>> pages_;
    std::vector<GuideButton*> tabs_;
    GuideButton* close_ = nullptr;
    std::vector<QLabel*> labels_;
    int page_ = 0;
};

}  // namespace pq
