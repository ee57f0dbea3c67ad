#include "shell/Language.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {
QPointer<QTranslator> current;
QPointer<QTranslator> currentQt;

// Qt's own texts follow our catalogue where the system has Qt's catalogue
// of that language; without it they stay English, as ours would.
void LoadQtCatalog(int localeId)
{
    for (const Language::Entry& entry : Language::Table) {
        if (entry.LocaleId != localeId || !entry.QtCatalog)
            continue;
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(entry.QtCatalog),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            currentQt = translator.release();
            QCoreApplication::installTranslator(currentQt);
        }
    }
}

// Loads exactly `path`: QTranslator would otherwise try the name with ".qm"
// added and then ever shorter names cut at "_" and ".", and might settle on
// another language's file or a stray "tq5print.qm".
bool LoadExactly(QTranslator& translator, const QString& path)
{
    return translator.load(path, QString(), QStringLiteral(""), QStringLiteral(""));
}
} // namespace

int Language::LocaleIdOf(int index)
{
    if (index < 0 || index >= Count)
        return 0;
    return Table[index].LocaleId;
}

QString Language::AbbreviatedName(int localeId)
{
    for (const Language::Entry& entry : Language::Table)
        if (entry.LocaleId == localeId)
            return QString::fromLatin1(entry.Abbreviation);
    return {};
}

QString Language::InstalledCatalogFolder(const QString& programFolder)
{
    // Relative to the program, so that an installation moved elsewhere (or
    // unpacked under a staging folder) still finds its catalogues.
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(TQ5_CATALOG_DIR_FROM_PROGRAM));
}

Language::CatalogSearch Language::CatalogSearchFor(const QString& programFolder)
{
    CatalogSearch search;
    search.Folders = {programFolder, InstalledCatalogFolder(programFolder)};
    return search;
}

Language::CatalogSearch Language::DefaultCatalogSearch()
{
    return CatalogSearchFor(QCoreApplication::applicationDirPath());
}

bool Language::LoadNewResourceModule(int localeId, const CatalogSearch& search)
{
    QCoreApplication* app = QCoreApplication::instance();
    const QString abbreviation = AbbreviatedName(localeId);
    if (!app || abbreviation.isEmpty())
        return false;
    for (const QString& folder : search.Folders) {
        for (const QString& name : {abbreviation, abbreviation.left(2)}) {
            auto translator = std::make_unique<QTranslator>(app);
            const QString path =
                folder + QLatin1Char('/') + search.BaseName + QLatin1Char('.') + name + ".qm";
            // A damaged or empty file is passed over like a missing one.
            if (!LoadExactly(*translator, path) || translator->isEmpty())
                continue;
            UnloadResourceModule();
            current = translator.release();
            QCoreApplication::installTranslator(current);
            LoadQtCatalog(localeId);
            return true;
        }
    }
    return false;
}

void Language::UnloadResourceModule()
{
    if (!current)
        return;
    QCoreApplication::removeTranslator(current);
    delete current.data();
    if (currentQt) {
        QCoreApplication::removeTranslator(currentQt);
        delete currentQt.data();
    }
}

void Language::ReinitializeForms()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<ReinitializableForm*>(window))
            form->RetranslateUi();
}

bool Language::SwitchAtStart(int index, const CatalogSearch& search)
{
    const int localeId = LocaleIdOf(index);
    if (localeId == 0 || !LoadNewResourceModule(localeId, search))
        return false;
    ReinitializeForms();
    return true;
}
