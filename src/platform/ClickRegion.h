#pragma once
// The panel's input region: every click taken, or every click falling
// through (but on the top-left pixel of a panel without a frame, see
// ClickRegion.cpp). Owned by the panel window. Kept on the panel's own window and on every window a
// window manager puts around it, since some managers (icewm, fluxbox) do not
// pass the region on to their frames.
#include <QAbstractNativeEventFilter>
#include <vector>

class QWindow;

namespace pq {

class ClickRegion : public QAbstractNativeEventFilter {
public:
    // Starts letting every click fall through. A no-op off X11.
    explicit ClickRegion(QWindow& window);
    ~ClickRegion() override;
    ClickRegion(const ClickRegion&) = delete;
    ClickRegion& operator=(const ClickRegion&) = delete;

    void take(bool take);
    bool takes() const { return take_; }
    // Sends the region again once the window has its new size: some
    // managers (xfwm4) cut their frame's region to the size the window had
    // when the region last changed.
    void resized() { apply(); }

    // Follows the window into every new frame.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void reframe();
    void apply();

    QWindow& window_;
    bool take_ = false;
    std::vector<unsigned> frames_;  // from the window's parent up to the root's child
};

}  // namespace pq
