/*
 * Lets one copy run and hands later starts over to it. claim() tries for a file lock, then offers
 * its files to any copy that answers on a local socket, and only a lock holder that finds nobody
 * there starts to listen. A later start connects, sends one JSON request and disconnects; the
 * listening side gathers it through accept() and read() and emits reopen or open. The lock lasts
 * while lockFd_ stays open, so the object must live as long as the application.
 */
#include "platform/Instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/DurableFile.h"

namespace pq {

namespace {

constexpr const char* lockName = "Meadow.lock";
constexpr qint64 longestRequest = 64 * 1024;  // a few hundred paths at most
constexpr int waitMs = 2000;
// The running copy may have taken the lock a moment before it listens.
constexpr int handOverMs = 5000;
constexpr int retryMs = 50;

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
    // The kernel records who connected, so the peer cannot misstate its user; a failed query
    // counts as a stranger.
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
    return peer.uid == getuid();
}

}  // namespace

Instance::Instance(std::filesystem::path saveFolder, QObject* parent)
    : QObject(parent), lockFile_(std::move(saveFolder) / lockName) {}

Instance::~Instance() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString Instance::address() {
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolder(runtime)) return QString::fromLocal8Bit(runtime) + "/pebblequill";
    QByteArray folder = QFile::encodeName(QDir::tempPath() + "/pebblequill-" + QString::number(getuid()));
    // The result is not needed: the check below judges whatever now stands there, be it new, left
    // from an earlier start or made by another user.
    mkdir(folder.constData(), 0700);
    if (!privateFolder(folder)) return {};
    return QString::fromLocal8Bit(folder) + "/socket";
}

// Files a and b give {"open":["a","b"]} and no files give {"reopen":true}; filesOf() reads the
// same form back.
QByteArray Instance::request(const QStringList& files) {
    QJsonObject text;
    if (files.isEmpty())
        text["reopen"] = true;
    else
        text["open"] = QJsonArray::fromStringList(files);
    return QJsonDocument(text).toJson(QJsonDocument::Compact);
}

QStringList Instance::filesOf(const QByteArray& request, bool* reopen) {
    *reopen = false;
    const QJsonDocument document = QJsonDocument::fromJson(request);
    if (!document.isObject()) return {};
    const QJsonObject text = document.object();
    if (text.value("reopen") == QJsonValue(true)) {
        *reopen = true;
        return {};
    }
    QStringList files;
    for (const QJsonValue& file : text.value("open").toArray()) {
        // One bad entry drops the whole list, so a request is never half carried out.
        if (!file.isString() || file.toString().isEmpty()) return {};
        files << file.toString();
    }
    return files;
}

// An flock is atomic and ends with the process, so a crashed copy never
// blocks the next start. The lock sits in the save folder; where it cannot be
// opened there (an unwritable folder, a link in its place) it is taken in the
// private runtime folder of the socket instead, so no start runs unlocked.
Instance::Lock Instance::lock() {
    std::string why;
    try {
        durable::makeFolders(lockFile_.parent_path());
        const Lock held = take(lockFile_.string(), &why);
        // A lock held by another copy is a final answer too; only unavailable goes on to the
        // second place.
        if (held != Lock::unavailable) return held;
    } catch (const std::exception& error) {
        why = error.what();
    }
    const QString name = address();
    if (name.isEmpty()) {
        std::fprintf(stderr, "pebblequill: cannot lock %s (%s) and there is no private runtime folder to lock in\n",
                     lockFile_.c_str(), why.c_str());
        return Lock::unavailable;
    }
    const std::string runtimeLock = QFile::encodeName(name).toStdString() + ".lock";
    std::fprintf(stderr, "pebblequill: cannot lock %s (%s); locking %s instead\n", lockFile_.c_str(), why.c_str(),
                 runtimeLock.c_str());
    const Lock held = take(runtimeLock, &why);
    if (held == Lock::unavailable) std::fprintf(stderr, "pebblequill: cannot lock %s: %s\n", runtimeLock.c_str(), why.c_str());
    return held;
}

// On success the descriptor stays open in lockFd_, because closing it would release the lock.
// O_CLOEXEC keeps a program started from here from inheriting it and holding the lock after this
// process ends.
Instance::Lock Instance::take(const std::string& file, std::string* why) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return Lock::mine;
    }
    // close() may change errno, which tells a held lock from a real failure.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (error == EWOULDBLOCK) return Lock::another;
    *why = std::strerror(error);
    return Lock::unavailable;
}

Instance::Claim Instance::claim(const QStringList& files) {
    const Lock held = lock();
    const QString name = address();
    if (held == Lock::another) {
        if (name.isEmpty() || !forward(name, files, handOverMs))
            std::fprintf(stderr, "pebblequill: another copy is already running for this user\n");
        // The held lock means this start must end even when the request did not get through.
        return Claim::handedOver;
    }
    // A copy that locked elsewhere may still answer on the socket.
    if (!name.isEmpty() && forward(name, files, 0)) return Claim::handedOver;
    // Checked after the socket, so that even without a lock the files can still reach a running
    // copy.
    if (held == Lock::unavailable) {
        std::fprintf(stderr, "pebblequill: not starting, since without a lock a second copy could run beside this one\n");
        return Claim::refused;
    }
    if (!name.isEmpty()) listen(name);
    return Claim::run;  // without a safe folder for the socket: run, but take no requests
}

// Each try uses a new socket and the time is checked after it, so a patience of 0 still gives one
// try, while 5000 repeats until a try fails at or past five seconds. Once connected there is no
// second try, since sending again could deliver the files twice.
bool Instance::forward(const QString& name, const QStringList& files, int patienceMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QLocalSocket peer;
        peer.connectToServer(name);
        if (peer.waitForConnected(waitMs)) {
            peer.write(request(files));
            // waitForBytesWritten() also returns false when nothing is left to write, so an empty
            // buffer counts as sent.
            const bool sent = peer.waitForBytesWritten(waitMs) || peer.bytesToWrite() == 0;
            peer.disconnectFromServer();
            return sent;
        }
        if (clock.elapsed() >= patienceMs) return false;
        QThread::msleep(retryMs);
    }
}

void Instance::listen(const QString& name) {
    // Nobody answers there: a socket file, if any, is left from a crash.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Instance::accept);
    if (!server_->listen(name))
        std::fprintf(stderr, "pebblequill: later starts cannot hand over to this one: %s\n",
                     server_->errorString().toLocal8Bit().constData());
}

void Instance::accept() {
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Deletion waits for the event loop, so read(), connected to the same signal below, still
        // has a live socket.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [socket] {
            if (socket->bytesAvailable() > longestRequest) socket->abort();
        });
        // The sender's disconnect marks the end of a request; it carries no length or end mark, so
        // parsing earlier could meet half a JSON text.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { read(socket); });
    }
}

void Instance::read(QLocalSocket* socket) {
    QByteArray text = socket->readAll();
    if (text.size() > longestRequest) return;
    bool again = false;
    // A malformed request leaves again false and files empty, and so emits nothing.
    QStringList files = filesOf(text, &again);
    if (again)
        emit reopen();
    else if (!files.isEmpty())
        emit open(files);
}

}  // namespace pq
