#include "program/command_line.h"
#include "files/file_names.h"
#include "files/whole_file.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>

namespace orb {

namespace {

const QString kProgram = QStringLiteral("orbelune");

// What the command line says, in the language chosen for the program: these
// texts are written before the application exists.
QString say(const char *source)
{
    return translated("CommandLine", source);
}

// An option's names, the French one and its English spelling, in the order
// of the language the program speaks: both are read in either language.
QStringList spellings(const char *french, const char *english)
{
    const QString fr = QLatin1String(french), en = QLatin1String(english);
    return currentLanguage() == Language::English ? QStringList{en, fr} : QStringList{fr, en};
}

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            say(QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide et s'arrête."))};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               say(QT_TRANSLATE_NOOP("CommandLine", "Affiche la version d'Orbelune et s'arrête."))};
    QCommandLineOption screen{spellings("ecran", "screen"),
                              say(QT_TRANSLATE_NOOP("CommandLine", "Met la scène sur l'écran N ; les écrans sont numérotés à "
                                             "partir de 1, dans l'ordre où le système les liste. Sans "
                                             "cette option : l'écran principal.")),
                              say(QT_TRANSLATE_NOOP("CommandLine", "N"))};
    QCommandLineOption window{spellings("fenetre", "window"),
                              say(QT_TRANSLATE_NOOP("CommandLine", "Ouvre la scène dans une fenêtre ordinaire de 1024 × 768 "
                                             "pixels, que l'on peut déplacer, au lieu de l'écran entier ; "
                                             "plus petite sur un écran qui n'a pas cette place."))};

    // For the tests that start several programs on one display: this one
    // neither hands its lesson to a program already running nor takes
    // lessons from a later start.
    QCommandLineOption alone{spellings("independant", "independent"),
                             say(QT_TRANSLATE_NOOP("CommandLine", "Démarre un Orbelune indépendant de celui qui tourne peut-être déjà "
                                            "sur cet écran (sans cette option, une leçon ouverte pendant "
                                            "qu'Orbelune tourne lui est confiée)."))};

    QCommandLineOption large{spellings("grand-texte", "large-text"),
                             say(QT_TRANSLATE_NOOP("CommandLine", "Affiche les textes de la scène en grand, lisibles du fond "
                                            "de la classe (« Grand texte », touche G) ; Orbelune s'en "
                                            "souvient aux démarrages suivants."))};

    QCommandLineOption language{spellings("langue", "language"),
                                say(QT_TRANSLATE_NOOP("CommandLine",
                                                      "Choisit la langue de l'interface : fr (français) ou en "
                                                      "(anglais). Sans cette option, Orbelune parle français, sauf "
                                                      "quand les langues de l'utilisateur (LANGUAGE, LC_ALL, "
                                                      "LC_MESSAGES, LANG) placent l'anglais avant le français.")),
                                QStringLiteral("fr|en")};

    QList<const QCommandLineOption *> all() const
    {
        return {&help, &version, &screen, &window, &large, &language, &alone};
    }
};

// The usage, written from the options themselves so that it cannot forget one.
QString usage(const Options &options)
{
    QString text = say(QT_TRANSLATE_NOOP("CommandLine", "Utilisation : %1 [options] [LEÇON.orbelune]\n"
                                  "Orbelune, le système solaire vu d'au-dessus des orbites des planètes.\n"
                                  "Une leçon enregistrée s'ouvre après le titre ; si Orbelune tourne déjà sur cet\n"
                                  "écran, la leçon lui est confiée.\n"
                                  "\nOptions :\n"))
                       .arg(kProgram);
    // the options' names, then their descriptions in one column
    QStringList lefts;
    qsizetype widest = 0;
    for (const QCommandLineOption *option : options.all()) {
        QStringList names;
        for (const QString &name : option->names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = names.join(QStringLiteral(", "));
        if (!option->valueName().isEmpty())
            left += QStringLiteral(" <%1>").arg(option->valueName());
        lefts << left;
        widest = std::max(widest, left.size());
    }
    for (qsizetype k = 0; k < lefts.size(); ++k) {
        const QCommandLineOption *option = options.all().at(k);
        // The description wraps at 78 columns, indented under its first line.
        QString row = QStringLiteral("  %1  ").arg(lefts.at(k), -int(widest));
        const int indent = int(row.size());
        int column = indent;
        for (const QString &word : option->description().split(QLatin1Char(' '))) {
            if (column > indent && column + 1 + word.size() > 78) {
                row += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
                column = indent;
            } else if (column > indent) {
                row += QLatin1Char(' ');
                ++column;
            }
            row += word;
            column += int(word.size());
        }
        text += row + QLatin1Char('\n');
    }
    return text;
}

// An argument echoed in a refusal, cut to a length that a terminal shows on one line.
QString echoed(const QString &argument)
{
    constexpr int kLongest = 40;
    return argument.size() <= kLongest ? argument : argument.left(kLongest - 1) + QStringLiteral("…");
}

// The option an argument names ("--fenetre=1" and "-fenetre" name "fenetre");
// empty for an argument that is not an option.
QString optionName(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--"))
        return {};
    QString bare = argument.section(QLatin1Char('='), 0, 0);
    while (bare.startsWith(QLatin1Char('-')))
        bare.remove(0, 1);
    return bare;
}

// The argument as the user typed it, without its value, that names the option `name`.
QString typed(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1))
        if (optionName(argument) == name)
            return echoed(argument.section(QLatin1Char('='), 0, 0));
    return echoed(name);
}

// The option that takes no value and was given one ("--fenetre=1"), as typed; empty if none.
QString givenAValue(const QStringList &arguments, const Options &options)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.contains(QLatin1Char('=')))
            continue;
        for (const QCommandLineOption *option : options.all())
            if (option->valueName().isEmpty() && option->names().contains(optionName(argument)))
                return typed(arguments, optionName(argument));
    }
    return {};
}

