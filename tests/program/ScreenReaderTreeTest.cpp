// The whole program as a screen reader finds it over AT-SPI, on a desktop
// whose session runs the accessibility bus: with the settings open, every
// control the keyboard reaches is named by more than what it shows, and the
// waveform is named and says what it shows. A walker in Python (pyatspi, as
// readers use it) reads the tree from outside the program. Then Orca itself,
// the desktop's screen reader, on the same session: what it says is read
// from the speech lines of its debug log.
#include "ProgramFixture.h"
#include "SessionBus.h"
#include "shell/Language.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <vector>

namespace {

// One object of the tree, as the walker prints it.
struct AccessibleObject {
    int depth = 0;
    QString role, name, description, text, value;
    QStringList states;
    QStringList keys; // the key each action advertises
    bool Has(const char* state) const { return states.contains(QLatin1String(state)); }
    std::string Said() const { return (role + " \"" + name + "\" [" + states.join(' ') + "]").toStdString(); }
};

// The processes a session bus started for its clients (the accessibility
// bus launcher, its own bus and the registry): they carry the bus's address.
QList<qint64> ProcessesOfBus(const QString& socketPath)
{
    QList<qint64> found;
    const QByteArray address = ("=unix:path=" + socketPath).toLocal8Bit();
    QDirIterator proc("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        proc.next();
        bool isNumber = false;
        const qint64 pid = proc.fileName().toLongLong(&isNumber);
        if (!isNumber || pid == ::getpid())
            continue;
        QFile environment(proc.filePath() + "/environ");
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().contains(address))
            found << pid;
    }
    return found;
}

class ScreenReaderTree : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        bus = std::make_unique<SessionBus>(folder);
        ASSERT_TRUE(bus->Start()) << bus->Error().toStdString();
        // The program and the walker are clients of this session.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->Address().toLocal8Bit());
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        // The accessibility bus comes up as a desktop session starts it: the
        // session bus starts its launcher on the first call.
        const QString a11y = RunTool(
            "dbus-send",
            {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
            10000, true);
        ASSERT_TRUE(a11y.contains("unix:")) << "no accessibility bus: " << a11y.toStdString();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Everything the session started ends with its bus.
        bus.reset();
        const QString socket = folder + "/session-bus";
        if (!WaitFor([&] { return ProcessesOfBus(socket).isEmpty(); }, 5000)) {
            for (qint64 pid : ProcessesOfBus(socket)) {
                ADD_FAILURE()
                    << "left running after its session ended: "
                    << ReadText(QString("/proc/%1/cmdline").arg(pid)).replace('\0', ' ').toStdString();
                ::kill(static_cast<pid_t>(pid), SIGKILL);
            }
        }
    }

    // The program's objects as the walker finds them over AT-SPI.
    std::vector<AccessibleObject> Tree(const QProcess& program)
    {
        QProcess walker;
        walker.start("/usr/bin/python3",
                     {QStringLiteral(TQ5_ACCESSIBLE_TREE_PATH), QString::number(program.processId()), "20"});
        if (!walker.waitForFinished(40000)) {
            walker.kill();
            walker.waitForFinished();
        }
        std::vector<AccessibleObject> tree;
        for (const QByteArray& line : walker.readAllStandardOutput().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            AccessibleObject object;
            object.depth = o["depth"].toInt();
            object.role = o["role"].toString();
            object.name = o["name"].toString();
            object.description = o["description"].toString();
            object.text = o["text"].toString();
            if (o.contains("value"))
                object.value = QString::number(o["value"].toDouble());
            for (const QJsonValue& state : o["states"].toArray())
                object.states << state.toString();
            for (const QJsonValue& key : o["keys"].toArray())
                object.keys << key.toString();
            tree.push_back(object);
        }
        if (tree.empty())
            ADD_FAILURE() << "the walker found nothing: " << walker.readAllStandardError().toStdString();
        return tree;
    }

    static const AccessibleObject* Find(const std::vector<AccessibleObject>& tree, const QString& role,
                                        const QString& name)
    {
        for (const AccessibleObject& object : tree)
            if (object.role == role && object.name == name)
                return &object;
        return nullptr;
    }

    std::unique_ptr<SessionBus> bus;
};

