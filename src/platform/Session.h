#pragma once
// Sleep, screen lock and session activity, and the low-power profile, read
// over D-Bus. The shell connects slumber() and wake() to its own handlers.
// A missing bus or service means awake and not low power; it never blocks
// beyond a short call timeout at start.
#include <QObject>
#include <QString>

namespace pq {

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);

    // The power profile is "power-saver".
    bool lowPower() const { return lowPower_; }

signals:
    void slumber();
    void wake();

private slots:
    void prepareForSleep(bool starting);
    void screenSaver(bool active);
    void sessionChanged(const QString& interface, const QVariantMap& changed, const QStringList&);
    void profileChanged(const QString& interface, const QVariantMap& changed, const QStringList&);

private:
    void watchSession();
    void watchProfile();

    bool lowPower_ = false;
    QString profileInterface_;
};

}  // namespace pq
