#include "TestEnvironment.h"
#include "archive/ArchiveService.h"
#include "archiveui/ArchiveSetupDialog.h"
#include "archiveui/SendDialog.h"
#include "image/FrmWait.h"
#include "shell/Language.h"
#include "shell/MessageTable.h"
#include "shell/TrayIcon.h"
#include "shell/VisualStyle.h"
#include "ui_FrmInput.h"
#include "ui_FrmMain.h"
#include "ui_FrmResource.h"
#include "ui_FrmWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

// Every text the forms show must be in every catalogue, and every caption
// must still fit its control once translated. The forms' Designer files are
// read here as they are now, so a caption added later without a translation
// shows up as a failure, not as a stray English word.

namespace {

struct FormText {
    QString Context; // the form class: uic and lupdate both use it
    QString Source;
    QString Disambiguation;
    QString Where;
};

std::vector<FormText> TranslatableFormTexts()
{
    std::vector<FormText> texts;
    const QDir forms(QStringLiteral(TQ5_FORMS_SOURCE_DIR));
    for (const QString& file : forms.entryList({"*.ui"}, QDir::Files, QDir::Name)) {
        QFile ui(forms.filePath(file));
        if (!ui.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.toStdString();
            continue;
        }
        QXmlStreamReader xml(&ui);
        QString context;
        QStringList widgets;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("widget"))
                widgets.removeLast();
            if (!xml.isStartElement())
                continue;
            const auto attributes = xml.attributes();
            if (xml.name() == QLatin1String("widget")) {
                widgets << attributes.value("name").toString();
            } else if (xml.name() == QLatin1String("class") && context.isEmpty() && widgets.isEmpty()) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("string") &&
                       attributes.value("notr") != QLatin1String("true")) {
                const QString source = xml.readElementText();
                if (!source.isEmpty())
                    texts.push_back({context, source, attributes.value("comment").toString(),
                                     file + ":" + widgets.join('/')});
            }
        }
        EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    }
    return texts;
}

struct CatalogueRow {
    const char* Name;
    const char* Abbreviation; // empty: the built-in English
};

// Every language of the program's table; the first is the built-in English.
std::vector<CatalogueRow> Languages(bool withBuiltIn)
{
    std::vector<CatalogueRow> rows;
    for (int i = withBuiltIn ? 0 : 1; i < Language::Count; ++i)
        rows.push_back({Language::Table[i].ListName, i == 0 ? "" : Language::Table[i].Abbreviation});
    return rows;
}

void PrintTo(const CatalogueRow& row, std::ostream* os)
{
    *os << row.Name;
}

QString BuiltCatalog(const char* abbreviation)
{
    return QStringLiteral(TQ5_CATALOG_BUILD_DIR "/tq5print.") + abbreviation + ".qm";
}

std::string RowName(const ::testing::TestParamInfo<CatalogueRow>& info)
{
    return info.param.Name;
}

class CatalogueTest : public ::testing::TestWithParam<CatalogueRow> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator.load(BuiltCatalog(GetParam().Abbreviation)))
            << BuiltCatalog(GetParam().Abbreviation).toStdString();
    }
    QTranslator translator;
};

TEST_P(CatalogueTest, TranslatesEveryTextOfTheFourForms)
{
    const std::vector<FormText> texts = TranslatableFormTexts();
    ASSERT_GT(texts.size(), 20u); // the forms were read at all
    for (const FormText& text : texts)
        EXPECT_FALSE(
            translator
                .translate(text.Context.toUtf8().constData(), text.Source.toUtf8().constData(),
                           text.Disambiguation.isEmpty() ? nullptr : text.Disambiguation.toUtf8().constData())
                .isEmpty())
            << text.Where.toStdString() << ": \"" << text.Source.toStdString() << "\"";
}

TEST_P(CatalogueTest, HoldsTheSixteenMessageLinesInPlace)
{
    QString memo;
    for (const FormText& text : TranslatableFormTexts())
        if (text.Where.endsWith("/MemoResource"))
            memo = text.Source;
    ASSERT_EQ(memo.count('\n'), MessageLine::Count - 1);
    const QStringList lines = translator.translate("TFrmResource", memo.toUtf8().constData()).split('\n');

    ASSERT_EQ(lines.size(), MessageLine::Count) << lines.join(" | ").toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.trimmed().isEmpty()) << lines.join(" | ").toStdString();
    // The port name follows this line directly, as in English.
    EXPECT_TRUE(lines.at(MessageLine::SelectedPort).endsWith(QChar(0xff1a)));
    // The three header labels are labels, however they are spelt.
    for (int n : {MessageLine::LabelName, MessageLine::LabelDate, MessageLine::LabelNotes})
        EXPECT_TRUE(lines.at(n).endsWith(':')) << lines.at(n).toStdString();
}

// One entry of a Linguist source file.
struct SourceEntry {
    QString Source;
    QString Translation;
    QString Type; // "unfinished", "obsolete" or empty
};

