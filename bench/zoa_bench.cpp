// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program against the toolkit doing the same: start-up, launching,
// judging and the grammar engine, each against a twin made of bare Qt
// Widgets, measured in turn in one run and printed as a table of ratios,
// with memory beside them. Run it on an X server (make bench starts a
// virtual one).

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "construction/construction_item.h"
#include "construction/construction_window.h"
#include "construction/sentence_patterns.h"
#include "construction/vocabulary.h"
#include "copy_of_window.h"
#include "drills/unit5_bank.h"
#include "memory.h"
#include "on_screen.h"
#include "recording_desktop.h"
#include "ui/window_registry.h"
#include "window_copy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// One figure of the table: its runs, and the one value judged against the
// target, the median of the runs or the worst of them. Most figures are the
// program's time over its twin's, the same action done by bare Qt Widgets in
// the same run, the two measured in turn so that the machine's mood of the
// moment falls on both; their times stand beside the ratio.
struct Figure {
    QString name;
    std::vector<double> runs;
    QString unit;
    // None for a figure printed for information only.
    std::optional<double> target;
    bool judgedByWorst = false;
    std::vector<double> programMs = {};
    std::vector<double> twinMs = {};

    double value() const;
    bool met() const { return target && !runs.empty() && value() <= *target; }
};

std::vector<Figure> figures;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Figure::value() const
{
    return judgedByWorst ? *std::max_element(runs.begin(), runs.end()) : median(runs);
}

// "min–max" of the runs, or a dash for a single measurement.
QString spread(const std::vector<double>& runs)
{
    if (runs.size() < 2)
        return QStringLiteral("–");
    const auto [low, high] = std::minmax_element(runs.begin(), runs.end());
    return QStringLiteral("%1–%2").arg(*low, 0, 'f', 2).arg(*high, 0, 'f', 2);
}

double milliseconds(long long from, long long to)
{
    return double(to - from) / 1e6;
}

// Each pair's ratio: the runs were made in turn, so a pair shares the
// machine's mood of the moment.
std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> result;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] > 0 && b[i] > 0)
            result.push_back(a[i] / b[i]);
    return result;
}

void addRatio(const QString& name, const std::vector<double>& program,
              const std::vector<double>& twin, double target, bool judgedByWorst = false)
{
    figures.push_back(
        {name, ratios(program, twin), QStringLiteral("×"), target, judgedByWorst, program, twin});
}

