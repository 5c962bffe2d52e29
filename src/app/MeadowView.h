#pragma once
// The panel's content: clears what it repaints and either composites the
// layers there or, on the full-frame path, has the Scene draw the whole
// meadow with the edit tint and the tool bar over it. It paints the dirty
// region into the image of a surface of its own and shows it, or, where the
// display offers none, paints through Qt's backing store. It only paints;
// input goes to the panel around it.
#include <QRegion>
#include <QWidget>
#include <memory>

namespace pq {

class PanelSurface;
class Shell;
class XConnection;

class MeadowView : public QWidget {
    Q_OBJECT
public:
    explicit MeadowView(QWidget* parent = nullptr);
    ~MeadowView() override;

    const Shell* game = nullptr;

    // Paints into a surface over the view on that connection from now on,
    // where the display allows it. The connection outlives the view.
    void attach(XConnection& connection);

    // Paints the region now and shows it (points, y down); on the full-frame
    // path once the event at hand is done.
    void present(const QRegion& dirty);
    // Paints the region, or the whole view, once the event at hand is done.
    void refresh(const QRegion& dirty);
    void refresh() { refresh(QRegion(rect())); }

    // One frame into any paint device of the view's size (y down, as Qt's);
    // cleared: the region is transparent already.
    void render(QPainter& ctx, const QRegion& dirty, bool cleared = false) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Paints what is pending into the surface and shows it; gives what it
    // showed.
    QRegion flush();
    // Gives the surface the view's place, size and pixel ratio, to be
    // painted whole; false when it had to go.
    bool fitSurface();
    QRect deviceGeometry() const;
    QRegion toDevice(const QRegion& region) const;

    std::unique_ptr<PanelSurface> surface_;
    QRegion pending_;
    bool flushQueued_ = false;
};

}  // namespace pq