// Every entry of the language's source file, in file order; fails the test
// when the file cannot be read whole.
std::vector<SourceEntry> SourceEntries(const QString& abbreviation)
{
    std::vector<SourceEntry> entries;
    QFile ts(QStringLiteral(TQ5_CATALOG_SOURCE_DIR "/tq5print.") + abbreviation + ".ts");
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            entries.push_back({source, xml.readElementText(), type});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// Texts that are not on a form (the tray menu) are only in the source file:
// every one there must be finished.
TEST_P(CatalogueTest, SourceHasNoUnfinishedEntry)
{
    const std::vector<SourceEntry> entries = SourceEntries(GetParam().Abbreviation);
    for (const SourceEntry& entry : entries) {
        EXPECT_TRUE(entry.Type.isEmpty())
            << entry.Type.toStdString() << ": \"" << entry.Source.toStdString() << "\"";
        EXPECT_FALSE(entry.Translation.isEmpty()) << "\"" << entry.Source.toStdString() << "\"";
    }
    EXPECT_GT(entries.size(), 20u);
}

// The program puts its figures, port names and paths where the %1, %2 …
// of a text are: a translation that loses or renumbers one shows the wrong
// thing or a bare "%2".
TEST_P(CatalogueTest, EveryTranslationKeepsItsPlaceholders)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    };
    for (const SourceEntry& entry : SourceEntries(GetParam().Abbreviation))
        EXPECT_EQ(placeholders(entry.Translation), placeholders(entry.Source)) << entry.Source.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, ::testing::ValuesIn(Languages(false)), RowName);

// Built as the program builds them: with the program's style sheet, whose
// paddings and bold titles take room too.
class CaptionFitTest : public ::testing::TestWithParam<CatalogueRow> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ApplyVisualStyle());
        if (*GetParam().Abbreviation) {
            ASSERT_TRUE(translator.load(BuiltCatalog(GetParam().Abbreviation)));
            QCoreApplication::installTranslator(&translator);
        }
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        qApp->setStyleSheet(QString());
    }

    // Every caption of `form` fits the room its control has on the form.
    static void ExpectCaptionsFit(QWidget& form)
    {
        for (QWidget* control : form.findChildren<QWidget*>()) {
            control->ensurePolished();
            QString text;
            int needed = 0;
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                text = button->text();
                needed = button->sizeHint().width();
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
                needed = label->sizeHint().width();
            } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
                text = box->title();
                needed = box->minimumSizeHint().width();
            } else {
                continue;
            }
            EXPECT_LE(needed, control->width())
                << control->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
        }
    }

    QTranslator translator;
};

// Runs a check on the main window's form and on the COMM dialog's.
template <typename Check> void OnMainWindowAndCommDialog(Check check)
{
    QWidget main;
    Ui::TFrmMain mainUi;
    mainUi.setupUi(&main);
    check(main);

    QDialog input;
    Ui::TFrmInput inputUi;
    inputUi.setupUi(&input);
    check(input);
}

TEST_P(CaptionFitTest, EveryCaptionFitsItsControl)
{
    OnMainWindowAndCommDialog(ExpectCaptionsFit);

    QDialog wait;
    Ui::TFrmWait waitUi;
    waitUi.setupUi(&wait);
    ExpectCaptionsFit(wait);

    // The read's progress with its widest figures, as the wait box shows it.
    TFrmWait progress;
    progress.ShowProgress(240, 240, 80);
    ExpectCaptionsFit(progress);
}

// The letter Alt reaches a control with: the one after a single "&".
QChar MnemonicOf(const QString& text)
{
    QChar found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') { // a literal "&"
            ++i;
            continue;
        }
        if (!found.isNull())
            return QChar('?'); // two of them: neither works as meant
        found = text[i + 1].toUpper();
    }
    return found;
}

// Every button and check box of a window, every label that leads to a
// control, and every entry of a menu has a letter of its own for Alt, in
// every language. A control the window hides (the rows of the transport not
// chosen) takes no letter: Alt never reaches it.
void ExpectOwnMnemonics(QWidget& form)
{
    std::vector<std::pair<QString, QString>> texts; // the control's name, its text
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            texts.emplace_back(control->objectName(), button->text());
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            texts.emplace_back(control->objectName(), label->text());
    }
    QList<QMenu*> menus = form.findChildren<QMenu*>();
    if (auto* menu = qobject_cast<QMenu*>(&form))
        menus << menu;
    for (QMenu* menu : menus)
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts.emplace_back(action->objectName(), action->text());

    std::map<QChar, QString> taken;
    for (const auto& [control, text] : texts) {
        const QChar letter = MnemonicOf(text);
        const std::string name = control.toStdString() + " \"" + text.toStdString() + "\"";
        EXPECT_TRUE(letter.isLetterOrNumber()) << name << " has no single mnemonic";
        if (!letter.isLetterOrNumber())
            continue;
        const auto [at, isNew] = taken.emplace(letter, control);
        EXPECT_TRUE(isNew) << name << " takes Alt+" << QString(letter).toStdString() << " from "
                           << at->second.toStdString();
    }
    EXPECT_GE(taken.size(), 2u) << "the window was read at all";
}

// Runs a check on the archive's two dialogs, as the language shows them.
template <typename Check> void OnArchiveDialogs(Check check)
{
    ArchiveService service(ArchiveSettings{}, TestEnvironment::NewFolder("outbox"));
    ArchiveSetupDialog setup(ArchiveSettings{}, &service);
    check(setup);
    ArchiveSettings web;
    web.Transport = ArchiveSettings::TransportDicomWeb;
    ArchiveSetupDialog webSetup(web, &service);
    check(webSetup);
    SendDialog send(service, std::nullopt);
    check(send);
}

TEST_P(CaptionFitTest, EveryButtonHasAMnemonicOfItsOwnPerWindow)
{
    OnMainWindowAndCommDialog(ExpectOwnMnemonics);
    OnArchiveDialogs(ExpectOwnMnemonics);
    // The tray icon's menu is a window of its own.
    TrayIcon tray(QIcon(), nullptr);
    ASSERT_TRUE(tray.contextMenu());
    ExpectOwnMnemonics(*tray.contextMenu());
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, ::testing::ValuesIn(Languages(true)), RowName);

} // namespace
