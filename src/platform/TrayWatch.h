#pragma once
// Follows the system tray's coming and going: the owner of the
// _NET_SYSTEM_TRAY_S<screen> selection, learnt from the MANAGER message a
// new tray sends the root window and from the old owner's destruction, over
// a connection of its own (never polling). Used by the status item. Off X11
// it watches nothing and reports no tray.
#include <QObject>

#include <cstdint>

class QSocketNotifier;
struct xcb_connection_t;

namespace pq {

class TrayWatch : public QObject {
    Q_OBJECT
public:
    explicit TrayWatch(QObject* parent = nullptr);
    ~TrayWatch() override;

    // Whether there is an X display to watch.
    bool active() const { return connection_ != nullptr; }
    // Whether a tray owns the selection.
    bool present() const { return owner_ != 0; }

signals:
    // The tray came (true) or went (false).
    void changed(bool present);

private:
    void read();
    void find();

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    uint32_t selection_ = 0;
    uint32_t manager_ = 0;
    uint32_t owner_ = 0;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pq
