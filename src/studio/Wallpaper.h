#pragma once
// The studio's backdrop: a fixed daytime landscape behind the transparent
// meadow panel, and the count of presses that fell through onto it. The
// studio owns it; its drawing keeps no state and never reads the clock.
#include <QWidget>
#include <cstdint>

namespace pq {

class Context;

class Wallpaper : public QWidget {
    Q_OBJECT
public:
    explicit Wallpaper(const QRect& frame, QWidget* parent = nullptr);

    int64_t clicks = 0;  // left presses received

    // Sky, sun, clouds and stepped hills over a view of that size, y up, in
    // stage coordinates (a narrower stage cuts the right part off).
    static void draw(Context& ctx, double width, double height);
    // Height of hill band i (0 back to 2 front) over the column at x.
    static double hill(int band, double x);

signals:
    // A left press was counted (the window manager may have raised us).
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pq
