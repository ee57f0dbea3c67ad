/*
 * Checks how a language choice finds and installs a translation catalogue, and what translated
 * captions read afterwards. Each test makes a new program folder and copies catalogues built with
 * the tests into it, or into the data folder that Language::InstalledCatalogFolder gives for it.
 * It then switches language through Language::LoadNewResourceModule or Language::SwitchAtStart.
 * Finally it reads a caption back, either through QCoreApplication::translate or from a form built
 * with the main window's generated UI. The fixture's destructor unloads whatever catalogue a test
 * left in force, so the next test starts from the built-in English texts.
 */
#include "shell/Language.h"
#include "TestEnvironment.h"
#include "image/QtPrinters.h"
#include "shell/MessageTable.h"
#include "ui_FrmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <ostream>
#include <tuple>

namespace {

// Path of the catalogue file compiled into the build folder for one abbreviation, e.g. "DEU".
// Tests copy from here instead of loading it in place, so the search being tested has to find the
// copy.
QString BuiltCatalog(const QString& abbreviation)
{
    return QStringLiteral(TQ5_CATALOG_BUILD_DIR "/tq5print.") + abbreviation + ".qm";
}

// The caption of the main window's Exit button, as the application
// translates it now.
QString ExitCaption()
{
    // translate looks the text up through the translators installed at the moment of the call,
    // under the main window's context. The result therefore shows which catalogue, if any, is in
    // force.
    return QCoreApplication::translate("TFrmMain", "E&xit");
}

// A folder standing for the program's own folder, in an installation of its
// own: the data folder beside it is empty too.
QString NewProgramFolder()
{
    const QString program = TestEnvironment::NewFolder("prefix") + "/bin";
    // mkpath also creates the missing parent folders. Catalogues for the "beside the program"
    // cases are copied straight into this folder.
    QDir().mkpath(program);
    return program;
}

void PutCatalog(const QString& from, const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    // ASSERT_TRUE in a void helper returns from the helper only, not from the test. The message
    // names both ends of the copy. QFile::copy fails when the target already exists, so every name
    // may be put only once per folder.
    ASSERT_TRUE(QFile::copy(from, folder + "/" + name)) << from.toStdString() << " -> " << name.toStdString();
}

class LanguageFixture {
protected:
    // gtest destroys the fixture after every test, pass or fail. A test that stops midway
    // therefore still leaves the built-in texts in force for the next one.
    ~LanguageFixture() { Language::UnloadResourceModule(); }
};

// One row for each language the setting offers, with the Exit caption expected once the row's
// catalogue is loaded.
struct LanguageRow {
    const char* Name;
    // Position in the language setting; Language::LocaleIdOf turns it into the id the loader
    // takes.
    int Index;
    const char* Abbreviation;
    // English is built in and has no catalogue of its own; a file under its
    // name is still taken, so its rows use the German one.
    const char* Catalogue;
    // Expected caption, compared with ExitCaption() after loading.
    const char* Exit;
};

// Rows are in index order, 0 to 4. The English row expects the German caption because it copies
// the German catalogue under the ENU name.
const LanguageRow languages[] = {
    {"English", 0, "ENU", "DEU", "&Beenden"}, {"German", 1, "DEU", "DEU", "&Beenden"},
    {"Spanish", 2, "ESP", "ESP", "&Salir"},  {"French", 3, "FRA", "FRA", "&Quitter"},
    {"Italian", 4, "ITA", "ITA", "E&sci"},
};

// Combined with the five rows, the two places and two namings give twenty found-catalogue cases.
enum class Place { ProgramFolder, DataFolder };
enum class Naming { FullName, TwoLetters };

// gtest uses these overloads to print parameters in failure messages, instead of dumping the raw
// bytes of the struct or enum.
void PrintTo(const LanguageRow& row, std::ostream* os)
{
    *os << row.Name;
}
void PrintTo(Place place, std::ostream* os)
{
    *os << (place == Place::ProgramFolder ? "beside the program" : "in the data folder");
}
void PrintTo(Naming naming, std::ostream* os)
{
    *os << (naming == Naming::FullName ? "full name" : "two letters");
}

class CatalogueFoundTest : public LanguageFixture,
                           public ::testing::TestWithParam<std::tuple<LanguageRow, Place, Naming>> {};

TEST_P(CatalogueFoundTest, ItsTextsReplaceTheBuiltInOnes)
{
    const auto& [row, place, naming] = GetParam();
    const QString program = NewProgramFolder();
    // The data-folder case asks Language for the folder it searches itself, so the test and the
    // search agree on the place.
    const QString folder =
        place == Place::ProgramFolder ? program : Language::InstalledCatalogFolder(program);
    const QString abbreviation = QString::fromLatin1(row.Abbreviation);
    // The two-letter naming keeps the first two characters of the abbreviation, e.g. DEU becomes
    // DE and the file is named with .DE.qm.
    const QString name = naming == Naming::FullName ? abbreviation : abbreviation.left(2);
    PutCatalog(BuiltCatalog(row.Catalogue), folder, "tq5print." + name + ".qm");

    // The load must report success, and the caption read next must come from the copied catalogue,
    // not from the built-in text.
    EXPECT_TRUE(Language::LoadNewResourceModule(Language::LocaleIdOf(row.Index),
                                                Language::CatalogSearchFor(program)));
    EXPECT_EQ(ExitCaption(), QString::fromUtf8(row.Exit));
}

// Builds a case name such as German_InDataFolder_TwoLetters. It uses only letters and underscores,
// which gtest accepts in test names.
std::string FoundRowName(const ::testing::TestParamInfo<CatalogueFoundTest::ParamType>& info)
{
    const auto& [row, place, naming] = info.param;
    return std::string(row.Name) + (place == Place::ProgramFolder ? "_BesideProgram" : "_InDataFolder") +
           (naming == Naming::FullName ? "_FullName" : "_TwoLetters");
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueFoundTest,
                         ::testing::Combine(::testing::ValuesIn(languages),
                                            ::testing::Values(Place::ProgramFolder, Place::DataFolder),
                                            ::testing::Values(Naming::FullName, Naming::TwoLetters)),
                         FoundRowName);

class CatalogueMissingTest : public LanguageFixture, public ::testing::TestWithParam<LanguageRow> {};

// Every other language's catalogue lies there; none of them may stand in.
TEST_P(CatalogueMissingTest, LeavesEnglishSilently)
{
    const LanguageRow& row = GetParam();
    const QString program = NewProgramFolder();
    // Copies every other language's catalogue under its own full name. A search that fell back to
    // any file present would show a foreign caption. For English all four files are present, but
    // none is named ENU.
    for (const char* other : {"DEU", "ESP", "FRA", "ITA"})
        if (qstrcmp(other, row.Abbreviation) != 0)
            PutCatalog(BuiltCatalog(other), program, QStringLiteral("tq5print.%1.qm").arg(other));

    // An index whose catalogue is absent makes SwitchAtStart return false, and the built-in
    // caption stays.
    EXPECT_FALSE(Language::SwitchAtStart(row.Index, Language::CatalogSearchFor(program)));
    EXPECT_EQ(ExitCaption(), "E&xit");
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueMissingTest, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param.Name); });

