#pragma once
// The desktop's light or dark choice: the portal's colour-scheme setting,
// read once and then followed over D-Bus, else the palette's window colour.
// Owned by the shell and read by the panels that paint in light or dark ink;
// a missing bus or portal leaves the palette to decide.
#include <QObject>
#include <QPalette>
#include <QDBusVariant>
#include <QVariant>

#include <optional>

namespace pq {

class Appearance : public QObject {
    Q_OBJECT
public:
    // Asks the desktop portal on the session bus and follows its changes.
    explicit Appearance(QObject* parent = nullptr);
    // A fixed choice for offscreen drawing and tests: dark, light, or the palette's.
    Appearance(std::optional<bool> dark, QObject* parent);

    // The portal's choice when it states one, else whether the palette's window
    // colour has a lightness below one half.
    bool dark(const QPalette& palette) const;

signals:
    void changed();

private slots:
    void settingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void adopt(const QVariant& scheme);

    std::optional<bool> dark_;
};

}  // namespace pq
