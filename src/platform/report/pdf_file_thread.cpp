/*
 * Paints pages into a PDF on a worker thread while another thread supplies them. add() queues a
 * page, nextPage() hands it to run(), and run() takes it off the queue once painted. The queue and
 * the flags are shared under mutex_, and changed_ is notified when they change. The owner adds its
 * pages, calls close(), and can read failed() once isDone() is true; cancel() or destruction joins
 * the thread.
 */
#include "pdf_file_thread.h"

#include "platform/db/error.h"
#include "renderer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <utility>

namespace report {

namespace {
// The pages go to a new file beside the one named, which takes the name at
// the end: a folder where the nurse may overwrite a file but not make one
// refuses the export even where the file itself could be written.
QString openFailure(const QString& path, const QString& failure) {
    const QFileInfo file(path);
    if (file.exists() && file.isWritable() && !QFileInfo(file.absolutePath()).isWritable())
        return failure + QStringLiteral(
                             ": an export is first written to a new file in the same folder, and this "
                             "folder lets its files be overwritten but no new file be made. Please "
                             "export to another folder.");
    return failure;
}
}  // namespace

PdfFileThread::PdfFileThread(const QString& path, const QString& title, const QPageLayout& layout,
                             const QString& failure)
    : file_(std::make_unique<QSaveFile>(path)) {
    // Opened before the thread starts, so a failure throws with no thread left to join. From the
    // next line on, the file is used by run() alone.
    if (!file_->open(QIODevice::WriteOnly)) throw db::Error(openFailure(path, failure));
    thread_ = std::thread([this, title, layout] { run(title, layout); });
}

PdfFileThread::~PdfFileThread() {
    // The join inside matters here: destroying a std::thread that is still joinable ends the
    // program.
    cancel();
}

void PdfFileThread::add(std::vector<Item> page) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        pages_.push_back(std::move(page));
    }
    changed_.notify_all();
}

int PdfFileThread::waiting() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return int(pages_.size());
}

void PdfFileThread::waitForProgress(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    const size_t before = pages_.size();
    // Compared with the count on entry: with 3 pages waiting it returns once 2 are left, and the
    // notice sent by add() does not end the wait. With none waiting, only done_ or the timeout
    // does.
    changed_.wait_for(lock, wait, [&] { return done_ || pages_.size() < before; });
}

// With ahead = 3, three waiting pages give true and two give false, so another page can be added.
// After close() the answer is true until the file is finished. Check and request share one lock,
// so no page can finish unnoticed between them.
bool PdfFileThread::wakeOnProgress(int ahead) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A thread that ended early (its painter failed) paints nothing more:
    // the window thread must see that now, not wait for a wake that never comes.
    const bool blocked = !done_ && (closing_ || int(pages_.size()) >= ahead);
    if (blocked) wake_ = true;
    return blocked;
}

void PdfFileThread::wakeWindowThread() {
    // Each request is spent by one wake, so pages painted without a new request post no events.
    // The queued call does nothing itself; it only makes the event loop turn.
    if (!std::exchange(wake_, false)) return;
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] {}, Qt::QueuedConnection);
}

void PdfFileThread::close() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
}

bool PdfFileThread::isDone() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

bool PdfFileThread::failed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

void PdfFileThread::cancel() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // After close() the flag stays unset, so pages still queued are painted and the file is
        // committed before the join returns. The lock must be released before joining, because the
        // thread needs it to finish.
        if (!closing_) cancelled_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool PdfFileThread::nextPage(std::vector<Item>& page) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return cancelled_ || closing_ || !pages_.empty(); });
    // Closing alone does not stop the pages: false comes only once the queue is empty, or at once
    // on a cancel.
    if (cancelled_ || pages_.empty()) return false;
    // The items are moved out so that painting needs no lock; the emptied entry stays at the front
    // until run() pops it.
    page = std::move(pages_.front());
    return true;
}

void PdfFileThread::run(const QString& title, const QPageLayout& layout) {
    bool written = false;
    {
        QPdfWriter writer(file_.get());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("wardstation"));
        writer.setResolution(1200);
        writer.setPageLayout(layout);
        QPainter painter;
        if (painter.begin(&writer)) {
            std::vector<Item> page;
            for (bool first = true; nextPage(page); first = false) {
                // The writer starts with a page open, so three pages need two newPage() calls.
                if (!first) writer.newPage();
                // Without save and restore the scale would build up: 1200/1440 is about 0.83 on
                // the first page and would be about 0.69 on the second.
                painter.save();
                beginTwips(painter, writer.logicalDpiX(), writer.logicalDpiY());
                paintPage(painter, page);
                painter.restore();
                {
                    // Taken off the queue once painted: waiting() counts it until then.
                    const std::lock_guard<std::mutex> lock(mutex_);
                    pages_.pop_front();
                    wakeWindowThread();
                }
                changed_.notify_all();
            }
            painter.end();
            const std::lock_guard<std::mutex> lock(mutex_);
            // nextPage() returns false for a cancel as well as for the end, and this tells them
            // apart. The writer then goes out of scope before the file is committed.
            written = !cancelled_;
        }
    }
    if (written)
        written = file_->commit();
    else
        file_->cancelWriting();
    finish(!written);
}

void PdfFileThread::finish(bool failed) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        // A cancelled file counts as done but not as failed. Both flags change under one lock,
        // after the commit, so failed() is final once isDone() is true.
        failed_ = failed && !cancelled_;
        wakeWindowThread();
    }
    changed_.notify_all();
}

}  // namespace report
