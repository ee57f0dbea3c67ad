#include "PrintSystemWait.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <memory>

namespace {
// The busy pointer lasts exactly as long as the wait, however it ends.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
} // namespace

PrintSystemState AskPrintSystem(std::chrono::milliseconds bound)
{
    std::atomic<bool> stop = false;
    PrintSystem::Reply reply;
    std::unique_ptr<QThread> worker(QThread::create([&] { reply = PrintSystem::Ask(bound, stop); }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    const BusyPointer busy;
    worker->start();
    // Left when the answer comes, or when the application is told to quit
    // (which leaves every loop, this one too).
    loop.exec();
    PrintSystemState state;
    if (!worker->isFinished()) {
        state.abandoned = true;
        stop = true;
    }
    // The ask sees the stop flag within a tenth of a second.
    worker->wait();
    state.answer = state.abandoned ? PrintSystem::Answer::Silent : reply.answer;
    state.server = QString::fromStdString(reply.server);
    return state;
}