// Runs the event loop until `done` holds, or a few seconds pass. The loop
// sleeps until the next event arrives and `done` is asked after each pass,
// so the wait ends with the event that ends it; a timer at the deadline
// wakes the loop when nothing else does (armed again should it come early).
bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        if (!wake.isActive())
            wake.start(std::max<qint64>(1, deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Lets what the program does after a window is on screen run out; not timed.
void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

bool exposed(const QWidget* window)
{
    return window && window->windowHandle() && window->windowHandle()->isExposed();
}

struct ProcessRun {
    double startupMs = 0;
    double tickToMenuMs = 0;
    double peakKb = 0;
};

ProcessRun runProcess(const QString& program, const QStringList& arguments = {})
{
    ProcessRun run;
    QProcess process;
    const long long started = monotonicNanoseconds();
    process.start(program, arguments);
    process.waitForFinished(20000);
    long long tick = 0, menu = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        if (words[0] == "on-screen")
            run.startupMs = milliseconds(started, words[1].toLongLong());
        else if (words[0] == "tick")
            tick = words[1].toLongLong();
        else if (words[0] == "menu")
            menu = words[1].toLongLong();
        else if (words[0] == "peak-kb")
            run.peakKb = words[1].toDouble();
    }
    if (tick && menu > tick)
        run.tickToMenuMs = milliseconds(tick, menu);
    return run;
}

QString medianAndSpread(const std::vector<double>& runs)
{
    return QStringLiteral("%1 ms (%2)").arg(median(runs), 0, 'f', 1).arg(spread(runs));
}

// The main menu as the program shows it, written down for its twins.
WindowCopy menuCopy()
{
    discardWindows();
    startupDone = true;
    QWidget* menu = WindowRegistry::show(QStringLiteral("alap"));
    waitFor([menu] { return exposed(menu); });
    WindowCopy copy = copyOfWindow(menu);
    discardWindows();
    return copy;
}

// Start-up against the toolkit's floor: a window with one line of text pays
// for the font database as the splash does, so it is the yardstick; the empty
// window is printed for reference. The same fresh processes give the cold
// path from the splash's tick to the main menu, against a bare program whose
// timer shows the menu's twin over its window with one line of text.
void startUpAgainstTheBareWindow(const QString& folder, const QString& menuFile)
{
    const int runs = 61;
    std::vector<double> bare, withText, zoa, tickToMenu, twinTickToMenu, extraKb;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun b = runProcess(folder + QStringLiteral("/bare_window"));
        const ProcessRun t =
            runProcess(folder + QStringLiteral("/bare_window"), {QStringLiteral("text")});
        const ProcessRun z = runProcess(folder + QStringLiteral("/startup_probe"));
        const ProcessRun m =
            runProcess(folder + QStringLiteral("/bare_window"), {QStringLiteral("menu"), menuFile});
        bare.push_back(b.startupMs);
        withText.push_back(t.startupMs);
        zoa.push_back(z.startupMs);
        tickToMenu.push_back(z.tickToMenuMs);
        twinTickToMenu.push_back(m.tickToMenuMs);
        extraKb.push_back((z.peakKb - b.peakKb) / 1024);
    }
    std::printf("start-up (medians of %d, min–max): bare window %s, bare window with one line "
                "of text %s, splash %s; splash / bare window %.2f ×\n",
                runs, qPrintable(medianAndSpread(bare)), qPrintable(medianAndSpread(withText)),
                qPrintable(medianAndSpread(zoa)), median(ratios(zoa, bare)));
    addRatio(QStringLiteral("start-up, splash on screen / bare window with one line of text"), zoa,
             withText, 1.15);
    figures.push_back({QStringLiteral("peak memory, menu open, above the bare window"), extraKb,
                       QStringLiteral("MB"), 15});
    addRatio(QStringLiteral("splash tick to main menu on screen, fresh process"), tickToMenu,
             twinTickToMenu, 1.5);
}

// Records the time of the first tick of the timer it watches.
struct FirstTick : QObject {
    long long at = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && !at)
            at = monotonicNanoseconds();
        return false;
    }
};

// Every twin on screen goes (each deletes itself on close).
void closeTwins()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName().startsWith(u"twin"))
            window->close();
}

// The twin of the splash's tick: a window with one line of text whose timer
// shows the menu's twin and closes the window.
double twinTickToMenu(const WindowCopy& menu)
{
    auto* first = new QLabel(QStringLiteral("(Vadidurudo rerezererora de español)"));
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
    first->resize(408, 239);
    first->show();
    waitFor([first] { return exposed(first); });
    long long tick = 0, shown = 0;
    OnScreen probe(QStringLiteral("twin"), [&](QWidget*) { shown = monotonicNanoseconds(); });
    QTimer::singleShot(200, Qt::PreciseTimer, first, [&] {
        tick = monotonicNanoseconds();
        buildTwin(menu, QStringLiteral("twin"))->show();
        first->close();
    });
    waitFor([&] { return shown != 0; });
    const double ms = tick && shown ? milliseconds(tick, shown) : 0;
    closeTwins();
    settle(30);
    return ms;
}

void splashTickToMenu(const WindowCopy& menu)
{
    std::vector<double> program, twin;
    for (int i = 0; i < 9; ++i) {
        discardWindows();
        startupDone = false;
        long long shown = 0;
        startProgram();
        QWidget* splash = WindowRegistry::find(QStringLiteral("sobre"));
        FirstTick tick;
        splash->findChild<QTimer*>(QStringLiteral("Timer1"))->installEventFilter(&tick);
        OnScreen probe(QStringLiteral("alap"), [&](QWidget*) { shown = monotonicNanoseconds(); });
        waitFor([&] { return shown != 0; });
        settle(30);
        discardWindows();
        const double twinMs = twinTickToMenu(menu);
        // The first start in this process warms it; fresh processes are measured above.
        if (i > 0 && tick.at && shown && twinMs > 0) {
            program.push_back(milliseconds(tick.at, shown));
            twin.push_back(twinMs);
        }
    }
    addRatio(QStringLiteral("splash tick to main menu on screen, warm"), program, twin, 1.5);
}

