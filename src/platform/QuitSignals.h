#pragma once
// SIGTERM, SIGINT and SIGHUP turned into one Qt signal on the main thread,
// through a self-pipe, so that the shell quits exactly as from its menu.
// The handler itself only writes one byte.
#include <QObject>

class QSocketNotifier;

namespace pq {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quit();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace pq
