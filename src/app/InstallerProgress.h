#pragma once
// The gift image built on a worker thread while a modal progress dialog with
// "取消" is up. Only the worker's outcome crosses back, posted to the main
// thread; a build the player cancelled runs on and its late outcome is
// dropped. Owned by the shell; destroying it waits for builds still running.
#include <QObject>
#include <QPixmap>
#include <QThreadPool>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QMessageBox;

namespace pq {

class InstallerProgress : public QObject {
    Q_OBJECT
public:
    using Bytes = std::vector<uint8_t>;
    using Build = std::function<Bytes()>;

    InstallerProgress();
    ~InstallerProgress() override;

    // Runs the build off the main thread behind the progress dialog; gives its
    // bytes, throws its error, or throws GiftCancelled when the player
    // cancelled. Main thread only; returns once the dialog has closed.
    Bytes run(const QPixmap& badge, Build build);

    // The dialog of the build in progress, if any (tests press its button).
    QMessageBox* dialog() const { return running_ ? running_->box : nullptr; }
    // Blocks until every build has ended (quitting).
    void finish() { pool_.waitForDone(); }

private:
    struct Outcome {
        Bytes bytes;
        std::exception_ptr error;
    };
    struct Running {
        uint64_t token;
        QMessageBox* box;
        std::optional<Outcome>* slot;
    };
    void deliver(uint64_t token, Outcome outcome);

    QThreadPool pool_;
    uint64_t tokens_ = 0;
    std::optional<Running> running_;
};

}  // namespace pq
