// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the learner must read can be read whole: each text of the banks
// and each sentence the grammar engine builds fits its label in the label's
// own font (drawn smaller where needed, never below 8 pt); every control
// stands whole inside its window, and the menu's hover texts wrap inside the
// part of its status line that shows; and every label's text stands out from
// what lies behind it.

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/startup.h"
#include "construction/construction_item.h"
#include "construction/construction_model.h"
#include "construction/construction_window.h"
#include "construction/vocabulary.h"
#include "drills/answer_rules.h"
#include "drills/exercise_descriptions.h"
#include "drills/unit10_bank.h"
#include "drills/unit5_bank.h"
#include "menu_driver.h"
#include "recording_desktop.h"
#include "transformation/transformation_bank.h"
#include "ui/contrast.h"
#include "ui/fitting_label.h"
#include "ui/layout.h"
#include "ui/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <map>
#include <set>

namespace {

// What does not fit, as "label: text (size)"; empty when everything fits.
QStringList notFitting(QWidget* window, const char* name, const QStringList& texts)
{
    // The label must be a FittingLabel, the kind that draws long texts smaller; if the cast gives
    // null, the whole list fails with one line and no text is tried.
    auto* label = qobject_cast<FittingLabel*>(control<QLabel>(window, name));
    if (!label)
        return {QStringLiteral("%1 does not shrink a long text").arg(QLatin1String(name))};
    QStringList failures;
    // The label's own text is kept so that it can be put back after the loop, and the window is
    // left showing what it showed before the check.
    const QString before = label->text();
    for (const QString& text : texts) {
        label->setText(text);
        // shownFont is the font the label settled on for this text. A text fails if that font is
        // below FittingLabel::smallestPointSize, or if the text still does not fit the label's
        // room in it, wrapped only when the label wraps.
        const QFont shown = label->shownFont();
        if (shown.pointSizeF() < FittingLabel::smallestPointSize ||
            !FittingLabel::fits(shown, text, label->room(), label->wordWrap()))
            failures << QStringLiteral("%1: \"%2\" (%3 pt)")
                            .arg(QLatin1String(name), text)
                            .arg(shown.pointSizeF());
    }
    label->setText(before);
    return failures;
}

// Takes one field of every row through a pointer to member and converts it with toString, with
// before and after added. For example, a lead of "Yo" with after " " gives "Yo ".
template <class Bank, class Field>
QStringList column(const Bank& bank, Field field, const QString& before = {},
                   const QString& after = {})
{
    QStringList texts;
    for (const auto& row : bank)
        texts << before + (row.*field).toString() + after;
    return texts;
}

// Every sentence the engine builds, for every set, pattern, pair of persons
// and question word, as the window shows it (asShown): solutions and questions.
void everySentenceTheEngineBuilds(QStringList& solutions, QStringList& questions)
{
    // Many combinations build the same sentence, so the sets drop duplicates. They also sort,
    // which keeps the lists and their failure reports in a fixed order.
    std::set<QString> seenSolutions;
    std::set<QString> seenQuestions;
    // Four persons are used as subject and again as indirect object, 16 pairs. With 3 activities,
    // 3 question types and 3 draws, that makes 432 builds for each sentence set.
    const Person persons[] = {Person::First, Person::Second, Person::Third, Person::Usted};
    for (const Activity activity : {Activity::MakeSentences, Activity::Ask, Activity::Answer})
        for (const QuestionType type :
             {QuestionType::General, QuestionType::PartialI, QuestionType::PartialII})
            for (const Person subject : persons)
                for (const Person indirectObject : persons)
                    // Each draw picks another of the (at most three) question words.
                    for (const double draw : {0.1, 0.5, 0.9})
                        for (int set = 0; set < sentenceSetCount; ++set) {
                            // The random source handed to the engine always returns draw, so each
                            // build is repeatable and the three draws give three chosen outcomes.
                            const ConstructionItem item =
                                buildItem({set, activity, type, Subject{subject},
                                           IndirectObject{indirectObject}},
                                          Vocabulary::words(), [draw] { return draw; });
                            // Only builds that have a question add one; each question is shaped as
                            // the window shows it, with the asking flag on.
                            if (!item.question.isEmpty())
                                seenQuestions.insert(asShown(item.question, true));
                            // Solutions are shaped as asking only in the Ask activity. The model
                            // answer and both alternatives are each kept when not empty.
                            const bool asking = activity == Activity::Ask;
                            for (const QString& sentence :
                                 {item.modelAnswer, item.altAnswer, item.altAnswer2})
                                if (!sentence.isEmpty())
                                    seenSolutions.insert(asShown(sentence, asking));
                        }
    solutions = QStringList(seenSolutions.begin(), seenSolutions.end());
    questions = QStringList(seenQuestions.begin(), seenQuestions.end());
}

// The colour most of a label's pixels have on screen: what lies behind its text.
QColor backgroundBehind(QLabel* label)
{
    // The grab is taken from the whole window over the label's rectangle, so it holds what the
    // parents paint behind the label as well as its text.
    QWidget* window = label->window();
    const QImage image =
        window->grab(QRect(label->mapTo(window, QPoint(0, 0)), label->size())).toImage();
    // Every pixel colour is counted. The most frequent one is taken as the background, since the
    // strokes of a text cover fewer pixels than the field around them; on a tie, the lowest QRgb
    // wins, being the first in map order.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test slot, so every test
// starts from setUp's windows.
class ReadableTextsTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyBankTextFitsItsLabel();
    void everyBuiltSentenceFitsItsLabel();
    void everyControlStandsInsideItsWindow_data();
    void everyControlStandsInsideItsWindow();
    // Runs over the same six windows as the control-placement test.
    void noButtonHidesAText_data() { everyControlStandsInsideItsWindow_data(); }
    void noButtonHidesAText();
    void menuHoverTextsWrapInsideTheVisibleStatusLine();
    void everyLabelStandsOutFromItsBackground();
};

void ReadableTextsTest::initTestCase()
{
    registerWindows();
}

void ReadableTextsTest::init()
{
    setUp();
}

void ReadableTextsTest::cleanup()
{
    tearDown();
}

void ReadableTextsTest::everyBankTextFitsItsLabel()
{
    QStringList failures;
    QWidget* unit5 = showWindow("zoa_prn1");
    // Unit 5 texts are padded as they are checked: a space after each lead, a space before each
    // tail.
    failures << notFitting(unit5, "Label9", column(unit5Bank, &GapItem::baseSentence))
             << notFitting(unit5, "Label6", column(unit5Bank, &GapItem::lead, {}, " "))
             << notFitting(unit5, "Label7", column(unit5Bank, &GapItem::tail, " "))
             << notFitting(unit5, "Label8", column(unit5Bank, &GapItem::personHint));

    QStringList leads, tails, cues, hints;
    // Unit 10 rows keep their texts under row.text, which column cannot reach, so the four lists
    // are built here with the same padding.
    for (const Unit10Item& row : unit10Bank) {
        leads << row.text.lead.toString() + u' ';
        tails << u' ' + row.text.tail.toString();
        cues << row.text.baseSentence.toString();
        hints << row.text.personHint.toString();
    }
    QWidget* unit10 = showWindow("zoa_prn4");
    failures << notFitting(unit10, "Label6", leads) << notFitting(unit10, "Label7", tails)
             << notFitting(unit10, "Label9", cues) << notFitting(unit10, "Label8", hints);

    QWidget* transformations = showWindow("zoa_prn2");
    failures << notFitting(transformations, "Label9",
                           column(transformationBank, &TransformationItem::baseSentence))
             << notFitting(transformations, "Label8",
                           column(transformationBank, &TransformationItem::cue));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void ReadableTextsTest::everyBuiltSentenceFitsItsLabel()
{
    QStringList solutions, questions;
    everySentenceTheEngineBuilds(solutions, questions);
    // These lower bounds show that the enumeration really built sentences; with empty lists, every
    // fit check would pass with nothing checked.
    QVERIFY(solutions.size() > 300);
    QVERIFY(questions.size() > 50);
    QWidget* construction = showWindow("zoa_prn3");
    QStringList failures;
    failures << notFitting(construction, "Label3", solutions)
             << notFitting(construction, "Label10", solutions)
             << notFitting(construction, "Label7", questions)
             << notFitting(construction, "Label11", {"¿Qué?", "¿Quién?", "¿A quién?"});
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void ReadableTextsTest::everyControlStandsInsideItsWindow_data()
{
    QTest::addColumn<QByteArray>("window");
    // "alap" is the main menu. It is brought up through menuOnScreen, and every other window
    // through showWindow.
    QTest::newRow("main menu") << QByteArray("alap");
    QTest::newRow("About") << QByteArray("sobre");
    QTest::newRow("Unit 5") << QByteArray("zoa_prn1");
    QTest::newRow("transformations") << QByteArray("zoa_prn2");
    QTest::newRow("sentence construction") << QByteArray("zoa_prn3");
    QTest::newRow("Unit 10") << QByteArray("zoa_prn4");
}

// No control reaches past the edge of its window's client area, nor past the
// panel or frame that holds it: as laid out, and with every control that the
// program shows only later (Siguiente, Solución, pictures, messages) shown.
void ReadableTextsTest::everyControlStandsInsideItsWindow()
{
    QFETCH(QByteArray, window);
    QWidget* shown = window == "alap" ? menuOnScreen() : showWindow(window.constData());
    QVERIFY(shown);
    // For a main window, the client area is its central widget, which leaves out the menu bar; any
    // other window is its own client area.
    auto* withMenuBar = qobject_cast<QMainWindow*>(shown);
    QWidget* clientArea = withMenuBar ? withMenuBar->centralWidget() : shown;
    // The program's controls carry their laid-out names; the toolkit's own
    // parts of a control have none or one of its own.
    QList<QWidget*> controls;
    for (QWidget* child : clientArea->findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
            controls << child;
    // Guards against a filter that drops almost everything, which would pass with nothing checked.
    QVERIFY(controls.size() > 5);
    // Where a control reaches past what holds it, in twips as laid out.
    auto past = [](const QWidget* control, const QRect& placed, QSize room, const QString& what) {
        const int t = twipsPerPixel;
        return QStringLiteral("%1 (left %2, top %3, %4 x %5 twips) reaches past the %6 x %7 twips "
                              "of %8")
            .arg(control->objectName())
            .arg(placed.x() * t)
            .arg(placed.y() * t)
            .arg(placed.width() * t)
            .arg(placed.height() * t)
            .arg(room.width() * t)
            .arg(room.height() * t)
            .arg(what);
    };
    QStringList failures;
    // The first pass measures controls as laid out; hidden ones still have a geometry. The second
    // shows each control before measuring it, and leaves it shown.
    for (const bool everyControlShown : {false, true}) {
        for (QWidget* control : controls) {
            if (everyControlShown)
                control->show();
            // Mapping into the client area measures controls nested in panels against the window's
            // edge as well.
            const QRect inClientArea(control->mapTo(clientArea, QPoint(0, 0)), control->size());
            const QWidget* holder = control->parentWidget();
            // A control past the client area is reported only there; its holder is checked only
            // otherwise, in the holder's own coordinates.
            if (!clientArea->rect().contains(inClientArea))
                failures << past(control, inClientArea, clientArea->size(),
                                 QStringLiteral("the client area"));
            else if (holder != clientArea && !holder->rect().contains(control->geometry()))
                failures << past(control, control->geometry(), holder->size(),
                                 holder->objectName());
        }
    }
    // A control that overflows in both passes yields the same line twice.
    failures.removeDuplicates();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

// A caption the learner cannot read whole, or a button standing over a label's
// text, shows only on screen: as laid out, and after every exercise button has
// written its code and instruction.
void ReadableTextsTest::noButtonHidesAText()
{
    QFETCH(QByteArray, window);
    QWidget* shown = window == "alap" ? menuOnScreen() : showWindow(window.constData());
    QVERIFY(shown);
    // Only visible controls with a laid-out name count, as in the placement test.
    auto named = [](const QWidget* control) {
        return control->isVisible() && !control->objectName().isEmpty() &&
               !control->objectName().startsWith(u"qt_");
    };
    QStringList failures;
    auto look = [&] {
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
            if (!named(button))
                continue;
            // An '&' marks a mnemonic and is not drawn, so it is removed before the caption is
            // measured.
            const QString caption = QString(button->text()).remove(u'&');
            // The caption is drawn inside the button's frame.
            const int room =
                button->width() -
                2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            // Radio buttons are left out of the caption-width check.
            if (!qobject_cast<QRadioButton*>(button) &&
                button->fontMetrics().horizontalAdvance(caption) > room)
                failures << QStringLiteral("%1's caption \"%2\" is wider than the button")
                                .arg(button->objectName(), caption);
            // Only labels that are direct children of the button's parent are compared, so the
            // button's geometry and the label's position share one coordinate system.
            for (QLabel* label :
                 button->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!named(label) || label->text().trimmed().isEmpty())
                    continue;
                // The rectangle is the space the text itself takes, laid out in the label's
                // contents rect with its alignment and wrapping, then moved into the parent's
                // coordinates. A button over the empty part of a label is not a failure.
                const QRect drawn =
                    label->fontMetrics()
                        .boundingRect(label->contentsRect(),
                                      int(label->alignment()) |
                                          (label->wordWrap() ? Qt::TextWordWrap : 0),
                                      label->text())
                        .translated(label->pos());
                if (button->geometry().intersects(drawn))
                    failures << QStringLiteral("%1 stands over \"%2\" in %3")
                                    .arg(button->objectName(), label->text(), label->objectName());
            }
        }
    };
    look();
    // In the drill windows, each enabled "Command" button numbered 5 or more is clicked, and the
    // check is run again after each click. mid(7) skips the seven letters of "Command", so
    // "Command12" gives 12, and a name with no number gives 0 and is skipped.
    for (QPushButton* button : shown->findChildren<QPushButton*>())
        if (named(button) && button->isEnabled() && button->objectName().startsWith(u"Command") &&
            button->objectName().mid(7).toInt() >= 5 && window != "alap") {
            button->click();
            look();
        }
    failures.removeDuplicates();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void ReadableTextsTest::menuHoverTextsWrapInsideTheVisibleStatusLine()
{
    QWidget* menu = menuOnScreen();
    QVERIFY(menu);
    // The full-screen backdrop would take the mouse moves on this platform.
    delete WindowRegistry::find(QStringLiteral("hatter"));
    auto* line = control<QLabel>(menu, "Label3");
    QWidget* clientArea = line->parentWidget();
    QStringList texts;
    // Each tool button whose name starts with "Ani" is hovered in turn, and the status line's text
    // is taken after every move.
    for (QToolButton* icon : menu->findChildren<QToolButton*>()) {
        if (!icon->objectName().startsWith(QStringLiteral("Ani")))
            continue;
        QTest::mouseMove(icon, QPoint(5, 5));
        texts << line->text();
    }
    QTest::mouseMove(control<QPushButton>(menu, "Command1"), QPoint(5, 5));
    texts << line->text();
    // A point 70 pixels above the bottom of the client area is hovered to get the credit line.
    QTest::mouseMove(clientArea, QPoint(5, clientArea->height() - 70));
    texts << line->text();
    // Every icon's text, Cerrar's and the credit.
    QCOMPARE(texts.size(), qsizetype(exerciseCatalogue().size()) + 2);

    // The part of the status line that shows is its geometry cut to the client area.
    const QRect seen = line->geometry() & clientArea->rect();
    QStringList failures;
    for (const QString& text : texts) {
        // An empty text means some hover set nothing; the message lists every text collected,
        // joined by '|'.
        QVERIFY2(!text.isEmpty(), qPrintable(texts.join(u'|')));
        // The text is always laid out wrapped here, whatever the label's own setting, and must
        // fall inside the part that shows once moved into client-area coordinates.
        const QRect drawn = line->fontMetrics().boundingRect(
            line->contentsRect(), int(line->alignment()) | Qt::TextWordWrap, text);
        if (!seen.contains(drawn.translated(line->pos())))
            failures << text;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void ReadableTextsTest::everyLabelStandsOutFromItsBackground()
{
    QStringList failures;
    // Every visible label with a non-blank text is checked: its WindowText colour against the
    // colour behind it. Below 4.5 : 1 it fails, reported with two decimals and the first 30
    // characters of its text.
    auto check = [&failures](QWidget* window) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            const QColor text = label->palette().color(QPalette::WindowText);
            const double ratio = contrastRatio(text, backgroundBehind(label));
            if (ratio < 4.5)
                failures << QStringLiteral("%1 %2 \"%3\": %4 : 1")
                                .arg(window->objectName(), label->objectName(),
                                     label->text().left(30))
                                .arg(ratio, 0, 'f', 2);
        }
    };
    QWidget* menu = menuOnScreen();
    QVERIFY(menu);
    delete WindowRegistry::find(QStringLiteral("hatter"));
    // Hovering AniButton9 fills the status line, so Label3 is checked with text in it rather than
    // skipped as blank.
    QTest::mouseMove(control<QToolButton>(menu, "AniButton9"), QPoint(5, 5));
    QVERIFY(!control<QLabel>(menu, "Label3")->text().isEmpty());
    check(menu);
    check(showWindow("sobre"));

    // The drill windows with an item on screen.
    for (const char* name : {"zoa_prn1", "zoa_prn2", "zoa_prn4"}) {
        QWidget* drill = showWindow(name);
        // Command5 and then Command1 are clicked, in that order, before the drill window is
        // checked.
        control<QPushButton>(drill, "Command5")->click();
        control<QPushButton>(drill, "Command1")->click();
        check(drill);
    }

    // The sentence-construction window: both badges, each question word on
    // its coloured field, and the wrong-answer message.
    QWidget* construction = showWindow("zoa_prn3");
    // The window is opened for an exercise before any option is chosen.
    qobject_cast<ConstructionWindow*>(construction)->openForExercise();
    auto choose = [construction](const char* name) { chooseOption(construction, name); };
    // Two subjects, two persons and three draws give twelve checks, each after a fresh Command6
    // click.
    for (const char* subject : {"Option3D8", "Option3D9"}) {
        choose("Option3D2");
        choose("Option3D10");
        choose(subject);
        for (const char* person : {"D1", "D3"}) {
            for (const double word : {0.1, 0.5, 0.9}) {
                choose("D2"); // a new run each time
                choose(person);
                // The second scripted value plays the part of the question-word draw in
                // everySentenceTheEngineBuilds.
                desktop->scriptRandom({0.0, word});
                control<QPushButton>(construction, "Command6")->click();
                check(construction);
            }
        }
    }
    choose("Option3D7");
    desktop->scriptRandom({0.0, 0.9}); // "A quién", on dark brown
    control<QPushButton>(construction, "Command6")->click();
    // This confirms that the scripted draw really put "¿A quién?" on screen before the checks
    // below rely on it.
    QCOMPARE(control<QLabel>(construction, "Label11")->text(), QStringLiteral("¿A quién?"));
    auto* box = control<QLineEdit>(construction, "Text2");
    // A wrong answer makes Label4 appear; it is confirmed visible so that its contrast is checked
    // too.
    box->setText(QStringLiteral("¿Nada?"));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(control<QLabel>(construction, "Label4")->isVisible());
    check(construction);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

// QTEST_MAIN supplies main for the test object. The moc file is included because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(ReadableTextsTest)
#include "tst_readable_texts.moc"
