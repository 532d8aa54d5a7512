// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner who types and clicks at random, over the whole program. After
// every action the program must still be in a state it allows: the backdrop
// and one of menu or drill window open, no item shown twice in a run, a run
// that ends exactly when all its items are answered, and no action that hangs.

#include "app/about_window.h"
#include "app/startup.h"
#include "exercise_sizes.h"
#include "gap_answers.h"
#include "heard_as_words.h"
#include "recording_desktop.h"
#include "transformation/transformation_bank.h"
#include "ui/picture_box.h"
#include "ui/spoken_titles.h"
#include "ui/spoken_words.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace {

const char* const drillWindows[] = {"zoa_prn1", "zoa_prn2", "zoa_prn3", "zoa_prn4"};

// What the learner sees of a drill run in one window.
struct RunView {
    bool running = false;
    QString item;        // identifies the item on screen
    QString rightAnswer; // what the window accepts for it
    int size = 0;        // items in the run
};

RunView gapView(QWidget* w)
{
    RunView view;
    view.running = !findControl<QAbstractButton>(w, "Command1")->isEnabled() &&
                   findControl<QAbstractButton>(w, "Command2")->isVisible() &&
                   findControl<QAbstractButton>(w, "Command2")->isEnabled();
    const QString lead = findControl<QLabel>(w, "Label6")->text();
    const QString tail = findControl<QLabel>(w, "Label7")->text();
    const QString base = findControl<QLabel>(w, "Label9")->text();
    view.item = lead + u'|' + tail + u'|' + base;
    view.size = exerciseSize(findControl<QLabel>(w, "Label1")->text());
    view.rightAnswer = gapAnswerOnScreen(w);
    return view;
}

RunView transformationView(QWidget* w, std::mt19937_64& rng)
{
    RunView view;
    view.running = !findControl<QAbstractButton>(w, "Command1")->isEnabled() &&
                   findControl<QAbstractButton>(w, "Command2")->isVisible() &&
                   findControl<QAbstractButton>(w, "Command2")->isEnabled();
    view.item = findControl<QLabel>(w, "Label9")->text();
    view.size = exerciseSize(findControl<QLabel>(w, "Label1")->text());
    for (const TransformationItem& row : transformationBank)
        if (row.baseSentence == view.item)
            view.rightAnswer = (rng() % 2 && !row.altAnswer.isEmpty()) ? row.altAnswer.toString()
                                                                       : row.answer.toString();
    return view;
}

RunView constructionView(QWidget* w)
{
    RunView view;
    view.running = findControl<QAbstractButton>(w, "Command7")->isVisible();
    view.item = QString::number(findControl<PictureBox>(w, "Image1")->property("resource").toInt());
    view.rightAnswer = findControl<QLabel>(w, "Label3")->text();
    view.size = 8;
    return view;
}

} // namespace

class RandomLearner {
public:
    RandomLearner(std::uint64_t seed, RecordingDesktop& desktop)
        : seed(seed)
        , rng(seed)
        , desktop(desktop)
    {
        desktop.seedRandom(seed * 7919 + 1);
    }

    // Runs the actions; on a broken rule, says which and where.
    QString run(int actions);

    // What the learner got through, so that a quiet run is not mistaken for a good one.
    int runsEnded = 0;
    int itemsShown = 0;
    int restarts = 0;
    int splashesPlayedWith = 0;
    // The boxes held open since the program's first start again.
    int boxesHeldAfterARestart = 0;
    QString startFault;
    std::set<QString> windowsVisited;
    int seedsRun = 0;

private:
    QWidget* frontWindow() const;
    QString drillWindowName() const;
    RunView view(QWidget* window);
    QString act();
    QString checkState(const QString& action);
    void startProgramAgain();
    void playWithTheSplash();
    QString clickAnythingOn(QWidget* window, const char* name = nullptr);

