// Told to end by the system (SIGTERM, as at log-out) the program ends in
// order whatever is open: every box, dialog and nested loop is left, the
// settings are written and the device is told goodbye. The signal takes the
// program's own way in: the handler, the descriptor and the notifier.
#include "LinkScenario.h"
#include "NamedRows.h"
#include "TestFiles.h"
#include "control/Application.h"
#include "platform/TerminationRequest.h"
#include "shell/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>

namespace {
enum class State {
    PrintQuestion,   // asked inside the post-and-wait that ends a read
    ExitQuestion,    // "Are you sure to exit?"
    DropsBox,        // a dropped folder's notice, after a real drop
    SaveDialog,      // the save dialog
    PrinterDialog,   // the printer dialog
    CommDialog,      // the "COMM" dialog
    WaitBoxDuringRead,
    DrawingInProgress,
    PostAndWait,     // waiting for a link message's handler
};

struct EndRow {
    std::string name;
    State state;
    bool duringRead; // the state comes with the device's read; else after it
    TQ5_ROW_PRINTS_ITS_NAME(EndRow)
};

// Stands for the moment a link message is handled while its sender waits
// for it: the signal arrives right then.
class SignalInsidePostAndWait : public QObject {
public:
    explicit SignalInsidePostAndWait(const LinkFields& fields) : fields_(fields) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!raised && event->type() == static_cast<QEvent::Type>(LinkMessage::MsgStartRead) &&
            fields_.WaitingForHandler) {
            raised = true;
            ::raise(SIGTERM);
        }
        return false;
    }
    bool raised = false;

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

TEST_P(OrderlyEnd, SigtermEndsTheProgramInOrder)
{
    const EndRow& row = GetParam();
    LinkScenario s({}, false);
    TFrmMain& main = *s.main;
    if (!row.duringRead) {
        // A recording read and its question answered No: the link is at rest.
        s.Plug();
        ASSERT_TRUE(s.RunUntil([&] { return s.boxes.CountOf("Printing waveform?") > 0 && !s.Fields().AutoReadStarted; }));
    }
    main.show();
    // The real boxes, each with its own event loop.
    MessageBoxes::SetResponder(nullptr);
    const std::unique_ptr<QSocketNotifier> termination = EndOnTerminationRequest(main);
    ASSERT_TRUE(termination);

    SignalInsidePostAndWait postAndWait(s.Fields());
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
            ::raise(SIGTERM);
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
                    EndRow{"PostAndWait", State::PostAndWait, true}),
    RowName());
} // namespace
