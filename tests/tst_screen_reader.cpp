// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner who listens does whole runs by ear: the program runs on a desktop
// of the test's own with the Orca screen reader, and the test walks it with
// real keys only, checking step by step what Orca sends to speech. It learns
// each item as a listener does, from what Orca says, and answers it from the
// program's banks.

#include "construction/construction_item.h"
#include "construction/vocabulary.h"
#include "drills/answer_rules.h"
#include "drills/transcript.h"
#include "drills/unit10_bank.h"
#include "drills/unit5_bank.h"
#include "patience.h"
#include "real_desktop.h"
#include "transformation/transformation_bank.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace {

const QString menuFrame = QStringLiteral("ZOArcicios gramaticales --  U. 5-11: pronombres frame.");
const QString comenzar = QStringLiteral("Comenzar push button.");
const QString answerBox = QStringLiteral("Respuesta text.");
const QString gap = QStringLiteral(" … ");

// A process of the desktop: in a process group of its own, which ends with
// it, and never outliving the test.
std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    process->start(program, arguments);
    return process;
}

// Ends the process and its group: politely first, then for good.
void endProcess(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        const qint64 group = process->processId();
        ::kill(-pid_t(group), SIGTERM);
        if (!process->waitForFinished(5000))
            ::kill(-pid_t(group), SIGKILL);
        process->waitForFinished(5000);
    }
    process.reset();
}

// What Orca sends to speech, as its debug file records it: one utterance per
// "SPEECH OUTPUT:" line, which may run on over several lines.
class SpeechLog {
public:
    void open(const QString& path) { file.setFileName(path); }

    // Waits until an utterance after the last one taken matches, and takes it
    // and all before it. On a busy machine speech comes later, never not at all.
    QString waitFor(const std::function<bool(const QString&)>& matches, const QString& what)
    {
        const QDeadlineTimer deadline(patienceMs);
        while (true) {
            readMore();
            for (qsizetype at = taken; at < heard.size(); ++at) {
                if (matches(heard[at])) {
                    taken = at + 1;
                    return heard[at];
                }
            }
            if (deadline.hasExpired())
                break;
            QTest::qWait(20);
        }
        failure = QStringLiteral("Orca did not say %1; it said: %2")
                      .arg(what, heard.mid(taken).join(QStringLiteral(" | ")));
        return {};
    }

    QString waitForExactly(const QString& utterance)
    {
        return waitFor([&](const QString& said) { return said == utterance; },
                       QLatin1Char('"') + utterance + QLatin1Char('"'));
    }

    QString waitForStart(const QString& start)
    {
        return waitFor([&](const QString& said) { return said.startsWith(start); },
                       QStringLiteral("something starting \"%1\"").arg(start));
    }

    QString failure;

private:
    void readMore()
    {
        if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
            return;
        pending += QString::fromUtf8(file.readAll());
        // An utterance is whole once its closing quote and the voice after
        // it are there; the rest waits for more of the file.
        static const QRegularExpression utterance(
            QStringLiteral("SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)? ?\\{[^\\n]*\\n"),
            QRegularExpression::DotMatchesEverythingOption);
        qsizetype consumed = 0;
        for (const QRegularExpressionMatch& m : utterance.globalMatch(pending)) {
            heard << m.captured(1);
            consumed = m.capturedEnd();
        }
        pending.remove(0, consumed);
    }

    QFile file;
    QString pending;
    QStringList heard;
    qsizetype taken = 0;
};

// Keys as X names them ("alt+3", "Return"), pressed for real.
bool pressKeys(const QString& keys)
{
    return RealDesktop::run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// Types the text as a learner at an English keyboard does: the Spanish
// letters and marks with the keys that give them in an answer box.
bool typeText(const QString& text)
{
    static const std::pair<QChar, QChar> accentKeys[] = {
        {u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ó', u'\\'},
        {u'ú', u'/'},  {u'ñ', u'['}, {u'¡', u'@'}, {u'¿', u'#'},
    };
    QString keys;
    for (const QChar letter : text) {
        QChar key = letter;
        for (const auto& [spanish, english] : accentKeys)
            if (letter == spanish)
                key = english;
        if (key.unicode() > 0x7e)
            qFatal("no key of an English keyboard types %s", qPrintable(QString(letter)));
        keys += key;
    }
    return RealDesktop::run(
        QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), keys});
}

