#pragma once
// The how-to-play panel: a frameless floating window that holds the guide's
// page, stays above the meadow, pages with the arrow keys and closes with
// Esc, Ctrl+W or its close button. Created on the first request by the
// status menu and kept; closing only hides it. Not modal.
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/GuidePage.h"
#include "platform/Appearance.h"

namespace pq {

class GuidePanel : public QWidget {
    Q_OBJECT
public:
    // Room around the page for the shadow we draw ourselves: frameless
    // windows get none from the window manager.
    static constexpr int margin = 24;

    explicit GuidePanel(const Appearance& appearance);

    GuidePage& guide() { return *guide_; }
    // Run once after every close, however it was asked for.
    std::function<void()> onDismiss;

    // Shows the panel where the placement rule puts it, raised and with the keyboard.
    void present();

    // One screen as the placement rule sees it: frames in global points, y down.
    struct Screen {
        QRectF frame;
        QRectF visible;
    };
    // Where the page's frame (global, y down) goes: kept when it is shown and
    // some screen's visible frame holds it whole, else centred on the visible
    // frame of the first screen under the mouse (or the main screen, the first),
    // rounded in y-up coordinates that rise from the main screen's bottom.
    // None leaves it where it is (no screen at all).
    static std::optional<QPointF> placement(bool visible, const QRectF& frame, const std::vector<Screen>& screens,
                                            const QPointF& mouse);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool key(QKeyEvent* event);

    GuidePage* guide_;
};

}  // namespace pq