// A click on an icon of the menu's twin, whose handler shows the twin of the
// drill window and closes the menu, as the menu does: from the click to the
// window on screen.
double twinClick(const WindowCopy& menu, const WindowCopy& drill, const char* icon)
{
    QWidget* menuTwin = buildTwin(menu, QStringLiteral("twin menu"));
    menuTwin->show();
    waitFor([menuTwin] { return exposed(menuTwin); });
    settle(20);
    auto* button = menuTwin->findChild<QToolButton*>(QLatin1String(icon));
    if (!button)
        return 0;
    QObject::connect(button, &QToolButton::clicked, menuTwin, [&drill, menuTwin] {
        buildTwin(drill, QStringLiteral("twin"))->show();
        menuTwin->close();
    });
    long long shown = 0;
    OnScreen probe(QStringLiteral("twin"), [&](QWidget*) { shown = monotonicNanoseconds(); });
    const long long clicked = monotonicNanoseconds();
    button->click();
    waitFor([&] { return shown != 0; });
    closeTwins();
    settle(20);
    return shown ? milliseconds(clicked, shown) : 0;
}

// Every icon clicked in rounds, each against its twin's click. Per window the
// median of all its clicks' ratios, and its worst icon: the icon whose clicks
// have the highest median ratio. The construction window has one icon, and
// the worst of several medians is what a busy machine moves most: each icon
// is clicked often enough for its median to hold still.
void iconClickToWindow(const WindowCopy& menuOfCopies)
{
    struct Clicks {
        std::vector<double> program, twin;
    };
    std::map<const CatalogueRow*, Clicks> perIcon;
    std::map<const CatalogueRow*, WindowCopy> drills;
    for (int round = 0; round < 12; ++round) {
        for (const CatalogueRow& row : exerciseCatalogue()) {
            discardWindows();
            startupDone = true;
            auto* menu = WindowRegistry::showAs<MainMenu>(MainMenu::registryName.toString());
            waitFor([menu] { return exposed(menu); });
            settle(20);
            long long shown = 0;
            QPointer<QWidget> drill;
            OnScreen probe(row.window.toString(), [&](QWidget* window) {
                shown = monotonicNanoseconds();
                drill = window;
            });
            auto* icon = menu->findChild<QAbstractButton*>(QLatin1String(row.icon.name));
            const long long clicked = monotonicNanoseconds();
            icon->click();
            waitFor([&] { return shown != 0; });
            // The first round loads fonts and pictures once, and writes the
            // windows down for their twins.
            if (round == 0 && drill)
                drills[&row] = copyOfWindow(drill);
            discardWindows();
            const double twinMs = twinClick(menuOfCopies, drills[&row], row.icon.name);
            if (round > 0 && shown && twinMs > 0) {
                perIcon[&row].program.push_back(milliseconds(clicked, shown));
                perIcon[&row].twin.push_back(twinMs);
            }
        }
    }
    std::map<QString, Clicks> perWindow;
    std::map<QString, std::vector<double>> iconMedians;
    for (const auto& [row, clicks] : perIcon) {
        Clicks& window = perWindow[row->window.toString()];
        window.program.insert(window.program.end(), clicks.program.begin(), clicks.program.end());
        window.twin.insert(window.twin.end(), clicks.twin.begin(), clicks.twin.end());
        iconMedians[row->window.toString()].push_back(median(ratios(clicks.program, clicks.twin)));
    }
    for (const auto& [window, clicks] : perWindow) {
        addRatio(QStringLiteral("icon click to %1 on screen (median)").arg(window), clicks.program,
                 clicks.twin, 1.5);
        figures.push_back({QStringLiteral("icon click to %1 on screen (worst icon)").arg(window),
                           iconMedians[window], QStringLiteral("×"), 2, true, clicks.program,
                           clicks.twin});
    }
}