// The sentence a right answer completes, as the program confirms it.
QString confirmation(const QString& sentence)
{
    return QStringLiteral("notification Correcto: ") + AnswerRules::trimBlanks(sentence);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeUnit5RunByEar();
    void unit10ItemWithItsPersonAndSymbol();
    void transformationItemsWithModelCueAndPicture();
    void constructionItem();

private:
    // Sets up the learner's own folders, the session bus, the screen reader
    // and the program; the error is empty when all came up.
    QString startDesktop();
    // Opens an exercise from the main menu by its icon's access key and
    // starts its run: returns the first item as Orca reads it.
    QString startFromMenu(const QString& accessKey);
    // Chooses a transformation exercise by its access key and starts it: the
    // model's box is read whole and closed; returns the first item as Orca
    // reads it then.
    QString startAfterTheModel(const QString& accessKey);
    // The item Orca reads with the answer box after Comenzar or after a box.
    QString itemReadWithTheAnswerBox();
    // Types the answer with Enter, and waits for the confirmation: returns
    // the next item it names.
    QString answerRight(const QString& answer, const QString& sentence);
    void backToTheMenu();

    QTemporaryDir home;
    std::unique_ptr<QProcess> bus;
    std::unique_ptr<QProcess> screenReader;
    std::unique_ptr<QProcess> program;
    SpeechLog speech;
};

