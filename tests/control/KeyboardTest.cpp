// The main window without a mouse: mnemonics, the standard keys, Return on a
// button and the language list, driven with key presses through the
// application as a keyboard's arrive.
#include "MessageBoxRecorder.h"
#include "ModalDialogs.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestRecording.h"
#include "archiveui/ArchiveSetupDialog.h"
#include "archiveui/SendDialog.h"
#include "control/FrmMain.h"
#include "image/PrinterSetupPort.h"
#include "image/SaveDialogPort.h"
#include "link/FrmInput.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"
#include "shell/VisualStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A save dialog port that only counts: each Execute adds one to the caller's counter and returns
// false, and the file name it hands back is always empty.
class CountedSaveDialog : public SaveDialogPort {
public:
    // Holds a reference, so the counter must outlive the dialog; in the fixture the counter is a
    // member declared before main, which owns the dialog.
    explicit CountedSaveDialog(int& executions) : executions_(executions) {}
    void SetFilterIndex(int) override {}
    int FilterIndex() const override { return 1; }
    void SetFolder(const QString&) override {}
    QString Folder() const override { return {}; }
    bool Execute() override { return ++executions_, false; }
    QString FileName() const override { return {}; }

private:
    int& executions_;
};

// The printer setup counterpart: Execute counts and returns false, and Printer hands out its own
// QPrinter by reference.
class CountedPrinterSetup : public PrinterSetupPort {
public:
    explicit CountedPrinterSetup(int& executions) : executions_(executions) {}
    bool Execute() override { return ++executions_, false; }
    QPrinter& Printer() override { return printer_; }

private:
    int& executions_;
    QPrinter printer_;
};

// SetUp starts the environment with the settings text, and Start then builds and shows the main
// window with the counting ports. A test needing other settings assigns them and calls
// TestEnvironment::StartIn again before Start, since SetUp has already started with the empty
// text.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tray is reported available for the whole test; TearDown removes the override only
        // after the window is gone.
        TrayIcon::SetAvailabilityOverride([] { return true; });
        TestEnvironment::StartIn(settings);
    }
    void Start()
    {
        // Built here rather than in SetUp so a test can change the settings first.
        main = std::make_unique<TFrmMain>(TFrmMainOptions{{"tq5print"}, false});
        main->SetSaveDialog(std::make_unique<CountedSaveDialog>(saves));
        main->SetPrinterSetup(std::make_unique<CountedPrinterSetup>(prints));
        main->show();
        main->activateWindow();
        // Lets the show and activation events arrive; the key presses go through the application,
        // so the window must be active before any test sends them.
        QApplication::processEvents();
        ASSERT_TRUE(main->isActiveWindow());
    }
    void TearDown() override
    {
        // The window is destroyed first, while the tray override still holds.
        main.reset();
        TrayIcon::SetAvailabilityOverride(nullptr);
    }
    // Looks a child up by object name; null when none has that name.
    template <typename T> T* Control(const char* name) { return main->findChild<T*>(name); }
    static QString RecordingFile()
    {
        // A fresh folder on each call, holding the DopplerPixel recording as UTF-8 lines joined by
        // newlines.
        const QString file = TestEnvironment::NewFolder("recording") + "/scan.txt";
        TestFiles::Write(file, TestRecording::Recording(TestRecording::DopplerPixel).join('\n').toUtf8());
        return file;
    }
    // Counts recorded boxes whose text is exactly the restart-for-language line; other boxes are
    // ignored.
    int Notices() const
    {
        int n = 0;
        for (const auto& box : boxes.boxes)
            n += box.text == MessageTable::Line(MessageLine::RestartForLanguage) ? 1 : 0;
        return n;
    }

    QByteArray settings;
    int saves = 0;
    int prints = 0;
    MessageBoxRecorder boxes;
    // Constructed before main and, by member order, destroyed after it.
    TFrmResource resource;
    std::unique_ptr<TFrmMain> main;
};

// Each shortcut is checked by its result: one save dialog run, one printer setup run, and for
// Ctrl+Q a single box with the exit question and no exit confirmed.
TEST_F(KeyboardTest, StandardKeysSavePrintAndAskToQuit)
{
    Start();
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    QTest::keyClick(main.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prints, 1);
    QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier); // answered No
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, MessageTable::Line(MessageLine::AskExit));
    EXPECT_FALSE(main->ExitConfirmed());
}

