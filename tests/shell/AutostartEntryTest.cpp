#include "shell/AutostartEntry.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A program file in a folder of the given name, as the program may lie anywhere.
QString MakeProgram(const QString& folderName, const QByteArray& script = "#!/bin/sh\n")
{
    const QString folder = TestEnvironment::NewFolder("programs") + "/" + folderName;
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/tq5print";
    TestFiles::Write(path, script);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Reading a desktop entry back as a desktop would. A value of type string
// knows the escapes \s, \n, \t, \r and \\.
std::optional<QString> UnescapeString(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        const QChar c = value[i];
        if (c == 's')
            text += ' ';
        else if (c == 'n')
            text += '\n';
        else if (c == 't')
            text += '\t';
        else if (c == 'r')
            text += '\r';
        else if (c == '\\')
            text += '\\';
        else
            return std::nullopt;
    }
    return text;
}

// The arguments of an Exec value after string unescaping: blanks separate
// arguments; inside double quotes a backslash escapes '"', '`', '$' and '\'
// and nothing else; "%%" is a literal '%', and any other '%' starts a field
// code, which these entries must never hold (nothing comes back then).
std::optional<QStringList> SplitExec(const QString& exec)
{
    QStringList arguments;
    qsizetype i = 0;
    while (i < exec.size()) {
        if (exec[i] == ' ') {
            ++i;
            continue;
        }
        QString raw;
        if (exec[i] == '"') {
            for (++i;; ++i) {
                if (i == exec.size())
                    return std::nullopt;
                if (exec[i] == '"')
                    break;
                if (exec[i] == '\\') {
                    if (++i == exec.size() || !QStringLiteral("\"`$\\").contains(exec[i]))
                        return std::nullopt;
                }
                raw += exec[i];
            }
            ++i;
        } else {
            while (i < exec.size() && exec[i] != ' ')
                raw += exec[i++];
        }
        QString argument;
        for (qsizetype k = 0; k < raw.size(); ++k) {
            if (raw[k] == '%') {
                if (k + 1 == raw.size() || raw[k + 1] != '%')
                    return std::nullopt;
                ++k;
            }
            argument += raw[k];
        }
        arguments << argument;
    }
    return arguments;
}

struct ExecRow {
    std::string name;
    QString folderName;
};

class AutostartExec : public testing::TestWithParam<ExecRow> {};

// Whatever the folder the program and its start folder lie in, the entry is
// valid, holds exactly its own lines, and gives back the same program path,
// the argument "ST" and the same start folder.
TEST_P(AutostartExec, ValidatesAndGivesBackThePathAsOneArgument)
{
    const QString program = MakeProgram(GetParam().folderName);
    const QString workingFolder = QFileInfo(program).path();
    AutostartEntry entry(TestEnvironment::NewFolder("autostart"));
    QString error;
    ASSERT_TRUE(entry.Create(program, workingFolder, &error)) << error.toStdString();

    QProcess validate;
    validate.start("desktop-file-validate", {entry.FilePath()});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();

    QStringList lines = QString::fromUtf8(TestFiles::Read(entry.FilePath())).split('\n');
    ASSERT_EQ(lines.takeLast(), "");
    ASSERT_EQ(lines.size(), 8) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "[Desktop Entry]");
    EXPECT_EQ(lines[1], "Type=Application");
    EXPECT_EQ(lines[2], "Name=TQ-5 Print");
    ASSERT_TRUE(lines[3].startsWith("TryExec="));
    ASSERT_TRUE(lines[4].startsWith("Exec="));
    ASSERT_TRUE(lines[5].startsWith("Path="));
    EXPECT_EQ(lines[6], "Icon=tq5print");
    EXPECT_EQ(lines[7], "X-GNOME-Autostart-enabled=true");

    // TryExec names the same program as Exec, as a plain string.
    EXPECT_EQ(UnescapeString(lines[3].mid(8)), program) << lines[3].toStdString();
    const auto exec = UnescapeString(lines[4].mid(5));
    ASSERT_TRUE(exec);
    EXPECT_EQ(SplitExec(*exec), QStringList({program, "ST"})) << lines[4].toStdString();
    EXPECT_EQ(UnescapeString(lines[5].mid(5)), workingFolder) << lines[5].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutostartExec,
    testing::Values(ExecRow{"Plain", "bin"}, ExecRow{"Blanks", "my programs"},
                    ExecRow{"DoubleQuotes", "say \"hi\""}, ExecRow{"SingleQuote", "it's"},
                    ExecRow{"Backslashes", "back\\slash\\\\"}, ExecRow{"Dollar", "$HOME"},
                    ExecRow{"Backticks", "`id`"}, ExecRow{"FieldCodeLookalike", "100%f %%u"},
                    ExecRow{"ReservedCharacters", "a;b&c|d<e>f(g)h*i?j#k~l=m"},
                    ExecRow{"LineBreakAndTab", "line\nbreak\ttab\rreturn"},
                    ExecRow{"LineThatLooksLikeAKey", "x\nExec=/bin/evil"},
                    ExecRow{"BlankAtTheEnd", "trailing "}, ExecRow{"NotAscii", "Übersicht 📈"}),
    RowName());

