/*
 * Asks the desktop portal for the colour scheme once during construction, then subscribes to its
 * change signal. Both answers go through adopt(), which turns them into an optional choice, and
 * dark() falls back to the palette while that choice is empty. An object built with a fixed choice
 * never touches the bus.
 */
#include "platform/Appearance.h"

#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace pq {

namespace {

constexpr int callTimeout = 500;  // ms: a hung portal must not stall start-up

const char* portal = "org.freedesktop.portal.Desktop";
const char* portalPath = "/org/freedesktop/portal/desktop";
const char* settings = "org.freedesktop.portal.Settings";
const char* space = "org.freedesktop.appearance";
const char* key = "color-scheme";

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

Appearance::Appearance(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus dark_ stays empty, so the palette decides.
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(portal, portalPath, settings, "Read");
    call << QString::fromLatin1(space) << QString::fromLatin1(key);
    QDBusMessage reply = bus.call(call, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        adopt(reply.arguments().first());
    bus.connect(portal, portalPath, settings, "SettingChanged", this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
}

Appearance::Appearance(std::optional<bool> dark, QObject* parent) : QObject(parent), dark_(dark) {}

bool Appearance::dark(const QPalette& palette) const {
    if (dark_) return *dark_;
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

void Appearance::settingChanged(const QString& changedSpace, const QString& changedKey,
                                const QDBusVariant& value) {
    // The signal reports changes of other portal settings too; those are dropped here.
    if (changedSpace != space || changedKey != key) return;
    // Stored before the signal goes out, so a slot that calls dark() gets the new answer.
    adopt(value.variant());
    emit changed();
}

// 1 prefers dark, 2 prefers light; 0 (no preference) leaves it to the palette.
void Appearance::adopt(const QVariant& scheme) {
    const QVariant value = unwrap(scheme);
    bool ok = false;
    const uint choice = value.toUInt(&ok);
    // A value that is no number or lies above 2 counts as no preference: 1 gives true, 2 gives
    // false, 3 empties dark_.
    if (!ok || choice == 0 || choice > 2)
        dark_.reset();
    else
        dark_ = choice == 1;
}

}  // namespace pq