class LanguageTest : public LanguageFixture, public ::testing::Test {};

TEST_F(LanguageTest, ACatalogueNotFoundKeepsTheOneInForce)
{
    const QString program = NewProgramFolder();
    PutCatalog(BuiltCatalog("DEU"), program, "tq5print.DEU.qm");
    // ASSERT rather than EXPECT, because the checks below only mean something with German already
    // in force.
    ASSERT_TRUE(Language::LoadNewResourceModule(1031, Language::CatalogSearchFor(program)));

    // Only the German catalogue lies in the folder, so the request for id 1040 finds nothing. The
    // failed call must not unload German.
    EXPECT_FALSE(Language::LoadNewResourceModule(1040, Language::CatalogSearchFor(program)));
    EXPECT_EQ(ExitCaption(), "&Beenden");
}

TEST_F(LanguageTest, ADamagedCatalogueIsPassedOver)
{
    const QString program = NewProgramFolder();
    // The full name holds bytes that are no catalogue, and the two-letter name is taken by a
    // directory. Neither candidate can load, so the call fails.
    QFile damaged(program + "/tq5print.DEU.qm");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a catalogue");
    damaged.close();
    QDir(program).mkdir("tq5print.DE.qm");
    EXPECT_FALSE(Language::LoadNewResourceModule(1031, Language::CatalogSearchFor(program)));

    // The two-letter name is the next one tried.
    QDir(program).rmdir("tq5print.DE.qm");
    // The directory is gone, so the copy can use the two-letter name. The damaged full-name file
    // stays in place and is passed over again.
    PutCatalog(BuiltCatalog("DEU"), program, "tq5print.DE.qm");
    EXPECT_TRUE(Language::LoadNewResourceModule(1031, Language::CatalogSearchFor(program)));
    EXPECT_EQ(ExitCaption(), "&Beenden");
}

// Only the catalogue's exact names count, not shorter names of the same stem.
TEST_F(LanguageTest, OnlyTheExactNamesAreTaken)
{
    const QString program = NewProgramFolder();
    // Each name differs from the searched one by a missing part, an extra part or another stem.
    // All carry the Spanish catalogue, so a wrong pick would show its caption instead of E&xit.
    PutCatalog(BuiltCatalog("ESP"), program, "tq5print.qm");
    PutCatalog(BuiltCatalog("ESP"), program, "tq5print.DEU");
    PutCatalog(BuiltCatalog("ESP"), program, "tq5print.DEU.qm.qm");
    PutCatalog(BuiltCatalog("ESP"), program, "other.DEU.qm");

    EXPECT_FALSE(Language::LoadNewResourceModule(1031, Language::CatalogSearchFor(program)));
    EXPECT_EQ(ExitCaption(), "E&xit");
}