// The four labels in which a gap window shows its item, in the order the
// window fills them: the base sentence, the lead, the tail, the person hint.
constexpr std::array<const char*, 4> itemLabels = {"Label9", "Label6", "Label7", "Label8"};
using ItemTexts = std::array<QString, 4>;

// The item of the bank the window shows, found by the texts of its labels;
// none when the labels are empty, at the end of a run.
const GapItem* itemOnScreen(const QWidget* window)
{
    ItemTexts shown;
    for (std::size_t i = 0; i < itemLabels.size(); ++i)
        shown[i] = window->findChild<QLabel*>(QLatin1String(itemLabels[i]))->text();
    for (const GapItem& item : unit5Bank)
        if (item.baseSentence == shown[0] && item.lead.toString() + u' ' == shown[1] &&
            u' ' + item.tail.toString() == shown[2] && item.personHint == shown[3])
            return &item;
    return nullptr;
}

// What the window shows of an item in its labels, read from the bank; empty
// labels for none.
ItemTexts textsOf(const GapItem* item)
{
    if (!item)
        return {};
    return {item->baseSentence.toString(), item->lead.toString() + u' ',
            u' ' + item->tail.toString(), item->personHint.toString()};
}

// Enter in the box, and what it starts painted.
double pressEnter(QLineEdit* box)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Makes the window the active one, as a learner's window is while they
// answer: its answer box has the keys, and draws its focus frame and caret.
// What the change repaints is painted before the next Enter is timed. A box
// without the keys draws less, and its Enter weighs nothing like a learner's.
void takeTheKeys(QWidget* window)
{
    window->activateWindow();
    if (!waitFor([window] { return window->isActiveWindow(); }))
        qFatal("bench: %s did not become the active window", qPrintable(window->objectName()));
    QCoreApplication::processEvents();
}

// The twin of a drill window's right answer: the twin of the window as a run
// shows it, whose bare line edit's Enter does what the window does to the
// screen. It appends the sentence to the read-only text box, shows the next
// item's four texts in the labels of the item (the same fonts, places and
// colours as the window's), or empties them and gives Comenzar the keys at
// the end of the run, and clears the line.
struct AnswerTwin {
    QPointer<QWidget> window;
    QLineEdit* line = nullptr;
    QPlainTextEdit* transcript = nullptr;
    QPushButton* start = nullptr;
    std::array<QLabel*, 4> labels{};
    // What the next Enter appends and shows.
    QString sentence;
    ItemTexts next;

    explicit AnswerTwin(const WindowCopy& drill, const QString& name)
        : window(buildTwin(drill, name))
        , line(window->findChild<QLineEdit*>(QStringLiteral("Text2")))
        , transcript(window->findChild<QPlainTextEdit*>(QStringLiteral("Text5")))
        , start(window->findChild<QPushButton*>(QStringLiteral("Command1")))
    {
        for (std::size_t i = 0; i < itemLabels.size(); ++i)
            labels[i] = window->findChild<QLabel*>(QLatin1String(itemLabels[i]));
        QObject::connect(line, &QLineEdit::returnPressed, transcript, [this] {
            transcript->moveCursor(QTextCursor::End);
            transcript->insertPlainText(sentence);
            for (std::size_t i = 0; i < labels.size(); ++i)
                labels[i]->setText(next[i]);
            if (next[0].isEmpty()) {
                start->setEnabled(true);
                start->setFocus();
            }
            line->clear();
        });
        window->show();
        waitFor([this] { return exposed(window); });
    }
    ~AnswerTwin()
    {
        if (window)
            window->close();
    }

    // Comenzar, untimed: the transcript empty, the run's first item shown.
    void begin(const ItemTexts& first)
    {
        transcript->clear();
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(first[i]);
        start->setEnabled(false);
        line->setFocus();
    }
};