    // The learner's step that ends the program, taken inside the program's
    // event loop as main() runs it. Asked outside any event loop, the
    // toolkit's quit would stay pending, and every real box the program opens
    // after its next start would return at once, unanswered.
    void endTheProgram(const std::function<void()>& step);

    QString randomText();
    QString nearMiss(QString right);
    int pick(int n) { return int(rng() % std::uint64_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    std::uint64_t seed;
    std::mt19937_64 rng;
    RecordingDesktop& desktop;
    QStringList log;
    // How many boxes the desktop had held when the program first started again.
    int boxesHeldAtTheFirstRestart = -1;

    // The run being watched.
    QPointer<QWidget> runWindow;
    std::set<QString> itemsOfRun;
    QString lastItem;
    int runSize = 0;
};

QString RandomLearner::run(int actions)
{
    startProgramAgain();
    for (int i = 0; i < actions; ++i) {
        QElapsedTimer clock;
        clock.start();
        const int eventsBefore = int(desktop.events.size());
        const QString action = act();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        log << action;
        if (log.size() > 12)
            log.removeFirst();
        // A hang shows as an action that does not come back; a generous bound
        // tells it from a slow machine.
        if (clock.elapsed() > 20000)
            return QStringLiteral("seed %1 action %2: '%3' took %4 ms")
                .arg(seed)
                .arg(i)
                .arg(action)
                .arg(clock.elapsed());
        // A run ends with its message exactly when all its items were shown.
        const QStringList newEvents = desktop.events.mid(eventsBefore);
        const bool ended = std::any_of(newEvents.begin(), newEvents.end(), [](const QString& e) {
            return e.contains(QStringLiteral("El ejercicio ha terminado"));
        });
        QString broken;
        if (ended && runSize > 0 && int(itemsOfRun.size()) != runSize)
            broken = QStringLiteral("run ended after %1 of %2 items")
                         .arg(itemsOfRun.size())
                         .arg(runSize);
        if (ended) {
            ++runsEnded;
            itemsOfRun.clear();
            lastItem.clear();
        }
        // Every box is heard in words, its title and its text.
        for (const RecordingDesktop::Message& box : desktop.messages)
            if (broken.isEmpty() && (!isSpokenAsWords(titleInWords(box.title)) ||
                                     !isSpokenAsWords(spokenText(box.text))))
                broken = QStringLiteral("the box \"%1\" is heard with marks: \"%2\" \"%3\"")
                             .arg(box.title, titleInWords(box.title), spokenText(box.text));
        if (broken.isEmpty() && desktop.boxesReturnedUnanswered > 0)
            broken = QStringLiteral("a box returned by itself, before a key answered it");
        if (broken.isEmpty())
            broken = startFault;
        if (broken.isEmpty())
            broken = checkState(action);
        if (!broken.isEmpty())
            return QStringLiteral("seed %1 action %2: %3\nlast actions:\n  %4")
                .arg(seed)
                .arg(i)
                .arg(broken, log.join(QStringLiteral("\n  ")));
        desktop.events.clear();
        desktop.messages.clear();
    }
    if (boxesHeldAtTheFirstRestart >= 0)
        boxesHeldAfterARestart = desktop.boxesHeld - boxesHeldAtTheFirstRestart;
    return {};
}

void RandomLearner::startProgramAgain()
{
    discardWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (restarts == 1)
        boxesHeldAtTheFirstRestart = desktop.boxesHeld;
    startupDone = false;
    startProgram();
    ++restarts;
    // The splash gives way on its first tick. Most starts do not wait for it;
    // some click about on it meanwhile, "Mi ez?" included, whose box may
    // still be open when the tick comes.
    if (QWidget* splash = openWindow("sobre")) {
        if (chance(40))
            playWithTheSplash();
        else if (!chance(5) || !QTest::qWaitFor([] { return openWindow("alap") != nullptr; }, 2000))
            tick(splash->findChild<QTimer*>(QStringLiteral("Timer1")));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runWindow = nullptr;
    itemsOfRun.clear();
    lastItem.clear();
}

void RandomLearner::endTheProgram(const std::function<void()>& step)
{
    if (!programEndsWithin(step))
        startFault = QStringLiteral("the program did not end");
}

void RandomLearner::playWithTheSplash()
{
    for (int clicks = 0; clicks < 4 && openWindow("sobre") && !openWindow("alap"); ++clicks) {
        QTest::qWait(pick(120));
        if (QWidget* splash = openWindow("sobre"))
            clickAnythingOn(splash, chance(60) ? "Image2" : nullptr);
    }
    ++splashesPlayedWith;
    if (!QTest::qWaitFor(
            [] { return openWindow("alap") != nullptr && openWindow("sobre") == nullptr; }, 2000))
        startFault = QStringLiteral("the splash did not give way to the menu");
}

// A click on the named part of the window, or on any visible part of it.
QString RandomLearner::clickAnythingOn(QWidget* window, const char* name)
{
    QWidget* target = name ? findControl<QWidget>(window, name) : nullptr;
    if (!target) {
        QList<QWidget*> parts;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible())
                parts << w;
        if (parts.isEmpty())
            return QStringLiteral("nothing to click on %1").arg(window->objectName());
        target = parts[pick(int(parts.size()))];
    }
    const QString targetName = target->objectName();
    QTest::mouseClick(
        target, Qt::LeftButton, {},
        QPoint(pick(std::max(1, target->width())), pick(std::max(1, target->height()))));
    return QStringLiteral("click %1 on %2").arg(targetName, window->objectName());
}

QString RandomLearner::drillWindowName() const
{
    for (const char* name : drillWindows)
        if (openWindow(name))
            return QString::fromLatin1(name);
    return {};
}

QWidget* RandomLearner::frontWindow() const
{
    if (QWidget* about = openWindow("sobre");
        about && !findControl<QTimer>(about, "Timer1")->isActive())
        return about;
    if (QWidget* menu = openWindow("alap"))
        return menu;
    const QString drill = drillWindowName();
    return drill.isEmpty() ? nullptr : WindowRegistry::find(drill);
}

RunView RandomLearner::view(QWidget* window)
{
    const QString name = window->objectName();
    if (name == u"zoa_prn1" || name == u"zoa_prn4")
        return gapView(window);
    if (name == u"zoa_prn2")
        return transformationView(window, rng);
    return constructionView(window);
}

QString RandomLearner::randomText()
{
    static const char32_t pieces[] = {U'a',          U'á',          U'n',      U'ñ',      U' ',
                                      U'¿',          U'?',          U'.',      U'\u0301', U'\u0303',
                                      U'\U0001F600', U'\U00010400', U'\u0001', U'\u001B', U'\u202E',
                                      U'\u05D0',     U'\u0627',     U'\u200B', U'\uFEFF', U'\n',
                                      U'\t',         U'ß',          U'ǆ',      U'İ'};
    QString text;
    const int length = pick(40);
    for (int i = 0; i < length; ++i) {
        const char32_t c = pieces[pick(int(std::size(pieces)))];
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

QString RandomLearner::nearMiss(QString right)
{
    if (right.isEmpty())
        return QStringLiteral("x");
    const int at = pick(int(right.size()));
    switch (pick(4)) {
    case 0:
        right.remove(at, 1);
        break;
    case 1:
        right[at] = right[at].isUpper() ? right[at].toLower() : right[at].toUpper();
        break;
    case 2:
        right.replace(u'á', u'a').replace(u'é', u'e').replace(u'í', u'i').replace(u'ó', u'o');
        right.insert(at, u'e');
        break;
    default:
        right.insert(at, QStringLiteral("  "));
        break;
    }
    return right;
}

QString RandomLearner::act()
{
    QWidget* front = frontWindow();
    if (!front)
        return QStringLiteral("nothing in front");
    auto* box = findControl<QLineEdit>(front, "Text2");
    // Without an item on screen, a learner mostly clicks (Comenzar, an exercise);
    // with one, mostly answers, so that runs also come to their end.
    const bool running = box && box->isVisible() && view(front).running;
    const bool canType = box && box->isVisible() && (running || chance(20));
    int kind = pick(100);
    if (running && kind < 30 && chance(70))
        kind = 40;

    // Now and then the learner ends the program and starts it again.
    if (chance(1) && chance(40)) {
        startProgramAgain();
        return QStringLiteral("start the program again");
    }
    // The About box: its pictures, its "&Vale", anything on it.
    if (front->objectName() == u"sobre" && chance(50))
        return clickAnythingOn(front, chance(50) ? "Image2" : nullptr);

    if (kind < 30 || !canType) {
        // A click on any visible, enabled control of the window in front.
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : front->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->objectName() != u"Command3")
                buttons << b;
        if (buttons.isEmpty())
            return QStringLiteral("no button");
        QAbstractButton* b = buttons[pick(int(buttons.size()))];
        const QString name = b->objectName();
        const QPoint at =
            qobject_cast<QRadioButton*>(b) ? QPoint(8, b->height() / 2) : b->rect().center();
        const auto click = [b, at] { QTest::mouseClick(b, Qt::LeftButton, {}, at); };
        if (front->objectName() == u"alap" && name == u"Command1")
            endTheProgram(click);
        else
            click();
        return QStringLiteral("click %1 in %2").arg(name, front->objectName());
    }
    if (kind < 55) {
        const QString right = view(front).rightAnswer;
        box->setText(chance(20) ? right.toLower() : right);
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("answer '%1'").arg(box->text().left(60));
    }
    if (kind < 65) {
        const QString typed = nearMiss(view(front).rightAnswer);
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("near miss '%1'").arg(typed);
    }
    if (kind < 70) {
        static const char keys[] = "';`\\/[@#";
        QString typed;
        for (int i = pick(6); i >= 0; --i) {
            const QString key(QChar(keys[pick(8)]));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(box, &press);
            typed += key;
        }
        if (chance(50))
            QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("accent keys %1").arg(typed);
    }
    if (kind < 75) {
        box->setText(QString(pick(8), u' '));
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("blanks");
    }
    if (kind < 80) {
        const QString typed = randomText();
        if (chance(50)) {
            box->setText(typed);
        } else {
            for (const char32_t c : typed.toUcs4()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                QString::fromUcs4(&c, 1));
                QApplication::sendEvent(box, &press);
            }
        }
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("random text of %1 letters").arg(typed.size());
    }
    if (kind < 81 && chance(10)) {
        box->setText(QStringLiteral("se lo  ").repeated(150 * 1024));
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("a megabyte pasted");
    }
    if (kind < 87) {
        QList<QAction*> items;
        for (QAction* a : front->findChildren<QAction*>())
            if (a->objectName() == u"mnuOntop" || a->objectName() == u"acerca" ||
                a->objectName() == u"como")
                items << a;
        if (items.isEmpty())
            return QStringLiteral("no menu item");
        QAction* item = items[pick(int(items.size()))];
        item->trigger();
        return QStringLiteral("menu %1").arg(item->objectName());
    }
    if (kind < 94) {
        const QList<QWidget*> widgets = front->findChildren<QWidget*>();
        QWidget* target = widgets[pick(int(widgets.size()))];
        if (!target->isVisible())
            return QStringLiteral("hover nothing");
        const QPointF at(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        return QStringLiteral("hover %1").arg(target->objectName());
    }
    if (kind < 96) {
        const QString name = front->objectName();
        if (name == u"alap")
            endTheProgram([front] { closeThroughFrame(front); });
        else
            closeThroughFrame(front);
        return QStringLiteral("close %1 through its frame").arg(name);
    }
    QTest::keyClick(box, Qt::Key_Return);
    return QStringLiteral("Enter");
}

QString RandomLearner::checkState(const QString& action)
{
    if (!openWindow("hatter")) {
        // The program has ended, as the learner asked: start it again.
        const bool asked = action.contains(QStringLiteral("Command1 in alap")) ||
                           action.contains(QStringLiteral("close alap"));
        if (!asked)
            return QStringLiteral("the program ended by itself");
        startProgramAgain();
        return {};
    }
    int open_ = openWindow("alap") ? 1 : 0;
    for (const char* name : drillWindows)
        open_ += openWindow(name) ? 1 : 0;
    if (open_ != 1)
        return QStringLiteral("%1 windows besides the backdrop").arg(open_);

    const QString drill = drillWindowName();
    QWidget* w = drill.isEmpty() ? nullptr : WindowRegistry::find(drill);
    if (w != runWindow) {
        runWindow = w;
        itemsOfRun.clear();
        lastItem.clear();
    }
    if (!w)
        return {};
    windowsVisited.insert(w->objectName());
    if (const QWidget* keys = w->focusWidget(); keys && (!keys->isVisible() || !keys->isEnabled()))
        return QStringLiteral("the keys rest on %1, %2")
            .arg(keys->objectName(),
                 keys->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    const RunView now = view(w);
    if (!now.running) {
        itemsOfRun.clear();
        lastItem.clear();
        return {};
    }
    if (now.item != lastItem) {
        if (!itemsOfRun.insert(now.item).second)
            return QStringLiteral("item '%1' shown twice in one run").arg(now.item);
        ++itemsShown;
        lastItem = now.item;
    }
    if (now.size < 0)
        return QStringLiteral("a run of an exercise whose size the learner does not know");
    runSize = now.size;
    if (now.rightAnswer.isEmpty())
        return QStringLiteral("item '%1' on screen has no answer").arg(now.item);
    if (now.size && int(itemsOfRun.size()) > now.size)
        return QStringLiteral("more items than the exercise has");
    return {};
}

class RandomLearnerTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void randomLearner_data();
    void randomLearner();
    void cleanupTestCase();

private:
    std::set<QString> windowsVisited;
    int seedsRun = 0;
};

void RandomLearnerTest::randomLearner_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    // Replay a failing seed with: tst_random_learner randomLearner:<seed>
    // Odd seeds hold every message box open for a while, as a learner does.
    for (quint64 seed = 1; seed <= 10; ++seed)
        QTest::newRow(QByteArray::number(seed)) << seed << 5000;
}

void RandomLearnerTest::randomLearner()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    const bool holdsBoxes = seed % 2 == 1;
    if (holdsBoxes)
        desktop->holdBoxes(seed);
    else
        desktop->answerAtOnce();
    RandomLearner learner(seed, *desktop);
    const QString broken = learner.run(actions);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    // Printed directly: the toolkit's own warnings may have used up Qt Test's message quota.
    std::printf(
        "seed %llu%s: %d runs ended, %d items shown, %d starts (%d splashes clicked about), %d "
        "drill windows visited, %d boxes held after a restart\n",
        static_cast<unsigned long long>(seed), holdsBoxes ? " with boxes held" : "",
        learner.runsEnded, learner.itemsShown, learner.restarts, learner.splashesPlayedWith,
        int(learner.windowsVisited.size()), learner.boxesHeldAfterARestart);
    QVERIFY(learner.runsEnded > 0);
    // Boxes held after the program has been started again, each until its
    // key: a quit left pending by an earlier end would make them return at once.
    if (holdsBoxes)
        QVERIFY2(learner.boxesHeldAfterARestart > 0,
                 "no box held after the program was started again");
    windowsVisited.insert(learner.windowsVisited.begin(), learner.windowsVisited.end());
    ++seedsRun;
}

void RandomLearnerTest::cleanupTestCase()
{
    // Between them, the learners of a whole run got into every drill window.
    if (seedsRun == 10)
        QCOMPARE(int(windowsVisited.size()), 4);
}

QTEST_MAIN(RandomLearnerTest)
#include "tst_random_learner.moc"
