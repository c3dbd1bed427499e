// The language Orbelune speaks: French, its own, or English, its one
// translation. It is chosen once at start-up, before any window is made, from
// the command line or else from the user's interface languages, and applies to
// everything the program shows or writes for the user: captions, dialogs,
// messages, the toolkit's own dialogs, dates and numbers, file names proposed.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace orb {

enum class Language { French, English };

// The language for a user whose interface languages are `uiLanguages`, in the
// order of preference the toolkit reads them ("en-GB", "fr-FR", "C"...):
// English when an English one comes before any French one, else French.
// The C locale, which names no language, gives French.
Language languageFor(const QStringList &uiLanguages);

// The language a --langue value names: "fr" or "en" (any case); none else.
std::optional<Language> languageNamed(const QString &name);

// Makes `language` the program's: loads Orbelune's catalogue and the
// toolkit's for it, and makes the default locale its (France's or the United
// Kingdom's: dates, decimal marks). Callable before the application exists
// (the catalogues are installed once it does: see installLanguage) and again
// later, tests switching between two programs. French needs no catalogue of
// Orbelune's; English without its catalogue (a broken installation) gives
// French throughout.
void useLanguage(Language language);
Language currentLanguage();

// The locale of the dates and numbers the program writes for people: that of
// the language it speaks (the United Kingdom's for English, France's for
// French), whatever the system's own. The default locale is always this one.
QLocale localeOf(Language language);
QLocale shownLocale();

// Speaks `language` for as long as it lives, then the language spoken before:
// a test that looks at the program in English, then goes on in French.
class LanguageScope {
public:
    explicit LanguageScope(Language language) : before_(currentLanguage()) { useLanguage(language); }
    ~LanguageScope() { useLanguage(before_); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    Language before_;
};

// Installs the catalogues useLanguage loaded into the application, once it
// exists (French's when no language was chosen); useLanguage called later
// installs them itself.
void installLanguage();

// A text of Orbelune's in the program's language, before the application
// exists as after: what the command line and the opening of the screen say
// is said before there is an application to install catalogues in. `source`
// is the French text, marked for the translators with QT_TRANSLATE_NOOP.
QString translated(const char *context, const char *source);

// The folder Orbelune's catalogues are read from: "translations" beside the
// program in its build tree, else share/orbelune/translations beside the
// program's folder, else the system's data folders.
QString catalogueFolder();

} // namespace orb