void enterToNextItem()
{
    discardWindows();
    startupDone = true;
    WindowRegistry::showAs<MainMenu>(MainMenu::registryName.toString())
        ->findChild<QAbstractButton*>(QLatin1String(exerciseCatalogue()[6].icon.name))
        ->click();
    QWidget* window = WindowRegistry::find(QStringLiteral("zoa_prn1"));
    waitFor([window] { return exposed(window); });
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* transcript = window->findChild<QPlainTextEdit*>(QStringLiteral("Text5"));
    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    std::unique_ptr<AnswerTwin> twin, steady;
    std::vector<double> firstProgram, firstTwin, lastProgram, lastTwin, lastOverFirst;
    for (int run = 0; run < 9; ++run) {
        start->click();
        QCoreApplication::processEvents();
        if (!twin) {
            // The twins are written down from the window as a run shows it.
            const WindowCopy copy = copyOfWindow(window);
            twin = std::make_unique<AnswerTwin>(copy, QStringLiteral("enter twin"));
            // The same twin with an empty transcript before every Enter: the
            // same work at every answer of a run, however long the run has
            // gone on.
            steady = std::make_unique<AnswerTwin>(copy, QStringLiteral("enter twin, steady"));
        }
        const GapItem* item = itemOnScreen(window);
        twin->begin(textsOf(item));
        steady->begin(textsOf(item));
        QCoreApplication::processEvents();
        std::vector<double> thisRun, twinRun, steadyRun;
        while (!start->isEnabled()) {
            // Without its item the bench knows neither the answer nor what the
            // twin is to show.
            if (!item)
                qFatal("bench: the item on screen is none of the bank's");
            const QString answer = item->answer.toString();
            const QString before = transcript->toPlainText();
            box->setText(answer);
            takeTheKeys(window);
            thisRun.push_back(pressEnter(box));
            item = itemOnScreen(window);
            twin->sentence = transcript->toPlainText().mid(before.size());
            twin->next = textsOf(item);
            twin->line->setText(answer);
            takeTheKeys(twin->window);
            twinRun.push_back(pressEnter(twin->line));
            steady->transcript->clear();
            steady->sentence = twin->sentence;
            steady->next = twin->next;
            steady->line->setText(answer);
            takeTheKeys(steady->window);
            steadyRun.push_back(pressEnter(steady->line));
        }
        if (thisRun.size() < 16)
            continue;
        // The first eight answers of the run and the last eight, each against
        // the twin's Enter on a transcript of the same length.
        const std::size_t last = thisRun.size() - 8;
        firstProgram.insert(firstProgram.end(), thisRun.begin(), thisRun.begin() + 8);
        firstTwin.insert(firstTwin.end(), twinRun.begin(), twinRun.begin() + 8);
        lastProgram.insert(lastProgram.end(), thisRun.begin() + last, thisRun.end());
        lastTwin.insert(lastTwin.end(), twinRun.begin() + last, twinRun.end());
        // What a growing transcript costs: each of the last eight answers
        // against one of the first eight, each answer weighed by the steady
        // twin's Enter timed in turn with it, so that a machine that grows
        // busier during the run weighs on both.
        for (std::size_t i = 0; i < 8; ++i)
            lastOverFirst.push_back((thisRun[last + i] / steadyRun[last + i]) /
                                    (thisRun[i] / steadyRun[i]));
    }
    addRatio(QStringLiteral("Enter on a right answer to the next item, first eight answers of a "
                            "60-item run"),
             firstProgram, firstTwin, 1.5);
    addRatio(QStringLiteral("Enter on a right answer to the next item, last eight answers of a "
                            "60-item run"),
             lastProgram, lastTwin, 1.5);
    figures.push_back({QStringLiteral("Enter on the last eight answers of a 60-item run / on the "
                                      "first eight (for information)"),
                       lastOverFirst, QStringLiteral("×"), std::nullopt});

    // A long paste, refused: tidied, judged and painted; against a bare line
    // edit taking the same paste.
    takeTheKeys(window);
    start->click();
    auto pasteOf = [](int characters) {
        const QString piece = QStringLiteral("se  lo  ");
        return piece.repeated(characters / int(piece.size()));
    };
    twin.reset();
    steady.reset();
    auto bare = std::make_unique<QLineEdit>();
    bare->resize(box->size());
    bare->setFont(box->font());
    bare->show();
    waitFor([&bare] { return exposed(bare.get()); });
    std::vector<double> oneMb, bareMb, tenMb;
    for (int i = 0; i < 5; ++i) {
        box->setText(pasteOf(1 << 20));
        QCoreApplication::processEvents();
        oneMb.push_back(pressEnter(box));
        bare->clear();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        bare->setText(pasteOf(1 << 20));
        QCoreApplication::processEvents();
        bareMb.push_back(double(clock.nsecsElapsed()) / 1e6);
        box->setText(pasteOf(10 << 20));
        QCoreApplication::processEvents();
        tenMb.push_back(pressEnter(box));
    }
    addRatio(QStringLiteral("Enter on a 1 MB paste"), oneMb, bareMb, 1.5);
    figures.push_back({QStringLiteral("Enter on a 10 MB paste / on a 1 MB paste"),
                       ratios(tenMb, oneMb), QStringLiteral("×"), 12});
    bare.reset();
    discardWindows();
}

