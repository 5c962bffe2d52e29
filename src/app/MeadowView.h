#pragma once
// The panel's content: clears what it repaints and either composites the
// layers there or, on the full-frame path, has the Scene draw the whole
// meadow with the edit tint and the tool bar over it. It only paints; input
// goes to the panel around it.
#include <QWidget>

namespace pq {

class Shell;

class MeadowView : public QWidget {
    Q_OBJECT
public:
    explicit MeadowView(QWidget* parent = nullptr);

    const Shell* game = nullptr;

    // One frame into any paint device of the view's size (y down, as Qt's);
    // cleared: the region is transparent already.
    void render(QPainter& ctx, const QRegion& dirty, bool cleared = false) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pq
