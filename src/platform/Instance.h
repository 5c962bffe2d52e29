#pragma once
// One meadow per user. The copy that holds the lock file in the user's own
// save folder (or, where that cannot be opened, beside the socket) runs; it
// holds it for the whole run and listens on a local socket in a private
// runtime folder; no start runs without the lock. A later start hands its
// request (reopen, or the files it was asked to open) to that copy and
// leaves. Only peers of the same user are listened to. Called by main before
// anything reads the save file.
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace pq {

class Instance : public QObject {
    Q_OBJECT
public:
    // The lock file lives in saveFolder, which is created (private) when missing.
    explicit Instance(std::filesystem::path saveFolder, QObject* parent = nullptr);
    ~Instance() override;

    // The socket's path: $XDG_RUNTIME_DIR/pebblequill, or a private folder
    // of ours in the temporary directory when there is no usable runtime folder;
    // empty when neither is ours alone.
    static QString address();

    // How a start ended its claim: it runs, it handed its request to the
    // running copy, or it must not run (no lock anywhere; it says why).
    enum class Claim { run, handedOver, refused };

    // Becomes the one instance, or forwards files (absolute paths; a reopen
    // when empty) to the running one.
    Claim claim(const QStringList& files);

    // A request as sent: a JSON object, {"reopen":true} or {"open":[paths]},
    // so that any character of a path survives.
    static QByteArray request(const QStringList& files);
    static QStringList filesOf(const QByteArray& request, bool* reopen);

signals:
    void reopen();
    void open(const QStringList& files);

private:
    enum class Lock { mine, another, unavailable };
    Lock lock();
    Lock take(const std::string& file, std::string* why);
    bool forward(const QString& name, const QStringList& files, int patienceMs);
    void listen(const QString& name);
    void accept();
    void read(QLocalSocket* socket);

    std::filesystem::path lockFile_;
    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
};

}  // namespace pq