TEST_F(LanguageTest, SettingsOutsideTheFiveLanguagesSelectNothing)
{
    const QString program = NewProgramFolder();
    for (const char* abbreviation : {"DEU", "ESP", "FRA", "ITA"})
        PutCatalog(BuiltCatalog(abbreviation), program, QStringLiteral("tq5print.%1.qm").arg(abbreviation));
    // An ENU file holding German lies there too. An out-of-range index wrongly taken as English
    // would then show German captions.
    PutCatalog(BuiltCatalog("DEU"), program, "tq5print.ENU.qm");

    // Indexes below zero, at Language::Count, past it and at the int maximum must all select
    // nothing, though a catalogue exists under every abbreviation.
    for (int index : {-1, Language::Count, Language::Count + 2, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(Language::SwitchAtStart(index, Language::CatalogSearchFor(program))) << index;
        EXPECT_EQ(ExitCaption(), "E&xit") << index;
    }
    // A locale id for which no catalogue was put fails as well.
    EXPECT_FALSE(Language::LoadNewResourceModule(1041, Language::CatalogSearchFor(program)));
}

// A switch replaces the catalogue in force rather than piling one on another.
TEST_F(LanguageTest, ALaterCatalogueReplacesTheEarlierOne)
{
    const QString program = NewProgramFolder();
    PutCatalog(BuiltCatalog("DEU"), program, "tq5print.DEU.qm");
    PutCatalog(BuiltCatalog("FRA"), program, "tq5print.FRA.qm");
    ASSERT_TRUE(Language::LoadNewResourceModule(1031, Language::CatalogSearchFor(program)));
    ASSERT_TRUE(Language::LoadNewResourceModule(1036, Language::CatalogSearchFor(program)));
    EXPECT_EQ(ExitCaption(), "&Quitter");

    // A single unload is enough to bring English back, which shows German was already removed when
    // French came in.
    Language::UnloadResourceModule();
    EXPECT_EQ(ExitCaption(), "E&xit");
}

// Stands for the main window: a form made before the switch.
class MainWindowForm : public QWidget, public Language::ReinitializableForm {
public:
    MainWindowForm() { ui.setupUi(this); }
    void RetranslateUi() override { ui.retranslateUi(this); }
    Ui::TFrmMain ui;
};

TEST_F(LanguageTest, SwitchAtStartReinitializesExistingFormsAtOnce)
{
    MainWindowForm main;
    QWidget bystander; // a window that is no form must not matter
    // The form starts with its English caption, so German text below can only come from the
    // switch.
    ASSERT_EQ(main.ui.ButtonRead->text(), "&Read");
    const QString program = NewProgramFolder();
    PutCatalog(BuiltCatalog("DEU"), program, "tq5print.DEU.qm");

    ASSERT_TRUE(Language::SwitchAtStart(1, Language::CatalogSearchFor(program)));
    // Before any event is handled: what start-up does next sees German captions.
    EXPECT_EQ(main.ui.ButtonRead->text(), "&Auslesen");
    EXPECT_EQ(main.ui.ButtonExit->text(), "&Beenden");
    // The expected group box title keeps its leading space.
    EXPECT_EQ(main.ui.PanelSetting->title(), " Einstellungen");
}

TEST_F(LanguageTest, FormsMadeAfterTheSwitchAreInTheNewLanguage)
{
    const QString program = NewProgramFolder();
    PutCatalog(BuiltCatalog("DEU"), program, "tq5print.DEU.qm");
    ASSERT_TRUE(Language::SwitchAtStart(1, Language::CatalogSearchFor(program)));

    // Built after the switch, so the message lines read below are expected in the German wording.
    TFrmResource resource;
    EXPECT_EQ(MessageTable::Line(MessageLine::RestartForLanguage),
              "Starten Sie TQ-5 Print neu, um die neue Sprache zu aktivieren.");
    EXPECT_EQ(MessageTable::Line(MessageLine::Caption), "Meldung.");
    EXPECT_EQ(MessageTable::Line(MessageLine::JobTitle), "TQ-5 Print");

    QWidget plain;
    Ui::TFrmMain ui;
    // setupUi translates each caption as the widget is built, so a form made after the switch
    // needs no retranslation to show German.
    ui.setupUi(&plain);
    EXPECT_EQ(plain.windowTitle(), "TQ-5 Print");
    EXPECT_EQ(ui.ButtonSave->text(), "&Speichern");
    EXPECT_EQ(ui.ButtonPrint->text(), "&Drucken");
    EXPECT_EQ(ui.CheckBoxReverseBW->text(), "S/W um&kehren");
    EXPECT_EQ(ui.LabelLanguage->text(), "Sp&rache");
}

} // namespace