// The settings button toggles the panel that holds the language list: Alt+G shows it, Return on
// the focused button hides it, and the keypad's Enter shows it again.
TEST_F(KeyboardTest, AltWithTheUnderlinedLetterAndReturnPressButtons)
{
    Start();
    QWidget* languages = Control<QWidget>("ComboBoxLanguage");
    ASSERT_FALSE(languages->isVisible());
    QTest::keyClick(main.get(), Qt::Key_G, Qt::AltModifier); // Settin&gs
    // A button pressed by its letter shows itself pressed for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return languages->isVisible(); }, 2000));

    // The focus is put on the button so Return and Enter reach it rather than the window.
    auto* settingsButton = Control<QPushButton>("ButtonSetting");
    settingsButton->setFocus();
    QTest::keyClick(settingsButton, Qt::Key_Return);
    EXPECT_FALSE(languages->isVisible());
    QTest::keyClick(settingsButton, Qt::Key_Enter);
    EXPECT_TRUE(languages->isVisible());

    // Alt+L (&Language) takes the keyboard to the list.
    QTest::keyClick(main.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(languages->hasFocus());
}

// One row: the starting settings text, the keys pressed on the list, whether Tab then leaves it,
// how many restart notices follow and the language setting left behind.
struct ListCase {
    std::string name;
    QByteArray settings;
    std::vector<Qt::Key> keys; // on the focused, closed list
    bool leaveTheList;
    int notices;
    int language; // the setting afterwards
    TQ5_ROW_PRINTS_ITS_NAME(ListCase)
};

class LanguageListKeys : public KeyboardTest, public ::testing::WithParamInterface<ListCase> {};

// Walking the closed list only browses; Enter or leaving it commits; the
// language of this run asks for no restart.
TEST_P(LanguageListKeys, ChoiceCountsOnlyWhenCommitted)
{
    // The row's settings replace the ones SetUp started with, so the environment is started again
    // before the window is built.
    settings = GetParam().settings;
    TestEnvironment::StartIn(settings);
    Start();
    // Shows the settings panel so the list can take the focus.
    main->ButtonSettingClick();
    auto* languages = Control<QComboBox>("ComboBoxLanguage");
    languages->setFocus();
    ASSERT_TRUE(languages->hasFocus());
    for (const Qt::Key key : GetParam().keys)
        QTest::keyClick(languages, key);
    if (GetParam().leaveTheList)
        QTest::keyClick(languages, Qt::Key_Tab);
    EXPECT_EQ(Notices(), GetParam().notices);
    EXPECT_EQ(main->Settings().Language, GetParam().language);
}

// Two Downs from index 0 reach 2 and Tab commits it, one notice. Down then Up come back to 0, the
// language in force, so no notice. The last row starts at 1: Up and Return commit 0 with a notice,
// then Down and Return commit 1, the language of this run, so no second notice and the setting
// ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageListKeys,
    ::testing::Values(ListCase{"WalkedAndLeft", "", {Qt::Key_Down, Qt::Key_Down}, true, 1, 2},
                      ListCase{"WalkedAndEnter", "", {Qt::Key_Down, Qt::Key_Return}, false, 1, 1},
                      ListCase{"WalkedBackAndLeft", "", {Qt::Key_Down, Qt::Key_Up}, true, 0, 0},
                      ListCase{"WalkedWithoutCommitting", "", {Qt::Key_Down, Qt::Key_Down}, false, 0, 0},
                      ListCase{"BackToTheLanguageInForce",
                               "[Settings]\nLanguage=1\n",
                               {Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return},
                               false,
                               1,
                               1}),
    RowName());