QString ScreenReaderTest::startDesktop()
{
    if (!home.isValid())
        return QStringLiteral("no scratch folder");
    // The learner's own folders, so that nothing of the machine's user is read.
    const QDir root(home.path());
    for (const char* folder : {"home", "run", "config/speech-dispatcher", "data", "cache"})
        root.mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    // Speech needs a sound device to play to, or the speech server never
    // answers the screen reader: a null device in a private configuration.
    QFile sound(root.filePath(QStringLiteral("home/.asoundrc")));
    if (!sound.open(QIODevice::WriteOnly) || sound.write("pcm.!default { type null }\n") < 0)
        return QStringLiteral("cannot write the sound configuration");
    sound.close();
    QFile speechServer(root.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
    if (!speechServer.open(QIODevice::WriteOnly) ||
        speechServer.write("AudioOutputMethod \"alsa\"\n"
                           "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                           "DefaultModule espeak-ng\n") < 0)
        return QStringLiteral("cannot write the speech server's configuration");
    speechServer.close();

    if (const QString error = RealDesktop::start(); !error.isEmpty())
        return error;

    bus = startProcess(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    if (!bus->waitForStarted(patienceMs) || !bus->waitForReadyRead(patienceMs))
        return QStringLiteral("dbus-daemon did not start: install dbus-daemon (make test does)");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->readLine().trimmed());

    const QString log = root.filePath(QStringLiteral("orca.log"));
    screenReader = startProcess(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral(ZOA_TESTS_DIR "/orca_line_buffered.py"), log});
    speech.open(log);
    if (!screenReader->waitForStarted(patienceMs) ||
        speech.waitForExactly(QStringLiteral("Screen reader on.")).isEmpty())
        return QStringLiteral("Orca did not start: install orca, speech-dispatcher and "
                              "speech-dispatcher-espeak-ng (make test does). ") +
               speech.failure + QString::fromLocal8Bit(screenReader->readAllStandardError());

    program = startProcess(QCoreApplication::applicationDirPath() + QStringLiteral("/zoa"), {});
    if (!program->waitForStarted(patienceMs) || speech.waitForExactly(menuFrame).isEmpty())
        return QStringLiteral("the main menu was not read: ") + speech.failure;
    return {};
}

void ScreenReaderTest::initTestCase()
{
    const QString error = startDesktop();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ScreenReaderTest::cleanupTestCase()
{
    endProcess(program);
    endProcess(screenReader);
    // The speech server leaves the screen reader's process group as it
    // starts; its pid file names it.
    QFile pidFile(home.filePath(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
    if (pidFile.open(QIODevice::ReadOnly))
        if (const int pid = pidFile.readAll().trimmed().toInt(); pid > 0)
            ::kill(pid, SIGTERM);
    endProcess(bus);
    RealDesktop::stop();
}

QString ScreenReaderTest::itemReadWithTheAnswerBox()
{
    if (speech.waitForExactly(answerBox).isEmpty())
        return {};
    // Orca reads the box's text, if any, then its description: the item.
    return speech.waitFor(
        [](const QString& said) {
            return said.endsWith(u'.') && said.contains(u' ') && !said.startsWith(u"notification");
        },
        QStringLiteral("the item"));
}

QString ScreenReaderTest::startFromMenu(const QString& accessKey)
{
    if (!pressKeys(accessKey) || speech.waitForExactly(comenzar).isEmpty() ||
        !pressKeys(QStringLiteral("Return")))
        return {};
    return itemReadWithTheAnswerBox();
}

QString ScreenReaderTest::startAfterTheModel(const QString& accessKey)
{
    if (!pressKeys(accessKey) || speech.waitForExactly(comenzar).isEmpty() ||
        !pressKeys(QStringLiteral("Return")) ||
        speech.waitForExactly(QStringLiteral("alert Modelo.")).isEmpty() ||
        !pressKeys(QStringLiteral("Return")))
        return {};
    return itemReadWithTheAnswerBox();
}

QString ScreenReaderTest::answerRight(const QString& answer, const QString& sentence)
{
    if (!typeText(answer) || !pressKeys(QStringLiteral("Return")))
        return {};
    const QString confirmed = speech.waitForStart(confirmation(sentence) + u' ');
    return confirmed.mid(confirmation(sentence).size() + 1);
}

void ScreenReaderTest::backToTheMenu()
{
    QVERIFY(pressKeys(QStringLiteral("alt+s")));
    QVERIFY2(!speech.waitForExactly(menuFrame).isEmpty(), qPrintable(speech.failure));
}

void ScreenReaderTest::wholeUnit5RunByEar()
{
    // 5/3: twelve items, each "base sentence. Words before … ." with its answer.
    auto itemOf = [](const QString& spoken) -> const GapItem* {
        for (std::size_t i = 0; i <= 11; ++i) {
            const GapItem& item = unit5Bank[i];
            if (spoken == item.baseSentence.toString() + u' ' + item.lead.toString() + gap +
                              item.tail.toString())
                return &item;
        }
        return nullptr;
    };
    QString spoken = startFromMenu(QStringLiteral("alt+3"));
    QVERIFY2(itemOf(spoken), qPrintable(speech.failure + spoken));

    // Refused twice: each box is read, then the item again with the keys; the
    // second time the Solución button's arrival is said, once.
    const QString refusal = QStringLiteral("No es correcto. Vuelva a probarlo.");
    for (int refusals = 1; refusals <= 2; ++refusals) {
        QVERIFY(typeText(QStringLiteral("xx")) && pressKeys(QStringLiteral("Return")));
        QVERIFY2(!speech.waitForExactly(refusal).isEmpty(), qPrintable(speech.failure));
        QVERIFY(pressKeys(QStringLiteral("Return")));
        QCOMPARE(itemReadWithTheAnswerBox(), spoken);
        QVERIFY(pressKeys(QStringLiteral("ctrl+a")));
    }
    QVERIFY2(!speech
                  .waitForExactly(QStringLiteral(
                      "notification Ya puede ver la solución: botón Solución, Alt+L."))
                  .isEmpty(),
             qPrintable(speech.failure));

    // Every right answer is confirmed, and the next item follows.
    for (int answered = 1; answered < 12; ++answered) {
        const GapItem* item = itemOf(spoken);
        QVERIFY2(item, qPrintable(spoken));
        const QString sentence =
            transcriptEntry(item->lead.toString(), item->answer.toString(), item->tail.toString());
        spoken = answerRight(item->answer.toString(), sentence);
        QVERIFY2(itemOf(spoken), qPrintable(speech.failure + spoken));
    }
    // The last answer ends the run: its box says so.
    QVERIFY(typeText(itemOf(spoken)->answer.toString()) && pressKeys(QStringLiteral("Return")));
    QVERIFY2(!speech
                  .waitForExactly(QStringLiteral("El ejercicio ha terminado. Si quiere "
                                                 "recomenzarlo, haga clic en \"Comenzar\"."))
                  .isEmpty(),
             qPrintable(speech.failure));
    QVERIFY(pressKeys(QStringLiteral("Return")));
    QVERIFY2(!speech.waitForExactly(comenzar).isEmpty(), qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::unit10ItemWithItsPersonAndSymbol()
{
    // 10/6: "Words before … words after. Persona: …" and, where the item has
    // one, its preposition's symbol.
    const QString spoken = startFromMenu(QStringLiteral("alt+6"));
    const Unit10Item* found = nullptr;
    for (std::size_t i = 16; i <= 28; ++i) {
        const GapItem& text = unit10Bank[i].text;
        if (spoken.startsWith(
                AnswerRules::trimBlanks(text.lead.toString() + gap + text.tail.toString()) +
                QStringLiteral(" Persona: ")))
            found = &unit10Bank[i];
    }
    QVERIFY2(found, qPrintable(speech.failure + spoken));
    const GapItem& item = found->text;
    QVERIFY2(!answerRight(item.answer.toString(),
                          transcriptEntry(item.lead.toString(), item.answer.toString(),
                                          item.tail.toString()))
                  .isEmpty(),
             qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::transformationItemsWithModelCueAndPicture()
{
    auto itemOf = [](const QString& spoken, std::size_t first,
                     std::size_t last) -> const TransformationItem* {
        for (std::size_t i = first; i <= last; ++i)
            if (spoken.startsWith(transformationBank[i].baseSentence.toString() + u' '))
                return &transformationBank[i];
        return nullptr;
    };
    // 5/8: Comenzar shows the model in a box, read whole; then the item and its cue.
    QString spoken = startAfterTheModel(QStringLiteral("alt+5"));
    const TransformationItem* item = itemOf(spoken, 15, 25);
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    QCOMPARE(spoken, item->baseSentence.toString() + QStringLiteral(" Pista: ") +
                         item->cue.toString() + u'.');
    QVERIFY2(!answerRight(item->answer.toString(), item->answer.toString()).isEmpty(),
             qPrintable(speech.failure));

    // 11/12, chosen in the window: the person picture says whom the learner speaks to.
    spoken = startAfterTheModel(QStringLiteral("alt+2"));
    item = itemOf(spoken, 57, 71);
    QVERIFY2(item, qPrintable(speech.failure + spoken));
    QVERIFY2(spoken.contains(QStringLiteral(" Persona: ")), qPrintable(spoken));
    QVERIFY2(!answerRight(item->answer.toString(), item->answer.toString()).isEmpty(),
             qPrintable(speech.failure));
    backToTheMenu();
}

void ScreenReaderTest::constructionItem()
{
    // The sentence set's picture, by its scene and its words.
    const QString spoken = startFromMenu(QStringLiteral("alt+9"));
    int set = -1;
    for (int each = 0; each < sentenceSetCount; ++each)
        if (spoken.endsWith(QStringLiteral(" Palabras: ") +
                            Vocabulary::words().rowWords[std::size_t(each)] + u'.'))
            set = each;
    QVERIFY2(spoken.startsWith(QStringLiteral("Imagen: ")) && set >= 0,
             qPrintable(speech.failure + spoken));
    // The window opens on a statement with subject and indirect object in the
    // third person.
    ItemChoice choice;
    choice.set = set;
    const QString sentence =
        AnswerRules::capitaliseAt(
            buildItem(choice, Vocabulary::words(), [] { return 0.0; }).modelAnswer, 0)
            .text;
    QVERIFY2(answerRight(sentence, sentence).startsWith(QStringLiteral("Imagen: ")),
             qPrintable(speech.failure));
    backToTheMenu();
}

int main(int argc, char* argv[])
{
    // The test drives the desktop from outside: it shows no window, and is no
    // program that the screen reader reads.
    QCoreApplication application(argc, argv);
    ScreenReaderTest suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_screen_reader.moc"
