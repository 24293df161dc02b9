/*
 * Runs one file write on a worker thread while the window's event loop goes on. StartFileWrite
 * creates a job owned by the window. Its constructor sets up a hidden note, a delayed show and a
 * repeating progress timer, points the write rules at the job's atomic cancel flag and counters,
 * and only then starts the thread. The worker makes the bytes, writes them, keeps any exception,
 * and queues Finish back to the window's thread. Finish reports the outcome and deletes the job. A
 * job deleted earlier, with its window, cancels and joins first.
 */
#include "shell/file_write_job.h"

#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <limits>
#include <exception>
#include <optional>
#include <thread>

#include "shell/failure_messages.h"

namespace quoravel {
namespace {

// A note that comes and goes within this time is not shown at all.
constexpr int kNoteAfterMilliseconds = 400;
constexpr int kNoteUpdateMilliseconds = 100;
constexpr int kNoteSteps = 1000;

// Raised in each job's constructor and lowered in its destructor, so it counts jobs alive,
// including one whose Finish is still queued.
std::atomic<int> gRunning{0};

class FileWriteJob : public QObject {
 public:
  FileWriteJob(QWidget* window, FileWriteTask task)
      : QObject(window), task_(std::move(task)), note_(new QProgressDialog(window)) {
    ++gRunning;
    note_->setObjectName(QStringLiteral("FileWriteNote"));
    note_->setWindowModality(Qt::NonModal);
    note_->setLabelText(task_.note);
    note_->setCancelButtonText(FailureMessages::tr("Abbrechen"));
    note_->setAutoClose(false);
    note_->setAutoReset(false);
    // Shown by the job itself, and only when the write takes a while.
    note_->setMinimumDuration(std::numeric_limits<int>::max());
    // A 0..0 range draws a busy bar; ShowProgress switches to 0..kNoteSteps once a total is known.
    note_->setRange(0, 0);  // busy until the bytes are made and their size known
    note_->hide();
    // With the job as context, the show is dropped if the job is gone first; the QPointer covers
    // the dialog being deleted with the window.
    QTimer::singleShot(kNoteAfterMilliseconds, this, [this] {
      if (note_) note_->show();
    });
    QObject::connect(note_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    auto* update = new QTimer(this);
    QObject::connect(update, &QTimer::timeout, this, [this] { ShowProgress(); });
    update->start(kNoteUpdateMilliseconds);
    // Set before the thread starts, because the worker reads task_.rules from then on.
    task_.rules.cancelled = &cancelled_;
    // Called on the worker thread, so it touches only the atomics that ShowProgress reads on the
    // GUI thread.
    task_.rules.progress = [this](std::size_t written, std::size_t total) {
      total_ = total;
      written_ = written;
    };
    worker_ = std::thread([this] { Work(); });
  }

  ~FileWriteJob() override {
    // Reached early when the window is destroyed with the write under way: the writer sees the
    // cancel and the join blocks until it returns.
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
    // The dialog's parent is the window, not the job, so the job deletes it; if the window already
    // has, the QPointer is null and this deletes nothing.
    delete note_.data();
    --gRunning;
  }

 private:
  void Work() {
    try {
      const QByteArray bytes = task_.make();
      // Set before writing, so the bar turns determinate even before the first progress call.
      total_ = static_cast<std::size_t>(bytes.size());
      WriteFile(QFile::encodeName(task_.path).toStdString(),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), task_.rules);
    } catch (...) {
      // Kept here and rethrown by Worded on the GUI thread, where the message is worded and shown.
      failure_ = std::current_exception();
    }
    QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
  }

  void ShowProgress() {
    const std::size_t total = total_;
    if (total == 0 || !note_) return;
    if (note_->maximum() == 0) note_->setRange(0, kNoteSteps);
    // E.g. 250 of 1000 bytes written: 250 / 1000 * 1000 = step 250.
    note_->setValue(static_cast<int>(static_cast<double>(written_) / double(total) * kNoteSteps));
  }

  void Finish() {
    // The worker queued this call as its last step, so the join returns at once.
    worker_.join();
    if (note_) note_->hide();
    if (failure_) {
      if (const std::optional<QString> message = Worded(failure_)) task_.report(*message);
    }
    deleteLater();
  }

  // The failure in the window's words; nothing for a cancel.
  std::optional<QString> Worded(std::exception_ptr failure) const {
    try {
      std::rethrow_exception(failure);
    } catch (const FileWriteError& e) {
      if (e.problem() == FileWriteProblem::Cancelled) return std::nullopt;
      return task_.wordFailure(e);
    } catch (const std::exception& e) {
      return FailureMessages::Of(e);
    }
    return std::nullopt;
  }

  FileWriteTask task_;
  QPointer<QProgressDialog> note_;
  std::atomic<bool> cancelled_{false};
  std::atomic<std::size_t> total_{0};
  std::atomic<std::size_t> written_{0};
  std::exception_ptr failure_;
  std::thread worker_;
};

}  // namespace

void StartFileWrite(QWidget* window, FileWriteTask task) { new FileWriteJob(window, std::move(task)); }

int FileWritesRunning() { return gRunning; }

}  // namespace quoravel