// An independent reader: GLib starts the entry as a desktop would at log-in.
// (GLib looks for the program before it turns "%%" into "%", so a path with
// '%' is left out here; the escaping itself is checked above.)
TEST(AutostartEntry, DesktopStartsTheProgramWithSTInThePathFolder)
{
    const QString out = TestEnvironment::NewFolder("launched") + "/argv";
    const QString program =
        MakeProgram("odd \"dir\" $HOME `x` back\\slash",
                    "#!/bin/sh\n{ printf '%s\\n' \"$0\" \"$@\"; pwd; } > '" + out.toUtf8() + "'\n");
    const QString workingFolder = TestEnvironment::NewFolder("work") + "/start 'here' \\ $";
    ASSERT_TRUE(QDir().mkpath(workingFolder));
    AutostartEntry entry(TestEnvironment::NewFolder("autostart"));
    ASSERT_TRUE(entry.Create(program, workingFolder));

    QProcess gio;
    gio.start("gio", {"launch", entry.FilePath()});
    ASSERT_TRUE(gio.waitForFinished(30000));
    ASSERT_EQ(gio.exitCode(), 0) << gio.readAllStandardError().toStdString();
    // The launched program runs on its own; wait for what it wrote.
    const QDeadlineTimer deadline(30000);
    while (!QFileInfo(out).size() && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(TestFiles::Read(out)), program + "\nST\n" + workingFolder + "\n");
}

TEST(AutostartEntry, LiesInTheAutostartFolderOfTheConfigFolder)
{
    EXPECT_EQ(AutostartEntry().FilePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/TQ5PrintST.desktop");
}

TEST(AutostartEntry, ExistingEntryIsLeftUntouchedWhateverItStarts)
{
    const QString program = MakeProgram("bin");
    AutostartEntry entry(TestEnvironment::NewFolder("autostart"));
    TestFiles::Write(entry.FilePath(), "[Desktop Entry]\nExec=/opt/other/tq5print ST\n");
    EXPECT_TRUE(entry.Exists());
    EXPECT_TRUE(entry.Create(program, "/"));
    EXPECT_EQ(QString::fromUtf8(TestFiles::Read(entry.FilePath())),
              "[Desktop Entry]\nExec=/opt/other/tq5print ST\n");

    AutostartEntry linked(TestEnvironment::NewFolder("autostart"));
    ASSERT_TRUE(QFile::link("/nowhere/at/all.desktop", linked.FilePath()));
    EXPECT_TRUE(linked.Exists());
    EXPECT_TRUE(linked.Create(program, "/"));
    EXPECT_TRUE(QFileInfo(linked.FilePath()).isSymLink());
}

TEST(AutostartEntry, MissingFoldersAreMadePrivate)
{
    const QString base = TestEnvironment::NewFolder("config");
    AutostartEntry entry(base + "/config/autostart");
    ASSERT_TRUE(entry.Create(MakeProgram("bin"), "/"));
    const auto privateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                               QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFileInfo(base + "/config").permissions(), privateFolder);
    EXPECT_EQ(QFileInfo(base + "/config/autostart").permissions(), privateFolder);
    EXPECT_TRUE(entry.Exists());
}

TEST(AutostartEntry, RemoveTakesOnlyTheEntry)
{
    const QString folder = TestEnvironment::NewFolder("autostart");
    AutostartEntry entry(folder);
    ASSERT_TRUE(entry.Create(MakeProgram("bin"), "/"));
    TestFiles::Write(folder + "/other.desktop", "x");
    TestFiles::Write(folder + "/TQ5PrintST.desktop.old", "x");
    EXPECT_TRUE(entry.Remove());
    EXPECT_FALSE(entry.Exists());
    QStringList left = QDir(folder).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"TQ5PrintST.desktop.old", "other.desktop"}));
    EXPECT_TRUE(entry.Remove());
}

TEST(AutostartEntry, NothingIsWrittenForAPathNoEntryCanHold)
{
    AutostartEntry entry(TestEnvironment::NewFolder("autostart"));
    QString error;
    EXPECT_FALSE(entry.Create("/no/such/tq5print", "/", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(entry.Create(MakeProgram("bell\x07"), "/", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(entry.Create(MakeProgram("bin"), "/work\x1b[0m", &error));
    EXPECT_FALSE(entry.Exists());
}
} // namespace
