/*
 * Turns D-Bus notices about sleep, the screen saver and the login session into slumber() and
 * wake(), and tracks whether the power-saver profile is active. The constructor subscribes on the
 * system and session buses and skips a bus that is not connected. State is read once by blocking
 * calls; after that, signals keep it current.
 */
#include "platform/Session.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QVariantMap>
#include <unistd.h>

namespace pq {

namespace {

// Up to three calls block in the constructor, one for the session and one for each profile name,
// so the waits add up to 1500 ms at worst.
constexpr int callTimeout = 500;  // ms: a hung service must not stall start-up

const char* login = "org.freedesktop.login1";
const char* properties = "org.freedesktop.DBus.Properties";

QVariant readProperty(QDBusConnection bus, const QString& service, const QString& path,
                  const QString& interface, const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, properties, "Get");
    call << interface << name;
    QDBusMessage reply = bus.call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    // Get wraps its answer in a D-Bus variant, which is unwrapped here. An invalid QVariant stands
    // for no answer.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

}  // namespace

Session::Session(QObject* parent) : QObject(parent) {
    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        // QtDBus finds the slot by this string and matches its parameters to the signal's, so the
        // slot's name and signature must agree with it.
        system.connect(login, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                       "PrepareForSleep", this, SLOT(prepareForSleep(bool)));
        watchSession();
        watchProfile();
    }
    QDBusConnection user = QDBusConnection::sessionBus();
    if (user.isConnected()) {
        // An empty service name accepts the signal from any sender. Two object paths are watched,
        // so one change may arrive twice.
        user.connect(QString(), "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                     "ActiveChanged", this, SLOT(screenSaver(bool)));
        user.connect(QString(), "/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged", this,
                     SLOT(screenSaver(bool)));
    }
}

// Asks logind which session this process belongs to and follows that session's properties. Without
// an answer or a path, nothing is watched and sessionChanged() is not called.
void Session::watchSession() {
    QDBusConnection system = QDBusConnection::systemBus();
    QDBusMessage call = QDBusMessage::createMethodCall(login, "/org/freedesktop/login1",
                                                       "org.freedesktop.login1.Manager", "GetSessionByPID");
    call << static_cast<uint>(getpid());
    QDBusMessage reply = system.call(call, QDBus::Block, callTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    QString path = reply.arguments().first().value<QDBusObjectPath>().path();
    if (path.isEmpty()) return;
    system.connect(login, path, properties, "PropertiesChanged", this,
                   SLOT(sessionChanged(QString, QVariantMap, QStringList)));
}

void Session::watchProfile() {
    QDBusConnection system = QDBusConnection::systemBus();
    // The daemon answers under its newer name and its older one.
    const QList<QPair<QString, QString>> names = {
        {"org.freedesktop.UPower.PowerProfiles", "/org/freedesktop/UPower/PowerProfiles"},
        {"net.hadess.PowerProfiles", "/net/hadess/PowerProfiles"}};
    for (const auto& [service, path] : names) {
        QVariant profile = readProperty(system, service, path, service, "ActiveProfile");
        // No valid answer under this name, so the next is tried. The first that answers wins; with
        // none, lowPower_ keeps its initial value.
        if (!profile.isValid()) continue;
        // Service and interface share one name here, which profileChanged() compares with the
        // sender's interface.
        profileInterface_ = service;
        lowPower_ = profile.toString() == "power-saver";
        system.connect(service, path, properties, "PropertiesChanged", this,
                       SLOT(profileChanged(QString, QVariantMap, QStringList)));
        return;
    }
}

void Session::prepareForSleep(bool starting) {
    if (starting)
        emit slumber();
    else
        emit wake();
}

void Session::screenSaver(bool active) {
    if (active)
        emit slumber();
    else
        emit wake();
}

void Session::sessionChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
    // PropertiesChanged also reports other properties. Without the contains check a missing Active
    // would read as false and send the meadow to slumber.
    if (interface != "org.freedesktop.login1.Session" || !changed.contains("Active")) return;
    if (changed.value("Active").toBool())
        emit wake();
    else
        emit slumber();
}

// Updates the stored flag alone; no signal is emitted, so readers see the new value when they next
// look.
void Session::profileChanged(const QString& interface, const QVariantMap& changed, const QStringList&) {
    if (interface != profileInterface_ || !changed.contains("ActiveProfile")) return;
    lowPower_ = changed.value("ActiveProfile").toString() == "power-saver";
}

}  // namespace pq
