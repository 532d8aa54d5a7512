// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program against the floor the toolkit sets: start-up, launching,
// judging and memory, measured in one run and printed as a table. Run it on
// an X server (make bench starts a virtual one).

#include "app/alap.h"
#include "app/exercise_catalogue.h"
#include "app/sobre.h"
#include "app/startup.h"
#include "construction/ZOA_PRN11.h"
#include "construction/pronoun_engine.h"
#include "construction/sentence_patterns.h"
#include "drills/unit5_bank.h"
#include "memory.h"
#include "on_screen.h"
#include "ui/recording_desktop.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

struct Figure {
    QString name;
    double value;
    QString unit;
    double target;
    bool met() const { return value <= target; }
};

std::vector<Figure> figures;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(long long from, long long to)
{
    return double(to - from) / 1e6;
}

// Runs the event loop until `done` holds, or a few seconds pass.
bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 5000);
}

struct ProcessRun {
    double startupMs = 0;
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
        else if (words[0] == "menu")
            run.menuMs = milliseconds(started, words[1].toLongLong());
        else if (words[0] == "peak-kb")
            run.peakKb = words[1].toDouble();
    }
    return run;
}

void startUpAgainstTheBareWindow(const QString& folder)
{
    std::vector<double> bare, withText, zoa, bareKb, zoaKb;
    for (int i = 0; i < 15; ++i) {
        const ProcessRun b = runProcess(folder + QStringLiteral("/bare_window"));
        const ProcessRun t =
            runProcess(folder + QStringLiteral("/bare_window"), {QStringLiteral("text")});
        const ProcessRun z = runProcess(folder + QStringLiteral("/startup_probe"));
        withText.push_back(t.startupMs);
        bare.push_back(b.startupMs);
        zoa.push_back(z.startupMs);
        bareKb.push_back(b.peakKb);
        zoaKb.push_back(z.peakKb);
    }
    std::printf("start-up: bare window %.1f ms, bare window with one line of text %.1f ms, "
                "splash %.1f ms (medians of 15)\n",
                median(bare), median(withText), median(zoa));
    figures.push_back({QStringLiteral("start-up, splash on screen / bare window"),
                       median(zoa) / median(bare), QStringLiteral("×"), 1.15});
    figures.push_back({QStringLiteral("peak memory, menu open, above the bare window"),
                       (median(zoaKb) - median(bareKb)) / 1024, QStringLiteral("MB"), 15});
}

void splashTickToMenu()
{
    std::vector<double> delays;
    for (int i = 0; i < 7; ++i) {
        discardWindows();
        startupDone = false;
        long long tick = 0;
        long long menu = 0;
        startProgram();
        QWidget* splash = WindowRegistry::find(QStringLiteral("sobre"));
        auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
        struct TickWatch : QObject {
            long long* tick;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Timer && !*tick)
                    *tick = monotonicNanoseconds();
                return false;
            }
        } watch;
        watch.tick = &tick;
        timer->installEventFilter(&watch);
        OnScreen probe(QStringLiteral("alap"), [&](QWidget*) { menu = monotonicNanoseconds(); });
        waitFor([&] { return menu != 0; });
        if (tick && menu)
            delays.push_back(milliseconds(tick, menu));
    }
    figures.push_back({QStringLiteral("splash tick to main menu on screen"), median(delays),
                       QStringLiteral("ms"), 30});
}

void iconClickToWindow()
{
    std::map<QString, std::vector<double>> perWindow;
    for (int round = 0; round < 3; ++round) {
        for (const CatalogueRow& row : exerciseCatalogue) {
            discardWindows();
            startupDone = true;
            auto* menu = WindowRegistry::showAs<alap>(QStringLiteral("alap"));
            waitFor([menu] { return menu->windowHandle() && menu->windowHandle()->isExposed(); });
            QTest::qWait(20);
            long long shown = 0;
            OnScreen probe(QString::fromLatin1(row.window),
                           [&](QWidget*) { shown = monotonicNanoseconds(); });
            auto* icon = menu->findChild<QAbstractButton*>(QLatin1String(row.icon));
            const long long clicked = monotonicNanoseconds();
            icon->click();
            waitFor([&] { return shown != 0; });
            if (round > 0) // the first round loads fonts and pictures once
                perWindow[QString::fromLatin1(row.window)].push_back(milliseconds(clicked, shown));
        }
    }
    for (const auto& [window, delays] : perWindow)
        figures.push_back({QStringLiteral("icon click to %1 on screen (worst icon)").arg(window),
                           *std::max_element(delays.begin(), delays.end()), QStringLiteral("ms"),
                           30});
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
    WindowRegistry::showAs<alap>(QStringLiteral("alap"))->launchExercise(exerciseCatalogue[6]);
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
    figures.push_back({QStringLiteral("Enter on a right answer to the next item (median)"),
                       median(steps), QStringLiteral("ms"), 1});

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
    figures.push_back(
        {QStringLiteral("Enter on a 1 MB paste"), median(oneMb), QStringLiteral("ms"), 50});
    figures.push_back({QStringLiteral("Enter on a 10 MB paste / on a 1 MB paste"),
                       median(tenMb) / median(oneMb), QStringLiteral("×"), 12});
    discardWindows();
}

void grammarEngine()
{
    const SentenceSets& words = ZOA_PRN11::words();
    double best = 1e9;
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
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("grammar engine: %d calls over every choice a learner can make\n", calls);
    figures.push_back(
        {QStringLiteral("grammar engine over every combination"), best, QStringLiteral("ms"), 5});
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
                       double(after - before) / 1024, QStringLiteral("MB"), 1});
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
    std::printf("\n| figure | measured | target | met |\n|---|---|---|---|\n");
    for (const Figure& f : figures) {
        std::printf("| %s | %.2f %s | ≤ %.2f %s | %s |\n", qPrintable(f.name), f.value,
                    qPrintable(f.unit), f.target, qPrintable(f.unit), f.met() ? "yes" : "NO");
        met += f.met() ? 1 : 0;
    }
    std::printf("\nbench: %d of %zu figures within their targets\n", met, figures.size());
    return 0;
}
