// How long the nurse waits after a click or a key: from the moment the input
// reaches the program to the end of the first repaint of a window after its
// handler has returned (what the nurse then sees), or of the modal dialog it
// opened; each input inside a modal dialog on its own line; and any other event that
// held the window thread's loop up for more than 10 ms ("stall" lines).
// Written only when WARDSTATION_LATENCY_LOG names a file; the probes in
// bench/ read it.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

class QEvent;
class QObject;

namespace ui {

class InputLatencyLog {
public:
    // The log the environment asks for, or none (nullptr).
    static InputLatencyLog* fromEnvironment();
    // A log appended to the given file.
    explicit InputLatencyLog(const QString& path);
    bool isOpen() const { return file_.isOpen(); }

    // Called around each event the application delivers.
    void beforeDelivery(QObject* receiver, const QEvent* event);
    void afterDelivery(QObject* receiver, const QEvent* event);

private:
    void write(qint64 handledNs, qint64 paintedNs);
    void noteStall(QObject* receiver, const QEvent* event);

    QFile file_;
    QElapsedTimer clock_;
    int depth_ = 0;
    qint64 deliveryStartNs_ = 0;
    qint64 repaintStartNs_ = 0;
    // The input being followed: where it went, at what nesting it was
    // delivered, and when its handler returned (-1 while it runs).
    QString what_;
    int inputDepth_ = -1;
    qint64 startNs_ = 0;
    qint64 handledNs_ = -1;
};

}  // namespace ui