// Every choice a learner can make, as the construction window asks the engine.
// Every item a learner can ask for: every set under every choice of the
// options, each question word drawn.
std::vector<ItemChoice> everyChoice()
{
    std::vector<ItemChoice> choices;
    const Person persons[] = {Person::First, Person::Second, Person::Third, Person::Usted};
    for (Activity activity : {Activity::MakeSentences, Activity::Ask, Activity::Answer})
        for (QuestionType type :
             {QuestionType::General, QuestionType::PartialI, QuestionType::PartialII})
            for (Person subject : persons) {
                if (!patternsFor(activity, type, subject))
                    continue;
                for (Person indirectObject : persons)
                    for (int set = 0; set < sentenceSetCount; ++set)
                        choices.push_back({set, activity, type, Subject{subject},
                                           IndirectObject{indirectObject}});
            }
    return choices;
}

// The engine over every choice, against building the same sentences' strings
// from their words: the least work that gives the same output.
void grammarEngine()
{
    const SentenceSets& words = Vocabulary::words();
    const std::vector<ItemChoice> choices = everyChoice();
    const double draws[] = {0.1, 0.5, 0.9};
    std::vector<std::vector<QStringList>> wordsOfSentences;
    int sentences = 0;
    for (const ItemChoice& choice : choices)
        for (const double draw : draws) {
            const ConstructionItem item = buildItem(choice, words, [draw] { return draw; });
            std::vector<QStringList> built;
            for (const QString& sentence :
                 QStringList{item.question, item.modelAnswer, item.altAnswer, item.altAnswer2} +
                     item.alsoRight)
                if (!sentence.isEmpty())
                    built.push_back(sentence.split(u' '));
            sentences += int(built.size());
            wordsOfSentences.push_back(std::move(built));
        }
    std::vector<double> engine, joined;
    qsizetype kept = 0;
    for (int repetition = 0; repetition < 21; ++repetition) {
        QElapsedTimer clock;
        clock.start();
        for (const ItemChoice& choice : choices)
            for (const double draw : draws)
                kept += buildItem(choice, words, [draw] { return draw; }).alsoRight.size();
        const double engineMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        for (const std::vector<QStringList>& built : wordsOfSentences)
            for (const QStringList& sentence : built)
                kept += sentence.join(u' ').size();
        const double joinedMs = double(clock.nsecsElapsed()) / 1e6;
        if (repetition > 0) { // the first warms the caches
            engine.push_back(engineMs);
            joined.push_back(joinedMs);
        }
    }
    std::printf("grammar engine: %zu items over every choice a learner can make, %d sentences "
                "(%lld)\n",
                choices.size() * std::size(draws), sentences, static_cast<long long>(kept % 10));
    addRatio(QStringLiteral("grammar engine over every combination"), engine, joined, 4);
}

