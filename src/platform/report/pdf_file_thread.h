// A PDF file written on a thread of its own: the window thread hands it each
// page's items and goes back to the nurse, while the pages are painted, the
// document's tail written and the file put to disk under its name. Painting
// on a PDF device off the window thread is what Qt allows for printers and
// images; the thread paints only the items handed to it, so it shares no
// layout state with the window.
#pragma once

#include "document.h"

#include <QPageLayout>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QSaveFile;

namespace report {

class PdfFileThread {
public:
    // The file is opened at once: it throws db::Error with `failure` when it
    // cannot be. The rest of the file's failures are told by failed().
    PdfFileThread(const QString& path, const QString& title, const QPageLayout& layout,
                  const QString& failure);
    // Drops a file not yet put under its name.
    ~PdfFileThread();
    PdfFileThread(const PdfFileThread&) = delete;
    PdfFileThread& operator=(const PdfFileThread&) = delete;

    // The next page's items, in order.
    void add(std::vector<Item> page);
    // Pages handed over and not painted yet.
    int waiting() const;
    // Waits up to `wait` for a page painted or the file finished.
    void waitForProgress(std::chrono::milliseconds wait);
    // True when the window thread has nothing to do until the file's thread
    // paints a page (`ahead` are waiting) or finishes the file: the file's
    // thread then posts an event to the window thread's loop as it does.
    bool wakeOnProgress(int ahead);
    // No more pages: the tail follows, then the file takes its name.
    void close();
    // The file finished under its name, or failed (told by failed()).
    bool isDone() const;
    bool failed() const;
    // Ends the painting where it is and drops the file, unless it is being
    // put under its name already: then waits for that.
    void cancel();

private:
    void run(const QString& title, const QPageLayout& layout);
    bool nextPage(std::vector<Item>& page);
    void finish(bool failed);
    void wakeWindowThread();  // with the mutex held

    std::unique_ptr<QSaveFile> file_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<Item>> pages_;
    bool closing_ = false;
    bool cancelled_ = false;
    bool done_ = false;
    bool failed_ = false;
    bool wake_ = false;
    std::thread thread_;
};

}  // namespace report