TEST_F(ScreenReaderTree, WithTheSettingsOpenEveryControlIsNamedByMoreThanItsValue)
{
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());

    // The settings open from the keyboard (Settin&gs). A key pressed just as
    // the window took the focus may be lost; then it is pressed again.
    std::vector<AccessibleObject> tree;
    const auto settingsOpen = [&] {
        tree = Tree(program);
        const AccessibleObject* settings = Find(tree, "check box", "Settings");
        return settings && settings->Has("checked");
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        RunTool("xdotool", {"key", "alt+g"});
        if (WaitFor(settingsOpen, 3000))
            break;
    }
    const AccessibleObject* settings = Find(tree, "check box", "Settings");
    ASSERT_TRUE(settings) << "no Settings button in the tree";
    EXPECT_TRUE(settings->Has("checked")) << "the pressed Settings button says so";

    QStringList listNames;
    for (const Language::Entry& language : Language::Table)
        listNames << QString::fromLatin1(language.ListName);
    // Controls whose text is what the user chose or typed, not a caption.
    const QStringList holdingValues{"combo box", "text", "entry", "spin button", "password text"};
    int focusable = 0;
    // Shown: showing, in a parent that is shown. The entries of the closed
    // list say they are showing; the list itself does not.
    std::vector<bool> shownAt;
    for (const AccessibleObject& object : tree) {
        shownAt.resize(object.depth + 1);
        shownAt[object.depth] = object.Has("showing") && (object.depth == 0 || shownAt[object.depth - 1]);
        if (!shownAt[object.depth])
            continue;
        const QString name = object.name.trimmed();
        if (object.role == "panel" || object.role == "frame" || object.role == "filler") {
            EXPECT_FALSE(name.isEmpty()) << object.Said() << ": a group with no name";
        }
        // Only the window is a window: a reader takes a "frame" inside it for
        // a window that is not active and drops the focus changes in it.
        if (object.role == "frame") {
            EXPECT_EQ(object.depth, 1) << object.Said() << ": a panel that says it is a window";
        }
        if (!object.Has("focusable"))
            continue;
        ++focusable;
        // The keys a control advertises are its underlined letter, never
        // the Enter that presses whatever button has the focus.
        for (const QString& key : object.keys) {
            if (!key.isEmpty()) {
                EXPECT_TRUE(key.startsWith("Alt+")) << object.Said() << " advertises " << key.toStdString();
            }
        }
        EXPECT_FALSE(name.isEmpty()) << object.Said();
        if (holdingValues.contains(object.role) || !object.value.isEmpty()) {
            EXPECT_NE(name, object.text.trimmed().isEmpty() ? object.value : object.text.trimmed())
                << object.Said() << " is named by its value only";
        }
        EXPECT_FALSE(listNames.contains(name)) << object.Said() << " is named by the language shown";
    }
    // Read, Settings, Startup, Search, Select, Reset, the list, Exit, Save,
    // Print, Reverse B/W: the walk saw the window with its settings open.
    EXPECT_GE(focusable, 11);
    const AccessibleObject* list = Find(tree, "combo box", "Language");
    ASSERT_TRUE(list) << "the language list is not named by its label";
    EXPECT_TRUE(list->Has("showing"));
    EXPECT_EQ(list->text, "ENGLISH") << "the list's entry is not its text, where readers look for it";
    ASSERT_GE(tree.size(), 2u);
    EXPECT_EQ(tree[1].role, "frame") << "the window is not a window: " << tree[1].Said();

    const AccessibleObject* waveform = Find(tree, "filler", "Waveform");
    ASSERT_TRUE(waveform) << "the waveform is not named";
    EXPECT_EQ(waveform->description, "No recording");
}

} // namespace

namespace {

// Orca on the program's session. It has no speech server here and starts
// none: what it would say is in its debug log, line by line.
class ScreenReaderSpeech : public ScreenReaderTree {
protected:
    void StartOrca()
    {
        orcaLog = folder + "/orca.log";
        processes.push_back(std::make_unique<QProcess>());
        QProcess& orca = *processes.back();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SPEECHD_ADDRESS", "unix_socket:" + folder + "/no-speech-server");
        env.insert("SPEECHD_CMD", "/bin/false");
        orca.setProcessEnvironment(env);
        orca.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QDir(folder).mkpath("orca");
        orca.start("/usr/bin/python3", {QStringLiteral(TQ5_ORCA_LOGGING_LINES_PATH), "--user-prefs",
                                        folder + "/orca", "--debug-file", orcaLog});
        ASSERT_TRUE(orca.waitForStarted()) << orca.errorString().toStdString();
        // "Screen reader on."
        ASSERT_TRUE(WaitFor([&] { return !Spoken().isEmpty(); }, 30000))
            << "Orca did not start; its log ends:\n"
            << ReadText(orcaLog).right(3000).toStdString();
    }

