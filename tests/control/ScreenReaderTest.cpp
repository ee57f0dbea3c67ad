// What a screen reader finds in the main window and the COMM dialog, in every
// language: every control the keyboard reaches and every panel has a name,
// and the name says more than the value the control shows.
#include "MessageBoxRecorder.h"
#include "TestEnvironment.h"
#include "archive/ArchiveService.h"
#include "archiveui/ArchiveSetupDialog.h"
#include "archiveui/SendDialog.h"
#include "control/FrmMain.h"
#include "link/FrmInput.h"
#include "shell/Language.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The roles of the boxes that group controls: a reader names the group
// before the controls in it.
bool IsPanel(QAccessible::Role role)
{
    return role == QAccessible::Grouping || role == QAccessible::Border || role == QAccessible::Pane ||
           role == QAccessible::Client;
}

// Every shown control under `node` that the keyboard reaches, and every shown
// panel, that has no name or is named only by what it shows.
void CollectUnnamed(QAccessibleInterface* node, const QString& path, QStringList& unnamed)
{
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    const QString value = node->text(QAccessible::Value).trimmed();
    if (state.focusable || IsPanel(node->role())) {
        if (name.isEmpty())
            unnamed << path + " has no name";
        // A list with columns gives its name as its value too; its rows are
        // what it holds.
        else if (name == value && node->role() != QAccessible::Table && node->role() != QAccessible::Tree)
            unnamed << path + " is named only by its value \"" + value + "\"";
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        const QString objectName = child->object() ? child->object()->objectName() : QString();
        CollectUnnamed(child, path + "/" + (objectName.isEmpty() ? QString::number(i) : objectName), unnamed);
    }
}

QStringList Unnamed(QWidget& window)
{
    QStringList unnamed;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (!root)
        return {window.objectName() + " is not accessible at all"};
    CollectUnnamed(root, window.objectName(), unnamed);
    return unnamed;
}

// The index of a language in the program's table.
class ScreenReaderNames : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        TrayIcon::SetAvailabilityOverride([] { return true; });
        TestEnvironment::StartIn(QStringLiteral("[Settings]\nLanguage=%1\n").arg(GetParam()).toUtf8());
        TFrmMainOptions options{{"tq5print"}, false};
        Language::CatalogSearch catalogs;
        catalogs.Folders = {QStringLiteral(TQ5_CATALOG_BUILD_DIR)};
        options.Catalogs = catalogs;
        main = std::make_unique<TFrmMain>(options);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        main.reset();
        Language::UnloadResourceModule();
        TrayIcon::SetAvailabilityOverride(nullptr);
    }

    MessageBoxRecorder boxes;
    TFrmResource resource;
    std::unique_ptr<TFrmMain> main;
};

TEST_P(ScreenReaderNames, EveryControlAndPanelOfTheWindowWithItsSettingsOpenIsNamed)
{
    main->show();
    main->findChild<QPushButton*>("ButtonSetting")->click();
    ASSERT_TRUE(main->findChild<QWidget*>("ComboBoxLanguage")->isVisible());
    const QStringList unnamed = Unnamed(*main);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

// A reader takes a panel that says it is a window for a window that is not
// active, and drops every focus change in it; a window that does not say it
// is one is never announced. A button with the focus must still advertise
// its letter, not the Enter that presses whichever button has the focus.
TEST_P(ScreenReaderNames, TheWindowIsAWindowItsPanelsGroupsAndEveryButtonAdvertisesItsLetter)
{
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->findChild<QPushButton*>("ButtonSetting")->click();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(main.get())->role(), QAccessible::Window);
    for (const char* panel : {"PanelButtons", "PanelSetting", "PanelTop", "PanelExit"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(main->findChild<QWidget*>(panel))->role(),
                  QAccessible::Grouping)
            << panel;
    for (QAbstractButton* button : main->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        button->setFocus();
        ASSERT_TRUE(button->hasFocus()) << button->objectName().toStdString();
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button);
        QAccessibleActionInterface* actions = control->actionInterface();
        ASSERT_TRUE(actions);
        // What the bridge to AT-SPI advertises for the first action.
        const QStringList keys = actions->keyBindingsForAction(actions->actionNames().value(0));
        const QString key = keys.isEmpty() ? control->text(QAccessible::Accelerator) : keys.first();
        const QString text = button->text();
        const QString letter = text.mid(text.indexOf('&') + 1, 1);
        EXPECT_TRUE(key.endsWith(letter, Qt::CaseInsensitive) && key.size() > 1)
            << button->objectName().toStdString() << " advertises \"" << key.toStdString() << "\" for \""
            << text.toStdString() << "\"";
    }
}

TEST_P(ScreenReaderNames, TheArchivesControlsInTheWindowAreNamed)
{
    main.reset();
    TestEnvironment::StartIn(
        QStringLiteral("[Settings]\nLanguage=%1\n[Archive]\nHost=127.0.0.1\nCalledAE=PACS\n")
            .arg(GetParam())
            .toUtf8());
    TFrmMainOptions options{{"tq5print"}, false};
    Language::CatalogSearch catalogs;
    catalogs.Folders = {QStringLiteral(TQ5_CATALOG_BUILD_DIR)};
    options.Catalogs = catalogs;
    main = std::make_unique<TFrmMain>(options);
    main->show();
    main->findChild<QPushButton*>("ButtonSetting")->click();
    ASSERT_TRUE(main->findChild<QWidget*>("ButtonSend")->isVisible());
    ArchiveStatus status;
    status.Waiting = 2;
    emit main->Archive()->StatusChanged(status);
    const QStringList unnamed = Unnamed(*main);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

TEST_P(ScreenReaderNames, EveryControlOfTheArchiveDialogsIsNamed)
{
    ArchiveService service(ArchiveSettings{}, TestEnvironment::NewFolder("outbox"));
    ArchiveSetupDialog setup(ArchiveSettings{}, &service);
    setup.show();
    QStringList unnamed = Unnamed(setup);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();

    SendDialog send(service, std::nullopt);
    send.show();
    unnamed = Unnamed(send);
    send.findChild<QRadioButton*>("RadioByHand")->click();
    unnamed << Unnamed(send);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

TEST_P(ScreenReaderNames, EveryControlOfTheCommDialogIsNamed)
{
    TFrmInput input;
    input.SetPort(QStringLiteral("/dev/ttyUSB0"));
    input.show();
    const QStringList unnamed = Unnamed(input);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenReaderNames, ::testing::Range(0, Language::Count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Language::Table[info.param].ListName);
                         });

} // namespace
