// The toolkit's dialogs in French whatever the system's language: the
// toolkit's own French catalogue, and, for the texts it lacks that the
// program's dialogs show (the printer's properties window, its tabs...), the
// program's own table, looked up first.
#include "app/worksheet.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orb {

namespace {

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

} // namespace

void loadToolkitFrench()
{
    static bool loaded = false;
    if (loaded || !qApp)
        return;
    loaded = true;
    // sizes, dates and decimal commas in the dialogs
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *toolkit = new QTranslator(qApp);
    if (toolkit->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    // installed last, asked first
    QCoreApplication::installTranslator(new MissingFrench(qApp));
}

} // namespace orb
