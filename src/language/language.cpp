// The language Orbelune speaks, its catalogues and the toolkit's.
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QTranslator>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace orb {

namespace {

// The toolkit's dialogs in French whatever the system's language: the
// toolkit's own French catalogue, and, for the texts it lacks that the
// program's dialogs show (the printer's properties window, its tabs...), the
// program's own table, looked up first.
struct Text {
    const char *context;
    const char *source;
    const char *french;
};

// What the toolkit's French catalogue lacks, by the toolkit's context and
// English text, found by opening every dialog the program shows.
constexpr Text kMissing[] = {
    // the printer's properties window and its last tab
    {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    // the print dialog's options
    {"QPrintSettingsOutput", "Pages", "Pages"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Recto seul"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure côté long"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure côté court"},
    // the page's sizes and margins: "3,53 mm", as French writes them
    {"QPageSetupWidget", "mm", " mm"},
    {"QPageSetupWidget", "pt", " pt"},
    {"QPageSetupWidget", "in", " po"},
};

class MissingFrench : public QTranslator {
public:
    MissingFrench(QObject *parent) : QTranslator(parent)
    {
        for (const Text &t : kMissing)
            table_.insert(key(t.context, t.source), QString::fromUtf8(t.french));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return table_.value(key(context, source));
    }

private:
    static QByteArray key(const char *context, const char *source)
    {
        return QByteArray(context) + '\x1F' + QByteArray(source);
    }
    QHash<QByteArray, QString> table_;
};

struct Catalogues {
    Language language = Language::French;
    // Held by holder() until the application exists, then by the application.
    QPointer<QTranslator> toolkit; // the toolkit's catalogue of the language
    QPointer<QTranslator> missing; // what the toolkit's French catalogue lacks
    QPointer<QTranslator> own;     // Orbelune's own, for a language other than French
    bool installed = false;
    bool chosen = false;    // useLanguage has been called
};

// What holds the catalogues loaded before the application exists (the
// command line is answered without one) until it takes them.
QObject &holder()
{
    static QObject h;
    return h;
}

Catalogues &catalogues()
{
    static Catalogues c;
    return c;
}

void removeAll(Catalogues &c)
{
    for (QTranslator *t : {c.toolkit.data(), c.missing.data(), c.own.data()}) {
        if (t && c.installed)
            QCoreApplication::removeTranslator(t);
        delete t;
    }
    c.installed = false;
}

// The folder of the running program, before the application exists as after.
QString programFolder()
{
#ifdef Q_OS_WIN
    wchar_t path[32768];
    const DWORD size = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    if (size > 0 && size < std::size(path))
        return QFileInfo(QString::fromWCharArray(path, int(size))).absolutePath();
    return QDir::currentPath();
#else
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return target.isEmpty() ? QDir::currentPath() : QFileInfo(target).absolutePath();
#endif
}

} // namespace

Language languageFor(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("fr"))
            return Language::French;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::French;
}

std::optional<Language> languageNamed(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("fr"))
        return Language::French;
    if (n == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString catalogueFolder()
{
    const QString here = programFolder();
    // the program's build tree, and its tests' folder beside it
    for (const QString &relative : {QStringLiteral("translations"), QStringLiteral("../translations"),
                                    QStringLiteral("../share/orbelune/translations")}) {
        const QString folder = QDir(here).filePath(relative);
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("orbelune_en.qm"))))
            return QDir::cleanPath(folder);
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("orbelune/translations"),
                                  QStandardPaths::LocateDirectory);
}

void useLanguage(Language language)
{
    Catalogues &c = catalogues();
    removeAll(c);
    c.language = language;
    c.chosen = true;
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::French) {
        // sizes, dates and decimal commas in the dialogs
        QLocale::setDefault(localeOf(Language::French));
        c.toolkit = new QTranslator(&holder());
        if (!c.toolkit->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"), toolkitFolder))
            delete c.toolkit;
        c.missing = new MissingFrench(&holder());
    } else {
        // the toolkit speaks English of itself
        QLocale::setDefault(localeOf(Language::English));
        c.own = new QTranslator(&holder());
        if (!c.own->load(QStringLiteral("orbelune_en"), catalogueFolder())) {
            // a broken installation: French throughout, rather than French
            // captions with English dates
            delete c.own;
            useLanguage(Language::French);
            return;
        }
    }
    if (QCoreApplication::instance())
        installLanguage();
}

Language currentLanguage()
{
    return catalogues().language;
}

void installLanguage()
{
    Catalogues &c = catalogues();
    if (c.installed || !QCoreApplication::instance())
        return;
    if (!c.chosen) {
        useLanguage(Language::French);
        return;
    }
    // installed last, asked first
    for (QTranslator *t : {c.toolkit.data(), c.own.data(), c.missing.data()})
        if (t) {
            t->setParent(QCoreApplication::instance());
            QCoreApplication::installTranslator(t);
        }
    c.installed = true;
}

QString translated(const char *context, const char *source)
{
    const Catalogues &c = catalogues();
    if (c.installed)
        return QCoreApplication::translate(context, source);
    if (c.own) {
        const QString text = c.own->translate(context, source);
        if (!text.isNull() && !text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QLocale localeOf(Language language)
{
    if (language == Language::English)
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::French, QLocale::France);
}

QLocale shownLocale() { return localeOf(currentLanguage()); }

} // namespace orb