CommandLine refuse(const QString &why, const Options &options)
{
    CommandLine line;
    line.exitStatus = kRefusedStatus;
    line.text = say(QT_TRANSLATE_NOOP("CommandLine", "%1 : %2\n\n")).arg(kProgram, why) + usage(options);
    return line;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const QString &version,
                            const std::function<bool(const QString &)> &exists)
{
    const Options options;
    QCommandLineParser parser;
    // "-fenetre" and "-ecran 2" are read as their double-dash forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption *option : options.all())
        parser.addOption(*option);

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "option inconnue « %1 ».")).arg(typed(arguments, unknown.first())),
                          options);
        }
        if (const QString option = givenAValue(arguments, options); !option.isEmpty())
            return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "l'option « %1 » ne prend pas de valeur.")).arg(option), options);
        // The only other fault the parser finds is an option missing its
        // value, which can only be the last argument.
        if (options.language.names().contains(optionName(arguments.last())))
            return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "--langue demande une langue : fr ou en.")), options);
        return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "--ecran demande un numéro d'écran.")), options);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "une seule leçon à la fois : « %1 » en plus de « %2 »."))
                          .arg(echoed(files.at(1)), echoed(files.at(0))),
                      options);

    CommandLine line;
    if (parser.isSet(options.help)) {
        line.exitStatus = 0;
        line.text = usage(options);
        return line;
    }
    if (parser.isSet(options.version)) {
        line.exitStatus = 0;
        line.text = QStringLiteral("Orbelune %1\n").arg(version);
        return line;
    }
    if (parser.isSet(options.screen)) {
        const QString value = parser.value(options.screen);
        bool ok = false;
        const int screen = value.toInt(&ok);
        if (!ok || screen < 1)
            return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "« %1 » n'est pas un numéro d'écran : les écrans sont numérotés "
                                         "à partir de 1."))
                              .arg(echoed(value)),
                          options);
        line.options.screen = screen;
    }
    if (parser.isSet(options.language)) {
        const QString value = parser.value(options.language);
        line.options.language = languageNamed(value);
        if (!line.options.language)
            return refuse(say(QT_TRANSLATE_NOOP("CommandLine",
                                                "« %1 » n'est pas une langue d'Orbelune : --langue demande fr "
                                                "(français) ou en (anglais)."))
                              .arg(echoed(value)),
                          options);
    }
    line.options.window = parser.isSet(options.window);
    line.options.alone = parser.isSet(options.alone);
    line.options.large = parser.isSet(options.large);
    if (!files.isEmpty()) {
        const QString file = files.first();
        if (file.isEmpty() || (exists && !exists(file)))
            return refuse(say(QT_TRANSLATE_NOOP("CommandLine", "la leçon « %1 » n'existe pas.")).arg(echoed(file)), options);
        line.options.lesson = QFileInfo(file).absoluteFilePath();
    }
    return line;
}

std::optional<Language> languageAsked(const QStringList &arguments)
{
    std::optional<Language> asked;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const QString name = optionName(argument);
        if (name != QLatin1String("langue") && name != QLatin1String("language"))
            continue;
        const QString value = argument.contains(QLatin1Char('=')) ? argument.section(QLatin1Char('='), 1)
                                                                   : arguments.value(i + 1);
        // the last one given wins, as the parser reads it
        asked = languageNamed(value);
    }
    return asked;
}

QString writeFailure()
{
    return say(QT_TRANSLATE_NOOP("CommandLine", "%1 : la réponse n'a pas pu être écrite sur la sortie standard.\n")).arg(kProgram);
}

QString unsendableLesson(const QString &lesson)
{
    return say(QT_TRANSLATE_NOOP("CommandLine",
                                 "%1 : la leçon « %2 » ne peut pas être confiée à Orbelune déjà ouvert : son nom "
                                 "est trop long ou contient un caractère qu'aucun nom de fichier ne peut porter. "
                                 "Renommez le fichier, ou ouvrez-le avec --independant.\n"))
        .arg(kProgram, echoed(shownPath(QFileInfo(lesson).fileName())));
}

QString refuseScreen(int screen, const QStringList &screens)
{
    if (screen <= screens.size())
        return {};
    QString text = screens.size() == 1
        ? say(QT_TRANSLATE_NOOP("CommandLine", "%1 : il n'y a pas d'écran %2 ; le système n'en connaît qu'un :\n"))
        : say(QT_TRANSLATE_NOOP("CommandLine", "%1 : il n'y a pas d'écran %2 ; le système connaît ces écrans :\n"));
    text = text.arg(kProgram).arg(screen);
    for (int i = 0; i < screens.size(); ++i)
        text += say(QT_TRANSLATE_NOOP("CommandLine", "  %1 : %2\n")).arg(i + 1).arg(screens.at(i));
    return text;
}

QString describeScreen(const QString &name, int width, int height, bool primary)
{
    QString text = QStringLiteral("%1 × %2").arg(width).arg(height);
    if (!name.isEmpty())
        text = name + QStringLiteral(", ") + text;
    if (primary)
        text += say(QT_TRANSLATE_NOOP("CommandLine", ", écran principal"));
    return text;
}

} // namespace orb
