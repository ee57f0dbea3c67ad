#pragma once

#include <QString>
#include <QStringList>

#include <iterator>

// The five user-interface languages and the catalogues (compiled Qt
// translation files) that carry the four besides the built-in English.
// A catalogue is "<base>.<abbreviated name>.qm", e.g. "tq5print.DEU.qm", or
// "<base>.<first two letters>.qm" ("tq5print.DE.qm"), lying next to the
// program file or in the program's installed data folder.
namespace Language {
// One language of the program.
struct Entry {
    // The Windows locale identifier the device's users know (1033 …).
    int LocaleId;
    // The locale's abbreviated name, which names its catalogue ("DEU").
    const char* Abbreviation;
    // Its entry in the language list, the same in every language.
    const char* ListName;
    // Qt's own catalogue of the language, for the standard buttons (Yes, No,
    // OK) and dialogs; none for the built-in English.
    const char* QtCatalog;
};

// Every language, in the order of ComboBoxLanguage: the index is the
// `Language` setting. The list, the catalogue search and the tests all read
// this table; a language is added here and with its catalogue in
// translations/.
inline constexpr Entry Table[] = {
    {1033, "ENU", "ENGLISH", nullptr},      {1031, "DEU", "DEUTSCH", "qtbase_de"},
    {1034, "ESP", "ESPANOL", "qtbase_es"},  {1036, "FRA", "FRANCAIS", "qtbase_fr"},
    {1040, "ITA", "ITALIANO", "qtbase_it"},
};
inline constexpr int Count = int(std::size(Table));

// Every row whole, and no locale named twice: a half-written row would
// compile into a language that never loads.
consteval bool TableIsWhole()
{
    for (int i = 0; i < Count; ++i) {
        const Entry& entry = Table[i];
        if (entry.LocaleId <= 0 || !entry.Abbreviation || !entry.Abbreviation[0] || !entry.ListName ||
            !entry.ListName[0] || (i > 0 && !entry.QtCatalog))
            return false;
        for (int k = 0; k < i; ++k)
            if (Table[k].LocaleId == entry.LocaleId)
                return false;
    }
    return Count > 0 && !Table[0].QtCatalog;
}
static_assert(TableIsWhole(), "every language needs a locale, an abbreviation, a list name and Qt's catalogue");

// Locale identifier of entry `index`; 0 for an index outside the table.
int LocaleIdOf(int index);
// The locale's abbreviated language name (ENU, DEU, ESP, FRA, ITA); empty
// for a locale the program does not know.
QString AbbreviatedName(int localeId);

// Where catalogues are looked for: every folder in turn, and in each the full
// abbreviated name before its first two letters.
struct CatalogSearch {
    QStringList Folders;
    QString BaseName = QStringLiteral("tq5print");
};
// The folders of a program living in `programFolder`: that folder (the build
// tree) and the data folder of the installation it belongs to.
CatalogSearch CatalogSearchFor(const QString& programFolder);
// The data folder of an installation whose program lives in `programFolder`.
QString InstalledCatalogFolder(const QString& programFolder);
// The search of this program: CatalogSearchFor the running program's folder.
CatalogSearch DefaultCatalogSearch();

// Makes the catalogue of `localeId` the source of every translated text and
// returns true; a previously loaded catalogue is released. With no readable
// catalogue nothing changes and the result is false (never an error shown).
bool LoadNewResourceModule(int localeId, const CatalogSearch& search = DefaultCatalogSearch());
// Releases the catalogue in force, so that the built-in English texts come
// back for whatever is translated from now on.
void UnloadResourceModule();

// A form that can take its captions again from the catalogue in force
// (its uic retranslateUi, plus any text it builds itself).
class ReinitializableForm {
public:
    virtual void RetranslateUi() = 0;

protected:
    ~ReinitializableForm() = default;
};

// Every form that exists now and is a ReinitializableForm takes its captions
// again, at once. Forms made afterwards are made in the new language anyway.
// This is deliberately not left to Qt's LanguageChange event: that event is
// posted and would arrive after start-up has completed the captions (the
// version behind the window title), undoing it.
void ReinitializeForms();

// The start-up switch: the language of `Language` setting `index` is loaded
// and the existing forms re-read; an index outside the table selects nothing.
// Returns whether a catalogue was loaded.
bool SwitchAtStart(int index, const CatalogSearch& search = DefaultCatalogSearch());
} // namespace Language
