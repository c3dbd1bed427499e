// Every caption fits its box, in French and in English, and the English
// program shows no text in French that its catalogue translates: a button's caption on
// at most two lines inside it, a label's words inside its width and its lines
// inside its height, a check box's or an option's text beside its mark. The
// boxes are the program's own, placed in twips; a transparent centred label
// alone may let a word spill evenly over both sides. Every control the
// program has made is looked at (the dialogs' too, shown or not), in the menu
// and in each mode, with its toggles in both states.
#include "language/language.h"
#include "fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

using namespace testkit;

namespace {

// What is wrong with a control's caption, or nothing.
QString overflow(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (const auto *b = qobject_cast<const QPushButton *>(w)) {
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        const int room = b->width() - 8; // as the button breaks its caption
        for (const QString &line : lines)
            if (fm.horizontalAdvance(line) > room)
                return QStringLiteral("« %1 » is %2 px wide in a button of %3").arg(line).arg(fm.horizontalAdvance(line)).arg(room);
        if (lines.size() > 2 || lines.size() * fm.height() > b->height())
            return QStringLiteral("%1 lines do not fit a button %2 px high").arg(lines.size()).arg(b->height());
        return {};
    }
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return {};
        const bool spills = !l->autoFillBackground() && (l->alignment() & Qt::AlignHCenter);
        int width = l->width();
        int widest = 0;
        for (const QString &word : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, fm.horizontalAdvance(word));
        if (spills)
            width = std::max(width, widest);
        else if (widest > width)
            return QStringLiteral("a word %1 px wide in a label of %2").arg(widest).arg(width);
        // as many lines as the box holds, a line counting if most of it is inside
        const int high = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | l->alignment(), l->text()).height();
        const int lines = (high + fm.lineSpacing() / 2) / fm.lineSpacing();
        const int holds = std::max(1, (l->height() + fm.lineSpacing() / 2) / fm.lineSpacing());
        if (lines > holds)
            return QStringLiteral("%1 lines in a label that holds %2").arg(lines).arg(holds);
        return {};
    }
    if (const auto *c = qobject_cast<const QAbstractButton *>(w)) {
        const bool check = qobject_cast<const QCheckBox *>(w) != nullptr;
        const int mark = w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                         + w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        const int text = fm.horizontalAdvance(c->text());
        if (mark + text > c->width())
            return QStringLiteral("%1 px of mark and text in a box of %2").arg(mark + text).arg(c->width());
    }
    return {};
}

// The program's own controls: those placed by hand, not by a layout (the
// toolkit's dialogs and the file dialog lay theirs out to fit).
QStringList overflows()
{
    QStringList found;
    for (QWidget *w : QApplication::allWidgets()) {
        if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w))
            continue;
        if (!w->parentWidget() || w->parentWidget()->layout())
            continue;
        if (const QString why = overflow(w); !why.isEmpty())
            found << QStringLiteral("%1 (in %2): %3").arg(w->property("text").toString(), w->window()->windowTitle(), why);
    }
    return found;
}

// The French texts the English catalogue turns into other words.
QSet<QString> translatedSources()
{
    QSet<QString> sources;
    QFile ts(QFINDTESTDATA("../translations/orbelune_en.ts"));
    if (!ts.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString english = xml.readElementText();
            if (!english.isEmpty() && english != source)
                sources.insert(source);
        }
    }
    return sources;
}

// The program's texts as the user reads them: every label's, button's and
// window's, a button's caption on one line.
QStringList texts()
{
    QStringList all;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->isWindow())
            all << w->windowTitle();
        if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w))
            continue;
        if (!w->parentWidget() || w->parentWidget()->layout())
            continue;
        all << w->property("text").toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return all;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testkit::prepareApplication(); }
    void cleanup() { orb::useLanguage(orb::Language::French); }

    void everyCaptionFits_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("français") << false;
        QTest::newRow("English") << true;
    }
    void everyCaptionFits()
    {
        QFETCH(bool, english);
        orb::useLanguage(english ? orb::Language::English : orb::Language::French);
        StageFixture fx;
        // each fault once, with the first place it was seen in
        std::map<QString, QString> found;
        // in English, a text still as its French source, which the catalogue
        // translates: a text the program shows without asking the catalogue
        const QSet<QString> translated = english ? translatedSources() : QSet<QString>();
        QVERIFY(!english || translated.size() > 100);
        const auto look = [&found, &translated](const char *where) {
            for (const QString &o : overflows())
                found.emplace(o, QString::fromUtf8(where));
            for (const QString &text : texts())
                if (translated.contains(text))
                    found.emplace(QStringLiteral("« %1 » is still French").arg(text), QString::fromUtf8(where));
        };
        // each toggle in its other state, then back
        const auto toggled = [&](std::initializer_list<orb::Button *> buttons, const char *where) {
            for (orb::Button *b : buttons)
                if (b->Visible())
                    b->click();
            look(where);
            for (orb::Button *b : buttons)
                if (b->Visible())
                    b->click();
        };
        look("the menu");
        enterRevolutions(fx, true);
        look("Révolutions");
        toggled({&fx.fond.go, &fx.revolutions.b_angle}, "Révolutions, toggled");
        enterPositions(fx, true);
        look("Positions");
        toggled({&fx.fond.go}, "Positions, toggled");
        enterVisibilite(fx);
        look("Visibilité");
        toggled({&fx.fond.b_visibilite, &fx.fond.b_horloge}, "Visibilité, toggled");
        enterZodiaque(fx);
        look("Zodiaque");
        toggled({&fx.fond.b_visibilite, &fx.fond.b_horloge, &fx.zodiaque.b_zod}, "Zodiaque, toggled");
        testkit::enterLune(fx);
        look("La Lune");
        toggled({&fx.fond.go}, "La Lune, toggled");
        enterSaisons(fx);
        look("Les saisons");
        toggled({&fx.fond.go}, "Les saisons, toggled");
        // every registered mode from its example lesson, its animation set going
        for (const Mode *mode : fx.fond.modes()) {
            const QByteArray where = (mode->lessonName() + QStringLiteral(", its example lesson")).toUtf8();
            QVERIFY2(openSample(fx, *mode), where.constData());
            look(where.constData());
            if (animates(*mode))
                toggled({&fx.fond.go}, where.constData());
        }
        QStringList all;
        for (const auto &[fault, where] : found)
            all << where + QStringLiteral(": ") + fault;
        QVERIFY2(all.isEmpty(), qPrintable(all.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