// Enter on a refused answer in the construction window, on the item that
// accepts the most sentences (the waiters' set, answered as nosotros about
// the clients): the answer is compared with every one of them, and the
// refusal shown under the box.
void constructionJudging(RecordingDesktop& desktop)
{
    discardWindows();
    startupDone = true;
    auto* window = WindowRegistry::showAs<ConstructionWindow>(
        ConstructionWindow::registryName.toString());
    window->openForExercise();
    for (const char* option : {"Option3D3", "Option3D4", "Option3D6", "D3"})
        window->findChild<QRadioButton*>(QLatin1String(option))->click();
    desktop.scriptRandom({(pluralSet + 0.5) / sentenceSetCount});
    window->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    waitFor([window] { return exposed(window); });
    takeTheKeys(window);
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
    std::vector<double> refused;
    for (int repetition = 0; repetition < 41; ++repetition) {
        box->setText(QStringLiteral("Sí, se lo servimos a los clientes a ellos."));
        QCoreApplication::processEvents();
        const double ms = pressEnter(box);
        if (repetition > 0) // the first warms the caches
            refused.push_back(ms);
    }
    figures.push_back({QStringLiteral("Enter on a refused answer in the construction window, the "
                                      "item of the most sentences"),
                       refused, QStringLiteral("ms"), 1.0});
    window->close();
}

// The memory in use once freed memory has gone back to the system.
long memoryInUseKb()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return currentMemoryKb();
}

void openCloseCycles()
{
    discardWindows();
    startupDone = true;
    const char* windows[] = {"zoa_prn1", "zoa_prn2", "zoa_prn3", "zoa_prn4"};
    auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i)
            for (const char* name : windows) {
                QWidget* w = WindowRegistry::show(QString::fromLatin1(name));
                QCoreApplication::processEvents();
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    };
    cycle(5); // fonts, pictures and caches settle
    const long before = memoryInUseKb();
    cycle(100);
    const long after = memoryInUseKb();
    figures.push_back({QStringLiteral("100 open/close cycles of every drill window"),
                       {double(after - before) / 1024},
                       QStringLiteral("MB"),
                       1});
}

QString milliseconds(const std::vector<double>& runs)
{
    return runs.empty() ? QStringLiteral("–")
                        : QStringLiteral("%1 ms").arg(median(runs), 0, 'f', 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    RecordingDesktop desktop; // message boxes are recorded, not shown
    desktop.seedRandom(7);
    registerWindows();
    const QString folder = QCoreApplication::applicationDirPath();

    // Every figure, or only those named on the command line (for profiling one).
    const QStringList only = QCoreApplication::arguments().mid(1);
    auto wanted = [&only](const char* name) {
        return only.isEmpty() || only.contains(QLatin1String(name));
    };
    const WindowCopy menu = menuCopy();
    QTemporaryDir scratch;
    const QString menuFile = scratch.filePath(QStringLiteral("menu.copy"));
    writeWindowCopy(menuFile, menu);
    if (wanted("startup"))
        startUpAgainstTheBareWindow(folder, menuFile);
    if (wanted("menu"))
        splashTickToMenu(menu);
    if (wanted("launch"))
        iconClickToWindow(menu);
    if (wanted("enter"))
        enterToNextItem();
    if (wanted("engine")) {
        grammarEngine();
        constructionJudging(desktop);
    }
    if (wanted("memory"))
        openCloseCycles();
    discardWindows();

    int met = 0;
    // A ratio is the median of the pairs' ratios, or the worst where the name
    // says so; the program's and the twin's times beside it are their medians.
    std::printf("\n| figure | measured | runs, min–max | program | twin | target | met "
                "|\n|---|---|---|---|---|---|---|\n");
    int judged = 0;
    for (const Figure& f : figures) {
        const QString target = f.target
                                   ? QStringLiteral("≤ %1 %2").arg(*f.target, 0, 'f', 2).arg(f.unit)
                                   : QStringLiteral("–");
        const char* verdict = !f.target ? "–" : f.met() ? "yes" : "NO";
        std::printf("| %s | %.2f %s | %s | %s | %s | %s | %s |\n", qPrintable(f.name),
                    f.runs.empty() ? 0.0 : f.value(), qPrintable(f.unit),
                    qPrintable(spread(f.runs)), qPrintable(milliseconds(f.programMs)),
                    qPrintable(milliseconds(f.twinMs)), qPrintable(target), verdict);
        judged += f.target ? 1 : 0;
        met += f.met() ? 1 : 0;
    }
    std::printf("\nbench: %d of %d figures within their targets\n", met, judged);
    return 0;
}
