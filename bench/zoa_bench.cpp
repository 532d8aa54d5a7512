// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program against the floor the toolkit sets: start-up, launching,
// judging and memory, measured in one run and printed as a table. Run it on
// an X server (make bench starts a virtual one).

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "construction/pronoun_engine.h"
#include "construction/sentence_patterns.h"
#include "construction/vocabulary.h"
#include "drills/unit5_bank.h"
#include "memory.h"
#include "on_screen.h"
#include "ui/recording_desktop.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <map>
#include <vector>

namespace {

// One figure of the table: its runs, and the one value judged against the
// target, the median of the runs or the worst of them.
struct Figure {
    QString name;
    std::vector<double> runs;
    QString unit;
    double target;
    bool judgedByWorst = false;

    double value() const;
    bool met() const { return !runs.empty() && value() <= target; }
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

struct ProcessRun {
    double startupMs = 0;
    double tickMs = 0;
    double menuMs = 0;
    double peakKb = 0;
};

ProcessRun runProcess(const QString& program, const QStringList& arguments = {})
{
    ProcessRun run;
    QProcess process;
    const long long started = monotonicNanoseconds();
    process.start(program, arguments);
    process.waitForFinished(20000);
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        if (words[0] == "on-screen")
            run.startupMs = milliseconds(started, words[1].toLongLong());
        else if (words[0] == "tick")
            run.tickMs = milliseconds(started, words[1].toLongLong());
        else if (words[0] == "menu")
            run.menuMs = milliseconds(started, words[1].toLongLong());
        else if (words[0] == "peak-kb")
            run.peakKb = words[1].toDouble();
    }
    return run;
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

QString medianAndSpread(const std::vector<double>& runs)
{
    return QStringLiteral("%1 ms (%2)").arg(median(runs), 0, 'f', 1).arg(spread(runs));
}

// Start-up against the toolkit's floor: a window with one line of text pays
// for the font database as the splash does, so it is the yardstick; the empty
// window is printed for reference. The same fresh processes give the cold
// path from the splash's tick to the main menu.
void startUpAgainstTheBareWindow(const QString& folder)
{
    const int runs = 31;
    std::vector<double> bare, withText, zoa, tickToMenu, extraKb;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun b = runProcess(folder + QStringLiteral("/bare_window"));
        const ProcessRun t =
            runProcess(folder + QStringLiteral("/bare_window"), {QStringLiteral("text")});
        const ProcessRun z = runProcess(folder + QStringLiteral("/startup_probe"));
        bare.push_back(b.startupMs);
        withText.push_back(t.startupMs);
        zoa.push_back(z.startupMs);
        if (z.tickMs > 0 && z.menuMs > z.tickMs)
            tickToMenu.push_back(z.menuMs - z.tickMs);
        extraKb.push_back((z.peakKb - b.peakKb) / 1024);
    }
    std::printf("start-up (medians of %d, min–max): bare window %s, bare window with one line "
                "of text %s, splash %s; splash / bare window %.2f ×\n",
                runs, qPrintable(medianAndSpread(bare)), qPrintable(medianAndSpread(withText)),
                qPrintable(medianAndSpread(zoa)), median(ratios(zoa, bare)));
    figures.push_back({QStringLiteral("start-up, splash on screen / bare window with one line of "
                                      "text"),
                       ratios(zoa, withText), QStringLiteral("×"), 1.10});
    figures.push_back({QStringLiteral("peak memory, menu open, above the bare window"), extraKb,
                       QStringLiteral("MB"), 15});
    figures.push_back({QStringLiteral("splash tick to main menu on screen, fresh process"),
                       tickToMenu, QStringLiteral("ms"), 15});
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

void splashTickToMenu()
{
    std::vector<double> delays;
    for (int i = 0; i < 8; ++i) {
        discardWindows();
        startupDone = false;
        long long menu = 0;
        startProgram();
        QWidget* splash = WindowRegistry::find(QStringLiteral("sobre"));
        FirstTick tick;
        splash->findChild<QTimer*>(QStringLiteral("Timer1"))->installEventFilter(&tick);
        OnScreen probe(QStringLiteral("alap"), [&](QWidget*) { menu = monotonicNanoseconds(); });
        waitFor([&] { return menu != 0; });
        // The first start in this process warms it; fresh processes are measured above.
        if (i > 0 && tick.at && menu)
            delays.push_back(milliseconds(tick.at, menu));
        settle(30);
    }
    figures.push_back({QStringLiteral("splash tick to main menu on screen, warm"), delays,
                       QStringLiteral("ms"), 10});
}

void iconClickToWindow()
{
    std::map<QString, std::vector<double>> perWindow;
    for (int round = 0; round < 4; ++round) {
        for (const CatalogueRow& row : exerciseCatalogue) {
            discardWindows();
            startupDone = true;
            auto* menu = WindowRegistry::showAs<MainMenu>(QStringLiteral("alap"));
            waitFor([menu] { return menu->windowHandle() && menu->windowHandle()->isExposed(); });
            settle(20);
            long long shown = 0;
            OnScreen probe(QString::fromLatin1(row.window),
                           [&](QWidget*) { shown = monotonicNanoseconds(); });
            auto* icon = menu->findChild<QAbstractButton*>(QLatin1String(row.icon));
            const long long clicked = monotonicNanoseconds();
            icon->click();
            waitFor([&] { return shown != 0; });
            if (round > 0 && shown) // the first round loads fonts and pictures once
                perWindow[QString::fromLatin1(row.window)].push_back(milliseconds(clicked, shown));
        }
    }
    for (const auto& [window, delays] : perWindow) {
        figures.push_back({QStringLiteral("icon click to %1 on screen (median)").arg(window),
                           delays, QStringLiteral("ms"), 8});
        figures.push_back({QStringLiteral("icon click to %1 on screen (worst)").arg(window), delays,
                           QStringLiteral("ms"), 12, true});
    }
}

QString rightAnswer(QWidget* window)
{
    const QString base = window->findChild<QLabel*>(QStringLiteral("Label9"))->text();
    const QString lead = window->findChild<QLabel*>(QStringLiteral("Label6"))->text();
    for (const GapItem& item : unit5Bank)
        if (item.baseSentence == base && item.lead.toString() + u' ' == lead)
            return item.answer.toString();
    return {};
}

double judge(QLineEdit* box)
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents(); // the next item painted
    return double(clock.nsecsElapsed()) / 1e6;
}

void enterToNextItem()
{
    discardWindows();
    startupDone = true;
    WindowRegistry::showAs<MainMenu>(QStringLiteral("alap"))
        ->findChild<QAbstractButton*>(QLatin1String(exerciseCatalogue[6].icon))
        ->click();
    QWidget* window = WindowRegistry::find(QStringLiteral("zoa_prn1"));
    waitFor([window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
    std::vector<double> steps;
    for (int run = 0; run < 3; ++run) {
        start->click();
        QCoreApplication::processEvents();
        while (!start->isEnabled()) {
            box->setText(rightAnswer(window));
            steps.push_back(judge(box));
        }
    }
    figures.push_back({QStringLiteral("Enter on a right answer to the next item"), steps,
                       QStringLiteral("ms"), 1});

    // A long paste, refused: tidied, judged and painted.
    start->click();
    auto pasteOf = [](int characters) {
        const QString piece = QStringLiteral("se  lo  ");
        return piece.repeated(characters / int(piece.size()));
    };
    std::vector<double> oneMb, tenMb;
    for (int i = 0; i < 3; ++i) {
        box->setText(pasteOf(1 << 20));
        QCoreApplication::processEvents();
        oneMb.push_back(judge(box));
        box->setText(pasteOf(10 << 20));
        QCoreApplication::processEvents();
        tenMb.push_back(judge(box));
    }
    figures.push_back({QStringLiteral("Enter on a 1 MB paste"), oneMb, QStringLiteral("ms"), 50});
    figures.push_back({QStringLiteral("Enter on a 10 MB paste / on a 1 MB paste"),
                       ratios(tenMb, oneMb), QStringLiteral("×"), 12});
    discardWindows();
}

void grammarEngine()
{
    const SentenceSets& words = Vocabulary::words();
    std::vector<double> passes;
    int calls = 0;
    for (int repetition = 0; repetition < 20; ++repetition) {
        calls = 0;
        QElapsedTimer clock;
        clock.start();
        for (Activity activity : {Activity::MakeSentences, Activity::Ask, Activity::Answer})
            for (QuestionType type :
                 {QuestionType::General, QuestionType::PartialI, QuestionType::PartialII})
                for (Person subject :
                     {Person::First, Person::Second, Person::Third, Person::Usted}) {
                    const auto patterns = patternsFor(activity, type, subject);
                    if (!patterns)
                        continue;
                    for (Person io : {Person::First, Person::Second, Person::Third, Person::Usted})
                        for (int set = 0; set < sentenceSetCount; ++set)
                            for (double r : {0.1, 0.5, 0.9}) {
                                EngineInput input;
                                input.set = set;
                                input.indirectObject = io;
                                input.activity = activity;
                                input.subject = subject;
                                input.questionType = type;
                                input.random = r;
                                if (patterns->question) {
                                    input.pattern = *patterns->question;
                                    const EngineResult question = buildSentences(input, words);
                                    input.firstCall = !question.modelAnswer;
                                    input.questionWord = question.questionWord.value_or(QString());
                                    ++calls;
                                }
                                input.pattern = patterns->pattern;
                                const EngineResult answer = buildSentences(input, words);
                                calls += answer.impossible ? 1 : 1;
                            }
                }
        passes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("grammar engine: %d calls over every choice a learner can make\n", calls);
    figures.push_back(
        {QStringLiteral("grammar engine over every combination"), passes, QStringLiteral("ms"), 5});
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
    if (wanted("startup"))
        startUpAgainstTheBareWindow(folder);
    if (wanted("menu"))
        splashTickToMenu();
    if (wanted("launch"))
        iconClickToWindow();
    if (wanted("enter"))
        enterToNextItem();
    if (wanted("engine"))
        grammarEngine();
    if (wanted("memory"))
        openCloseCycles();
    discardWindows();

    int met = 0;
    // Each figure is the median of its runs, or the worst where the name says so.
    std::printf("\n| figure | measured | runs, min–max | target | met |\n|---|---|---|---|---|\n");
    for (const Figure& f : figures) {
        std::printf("| %s | %.2f %s | %s | ≤ %.2f %s | %s |\n", qPrintable(f.name),
                    f.runs.empty() ? 0.0 : f.value(), qPrintable(f.unit),
                    qPrintable(spread(f.runs)), f.target, qPrintable(f.unit),
                    f.met() ? "yes" : "NO");
        met += f.met() ? 1 : 0;
    }
    std::printf("\nbench: %d of %zu figures within their targets\n", met, figures.size());
    return 0;
}