// With an archive set up, Send has its letter and opens the send dialog,
// whose keyboard starts at the worklist; Archive... has its letter among the
// settings. Escape closes either without a word to the archive.
TEST_F(KeyboardTest, TheArchivesButtonsOpenTheirDialogsByTheirLetters)
{
    settings = "[Archive]\nHost=127.0.0.1\nCalledAE=PACS\n";
    TestEnvironment::StartIn(settings);
    Start();
    // A recording is open before Send is pressed.
    main->OpenRecordFile(RecordingFile());
    QString focused;
    // Runs on the next send dialog: notes the object name of the widget holding the focus, then
    // leaves with Escape.
    AnswerNextDialog<SendDialog>([&](SendDialog& dialog) {
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(main.get(), Qt::Key_N, Qt::AltModifier); // Se&nd
    // A button pressed by its letter shows itself pressed for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !focused.isEmpty(); }, 2000));
    EXPECT_EQ(focused, "TableWorklist");

    // After the send dialog, the settings panel is shown and the window activated again and
    // awaited, so Alt+A reaches it.
    main->ButtonSettingClick();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }, 2000));
    bool setupOpened = false;
    AnswerNextDialog<ArchiveSetupDialog>([&](ArchiveSetupDialog& dialog) {
        setupOpened = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(main.get(), Qt::Key_A, Qt::AltModifier); // &Archive...
    EXPECT_TRUE(QTest::qWaitFor([&] { return setupOpened; }, 2000));
    // Escape left the archive setup as the settings gave it.
    EXPECT_EQ(main->ArchiveSetup().Host, "127.0.0.1");
}

// After Alt+E on the list and Tab off it, the index is still 0 and no notice appeared, so the
// letter neither searched nor committed anything.
TEST_F(KeyboardTest, AltWithALetterOnTheListIsNoSearchInIt)
{
    Start();
    main->ButtonSettingClick();
    auto* languages = Control<QComboBox>("ComboBoxLanguage");
    languages->setFocus();
    QTest::keyClick(languages, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(languages, Qt::Key_Tab);
    EXPECT_EQ(languages->currentIndex(), 0);
    EXPECT_EQ(Notices(), 0);
}

// Every box shows, from the moment it opens, what Return will press: the
// default button is marked, and the focus on it looks as it does once the
// keyboard has moved it, in the program's own look.
struct BoxCase {
    std::string name;
    // Opens the box on the given window.
    std::function<void(TFrmMain&)> open;
    // True when the box is found as the application's active modal widget; false for the input
    // form, which is awaited as a window.
    bool modal;
    TQ5_ROW_PRINTS_ITS_NAME(BoxCase)
};

// The program's visual style is applied for these rows, and the application style sheet is cleared
// afterwards so later tests do not inherit it.
class BoxesOpen : public KeyboardTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        ApplyVisualStyle();
    }
    void TearDown() override
    {
        qApp->setStyleSheet({});
        KeyboardTest::TearDown();
    }
};

// The default button as it looks now.
QImage Look(QPushButton& button)
{
    // A snapshot of the button; the test compares snapshots for exact equality.
    return button.grab().toImage();
}

TEST_P(BoxesOpen, WithTheButtonReturnPressesMarkedAndItsFocusShown)
{
    MessageBoxes::SetResponder(nullptr); // real boxes, answered below
    // The port input form, attached so the CommDialog row can show it.
    TFrmInput input;
    Start();
    main->AttachForms(&input, nullptr);
    QImage atOpen, afterTheKeyboard, plain;
    QString defaultText;
    // Picks the visible default button (the last if several) and takes three snapshots: as opened,
    // after Tab and Backtab move the focus away and back by keyboard, and with focus and default
    // removed. With no such button defaultText stays empty, which fails the check below.
    const auto look = [&](QWidget& box) {
        QPushButton* button = nullptr;
        for (QPushButton* candidate : box.findChildren<QPushButton*>())
            if (candidate->isDefault() && candidate->isVisible())
                button = candidate;
        if (!button)
            return;
        defaultText = button->text();
        atOpen = Look(*button);
        QWidget* focus = box.focusWidget();
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClick(box.focusWidget(), Qt::Key_Backtab);
        afterTheKeyboard = Look(*button);
        button->clearFocus();
        button->setDefault(false);
        plain = Look(*button);
    };
    if (GetParam().modal) {
        // The timer is started before open(); every 10 ms it looks for the active modal widget and
        // acts only once it is visible, active and has a focus widget.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, look] {
            QWidget* box = QApplication::activeModalWidget();
            // Up, and with the focus, as the user finds it.
            if (!box || !box->isVisible() || !box->isActiveWindow() || !box->focusWidget())
                return;
            // Stopped and scheduled for deletion before looking, so the look runs once; the timer
            // has no parent to free it.
            timer->stop();
            timer->deleteLater();
            look(*box);
            box->close();
        });
        timer->start();
        GetParam().open(*main);
    } else {
        // The input form is not found as a modal widget, so the test waits for it to become the
        // active window and looks at it directly.
        GetParam().open(*main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&input));
        look(input);
        input.close();
    }
    ASSERT_FALSE(defaultText.isEmpty()) << "no default button";
    // The snapshot at open must differ from the plain one, so the default is marked, and equal the
    // one after the keyboard, so the focus is drawn from the start.
    EXPECT_NE(atOpen, plain) << defaultText.toStdString() << " is not marked as what Return presses";
    EXPECT_EQ(atOpen, afterTheKeyboard) << defaultText.toStdString() << ": the focus shows only after Tab";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxesOpen,
    ::testing::Values(BoxCase{"AreYouSureToExit", [](TFrmMain& main) { main.ConfirmExit(); }, true},
                      BoxCase{"Notice", [](TFrmMain&) { MessageBoxes::Notice(MessageLine::PortNotFound); },
                              true},
                      BoxCase{"CommDialog", [](TFrmMain& main) { main.ButtonUSBSelectClick(); }, false}),
    RowName());
} // namespace
