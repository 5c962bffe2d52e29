#include "platform/Instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pq {

namespace {

constexpr qint64 longestRequest = 64 * 1024;  // a few hundred paths at most
constexpr int waitMs = 2000;

// A folder only we can enter: owned by us, not a link, mode 0700.
bool privateFolder(const QByteArray& path) {
    struct stat info {};
    if (lstat(path.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

bool sameUser(QLocalSocket* socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    int fd = static_cast<int>(socket->socketDescriptor());
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
    return peer.uid == getuid();
}

}  // namespace

Instance::Instance(QObject* parent) : QObject(parent) {}

QString Instance::address() {
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolder(runtime)) return QString::fromLocal8Bit(runtime) + "/pebblequill";
    QByteArray folder = QFile::encodeName(QDir::tempPath() + "/pebblequill-" + QString::number(getuid()));
    mkdir(folder.constData(), 0700);
    if (!privateFolder(folder)) return {};
    return QString::fromLocal8Bit(folder) + "/socket";
}

QByteArray Instance::request(const QStringList& files) {
    if (files.isEmpty()) return "reopen\n";
    QByteArray text = "open\n";
    for (const QString& file : files) text += file.toUtf8() + '\n';
    return text;
}

QStringList Instance::filesOf(const QByteArray& request, bool* reopen) {
    QList<QByteArray> lines = request.split('\n');
    *reopen = !lines.isEmpty() && lines.first() == "reopen";
    QStringList files;
    if (lines.isEmpty() || lines.first() != "open") return files;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) files << QString::fromUtf8(lines[i]);
    return files;
}

bool Instance::claim(const QStringList& files) {
    QString name = address();
    if (name.isEmpty()) return true;  // nowhere safe to meet: run alone
    QLocalSocket peer;
    peer.connectToServer(name);
    if (peer.waitForConnected(waitMs)) {
        peer.write(request(files));
        peer.waitForBytesWritten(waitMs);
        peer.disconnectFromServer();
        return false;
    }
    // Nobody answers: the socket file, if any, is left from a crash.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Instance::accept);
    server_->listen(name);
    return true;
}

void Instance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > longestRequest) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { read(socket); });
    }
}

void Instance::read(QLocalSocket* socket) {
    QByteArray text = socket->readAll();
    if (text.size() > longestRequest) return;
    bool again = false;
    QStringList files = filesOf(text, &again);
    if (again)
        emit reopen();
    else if (!files.isEmpty())
        emit open(files);
}

}  // namespace pq
