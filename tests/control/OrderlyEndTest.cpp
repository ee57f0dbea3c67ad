// Told to end by the system (SIGTERM, as at log-out, or the session's own
// end) the program ends in order whatever is open: every box, dialog and
// nested loop is left, the settings are written and the device is told
// goodbye. The signal takes the program's own way in: the handler, the
// descriptor and the notifier; the session's end comes as the toolkit hands
// it on, a quit sent to the application.
#include "HungPrintServer.h"
#include "LinkScenario.h"
#include "NamedRows.h"
#include "TestFiles.h"
#include "control/Application.h"
#include "control/SessionLink.h"
#include "platform/TerminationRequest.h"
#include "shell/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {
enum class State {
    PrintQuestion, // asked inside the post-and-wait that ends a read
    ExitQuestion,  // "Are you sure to exit?"
    DropsBox,      // a dropped folder's notice, after a real drop
    SaveDialog,    // the save dialog
    PrinterDialog, // the printer dialog
    CommDialog,    // the "COMM" dialog
    WaitBoxDuringRead,
    DrawingInProgress,
    PostAndWait,       // waiting for a link message's handler
    SilentPrintSystem, // asking a print server that never answers
    AtRest,            // nothing open
};

// How the end comes.
enum class End {
    Signal,  // SIGTERM
    Session, // the session manager's "die", as the toolkit hands it on
};

struct EndRow {
    std::string name;
    State state;
    bool duringRead; // the state comes with the device's read; else after it
    End end = End::Signal;
    TQ5_ROW_PRINTS_ITS_NAME(EndRow)
};

void EndAs(End end)
{
    if (end == End::Signal) {
        ::raise(SIGTERM);
        return;
    }
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

// Stands for the moment a link message is handled while its sender waits
// for it: the signal arrives right then.
class SignalInsidePostAndWait : public QObject {
public:
    SignalInsidePostAndWait(const LinkFields& fields, End endAs) : end(endAs), fields_(fields) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!raised && event->type() == static_cast<QEvent::Type>(LinkMessage::MsgStartRead) &&
            fields_.WaitingForHandler) {
            raised = true;
            EndAs(end);
        }
        return false;
    }
    bool raised = false;
    End end;

private:
    const LinkFields& fields_;
};

void DropFolder(TFrmMain& main, const QString& folder)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &enter);
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &drop);
}

template <class Widget> bool ModalIs()
{
    return qobject_cast<Widget*>(QApplication::activeModalWidget()) != nullptr;
}

class OrderlyEnd : public testing::TestWithParam<EndRow> {};

TEST_P(OrderlyEnd, EndsTheProgramInOrder)
{
    const EndRow& row = GetParam();
    LinkScenario s({}, false);
    TFrmMain& main = *s.main;
    if (!row.duringRead) {
        // A recording read and its question answered No: the link is at rest.
        s.Plug();
        ASSERT_TRUE(s.RunUntil(
            [&] { return s.boxes.CountOf("Printing waveform?") > 0 && !s.Fields().AutoReadStarted; }));
    }
    main.show();
    // The real boxes, each with its own event loop.
    MessageBoxes::SetResponder(nullptr);
    const std::unique_ptr<QSocketNotifier> termination = EndOnTerminationRequest(main);
    ASSERT_TRUE(termination);
    new SessionLink(*static_cast<QGuiApplication*>(QCoreApplication::instance()), main);
    std::optional<HungPrintServer> printServer;

    SignalInsidePostAndWait postAndWait(s.Fields(), row.end);
    const auto reached = [&] {
        switch (row.state) {
        case State::PrintQuestion:
        case State::ExitQuestion:
        case State::DropsBox:
            return ModalIs<QMessageBox>();
        case State::SaveDialog:
            return ModalIs<QFileDialog>();
        case State::PrinterDialog:
            return ModalIs<QPrintDialog>();
        case State::CommDialog:
            return s.input.isVisible();
        case State::WaitBoxDuringRead:
            return s.wait.isVisible() && s.Fields().TransferActive;
        case State::DrawingInProgress:
            return s.Link().Drawing();
        case State::PostAndWait:
            return false; // the filter raises the signal itself
        case State::SilentPrintSystem:
            return QGuiApplication::overrideCursor() != nullptr;
        case State::AtRest:
            return true;
        }
        return false;
    };
    const QString dropped = TestEnvironment::NewFolder("dropped");
    const auto enter = [&] {
        if (row.duringRead)
            s.Plug();
        switch (row.state) {
        case State::ExitQuestion:
            main.ConfirmExit();
            break;
        case State::DropsBox:
            DropFolder(main, dropped);
            break;
        case State::SaveDialog:
            main.SaveWaveformImage();
            break;
        case State::PrinterDialog:
            main.PrintWaveformImage();
            break;
        case State::CommDialog:
            main.ButtonUSBSelectClick();
            break;
        case State::PostAndWait:
            s.Link().installEventFilter(&postAndWait);
            break;
        case State::SilentPrintSystem:
            printServer.emplace();
            main.PrintWaveformImage();
            break;
        default:
            break;
        }
    };

    // Virtual time goes on in every loop, the boxes' and dialogs' too.
    QTimer time;
    time.callOnTimeout([&] { s.clock.Advance(VirtualClock::StepMs); });
    time.start(1);
    bool signalled = false;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (!signalled && reached()) {
            signalled = true;
            EndAs(row.end);
        }
    });
    watch.start(5);
    bool timedOut = false;
    QTimer::singleShot(60000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QTimer::singleShot(0, enter);
    QApplication::exec();
    time.stop();
    watch.stop();
    s.Link().removeEventFilter(&postAndWait);

    EXPECT_FALSE(timedOut) << "the program did not end";
    EXPECT_TRUE(signalled || postAndWait.raised) << "the state was never reached";
    EXPECT_TRUE(main.ExitConfirmed());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    TerminationRequest::Unwatch();
    const QString settings = QDir::current().filePath("TQ5Print.ini");
    s.Shutdown();
    const QString written = QString::fromUtf8(TestFiles::Read(settings));
    EXPECT_TRUE(written.contains("\nLanguage=0\n") && written.contains("[FrmMain]")) << written.toStdString();
    ASSERT_FALSE(s.Commands().empty());
    EXPECT_EQ(s.Commands().back(), "V 0x00") << "the device is told goodbye";
}

INSTANTIATE_TEST_SUITE_P(
    States, OrderlyEnd,
    testing::Values(EndRow{"PrintQuestion", State::PrintQuestion, true},
                    EndRow{"ExitQuestion", State::ExitQuestion, false},
                    EndRow{"DropsBox", State::DropsBox, false},
                    EndRow{"SaveDialog", State::SaveDialog, false},
                    EndRow{"PrinterDialog", State::PrinterDialog, false},
                    EndRow{"CommDialog", State::CommDialog, false},
                    EndRow{"WaitBoxDuringRead", State::WaitBoxDuringRead, true},
                    EndRow{"DrawingInProgress", State::DrawingInProgress, true},
                    EndRow{"PostAndWait", State::PostAndWait, true},
                    EndRow{"SilentPrintSystem", State::SilentPrintSystem, false},
                    EndRow{"SessionEndAtRest", State::AtRest, false, End::Session},
                    EndRow{"SessionEndInExitQuestion", State::ExitQuestion, false, End::Session},
                    EndRow{"SessionEndInPrintQuestion", State::PrintQuestion, true, End::Session},
                    EndRow{"SessionEndInPostAndWait", State::PostAndWait, true, End::Session}),
    RowName());
} // namespace
