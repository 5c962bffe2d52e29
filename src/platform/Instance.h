#pragma once
// One meadow per user: a local socket in the user's runtime folder. A second
// start hands its request (reopen, or the files it was asked to open) to the
// running one and leaves. Only peers of the same user are listened to.
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace pq {

class Instance : public QObject {
    Q_OBJECT
public:
    explicit Instance(QObject* parent = nullptr);

    // The socket's path: $XDG_RUNTIME_DIR/pebblequill, or a private folder
    // of ours in the temporary directory when there is no usable runtime folder.
    static QString address();

    // Becomes the one instance and answers true, or forwards files (absolute
    // paths; "reopen" when empty) to the running one and answers false.
    bool claim(const QStringList& files);

    // A request line list as sent: "reopen", or "open" followed by paths.
    static QByteArray request(const QStringList& files);
    static QStringList filesOf(const QByteArray& request, bool* reopen);

signals:
    void reopen();
    void open(const QStringList& files);

private:
    void accept();
    void read(QLocalSocket* socket);

    QLocalServer* server_ = nullptr;
};

}  // namespace pq