    // What Orca said, in order, without its echo of the keys pressed.
    QStringList Spoken() const
    {
        static const QRegularExpression speech("SPEECH OUTPUT: '(.*)'\\s*[\\[{]");
        QStringList said;
        for (const QString& line : ReadText(orcaLog).split('\n')) {
            const QRegularExpressionMatch match = speech.match(line);
            if (match.hasMatch() && !match.captured(1).endsWith(' '))
                said << match.captured(1);
        }
        return said;
    }

    // Presses a key and gives what Orca said after it, once it said anything.
    QStringList SaidAfter(const QString& key)
    {
        const qsizetype before = Spoken().size();
        RunTool("xdotool", {"key", key});
        WaitFor([&] { return Spoken().size() > before; }, 5000);
        // What comes of one key comes at once; a moment more for its last words.
        QThread::msleep(300);
        return Spoken().mid(before);
    }

    QString orcaLog;
};

TEST_F(ScreenReaderSpeech, TabOverEveryControlSpeaksItsNameAndTheListItsEntry)
{
    ASSERT_NO_FATAL_FAILURE(StartOrca());
    QProcess& program = Start();
    ASSERT_FALSE(WaitForFocusedMainWindow().isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Spoken().join('\n').contains("TQ-5 Print"); }, 10000))
        << "the window was not announced: " << Spoken().join(" | ").toStdString();

    // The settings open from the keyboard (Settin&gs); a key pressed just as
    // the window took the focus may be lost, then it is pressed again.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (SaidAfter("alt+g").join('\n').contains("checked"))
            break;
    QStringList said;
    // Once round the window, from Settings back to it: Exit, Save, Print,
    // Reverse B/W, the settings controls. Without a device, Read and Clear
    // are disabled and out of the keyboard's round.
    for (int press = 0; press < 20; ++press) {
        const QStringList now = SaidAfter("Tab");
        said << now;
        if (now.join(' ').contains("Settings check box"))
            break;
    }
    const QString heard = said.join('\n');
    for (const char* control : {"Settings check box", "Exit push button", "Save push button",
                                "Print push button", "Reverse B/W check box", "Startup check box",
                                "Search push button", "Select push button", "Reset push button"})
        EXPECT_TRUE(heard.contains(QLatin1String(control))) << control << " was not heard in:\n"
                                                            << heard.toStdString();
    // The panels around them are named as the focus enters them.
    for (const char* panel : {"Close and exit panel", "Save and print panel", "Settings panel"})
        EXPECT_TRUE(heard.contains(QLatin1String(panel))) << panel << " was not heard in:\n"
                                                          << heard.toStdString();
    const qsizetype list = said.indexOf(QRegularExpression("Language combo box.*"));
    ASSERT_GE(list, 0) << heard.toStdString();
    EXPECT_TRUE(said.mid(list, 3).join(' ').contains("ENGLISH")) << "the list's entry was not heard";

    // Walking the closed list says each entry.
    EXPECT_TRUE(SaidAfter("alt+l").join(' ').contains("Language combo box"));
    EXPECT_TRUE(SaidAfter("Down").join(' ').contains("DEUTSCH"));
    EXPECT_TRUE(SaidAfter("Up").join(' ').contains("ENGLISH"));
    ExpectEndsInOrderOnSigterm(program);
}

TEST_F(ScreenReaderSpeech, TheWaitBoxsProgressIsHeardAgainAsTheReadGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartOrca());
    QProcess& program = Start();
    ASSERT_FALSE(WaitForFocusedMainWindow().isEmpty());
    // The device at the line's pace: the read takes 80 s.
    QProcess simulator;
    ASSERT_TRUE(StartSimulator(simulator));
    static const QRegularExpression progress("^\\d+ percent");
    // Orca speaks a progress indicator's change at most every ten seconds.
    EXPECT_TRUE(WaitFor([&] { return Spoken().filter(progress).size() >= 2; }, 60000))
        << "heard: " << Spoken().join(" | ").toStdString();
    Quit(simulator);
    ExpectEndsInOrderOnSigterm(program);
}

} // namespace
