// The whole program on a laptop's screen at 125 %: 1366 x 768 pixels, which
// the toolkit takes as 1093 x 614, lower than the window. The window fits
// the screen, title bar and all, and every control can still be reached with
// the mouse: the wheel scrolls the lowest ones into view.
#include "ProgramFixture.h"

#include <QPoint>
#include <QRect>
#include <QRegularExpression>

namespace {

constexpr double kScale = 1.25;

class SmallScreenTest : public ProgramTest {
protected:
    SmallScreenTest() { screen = QStringLiteral("1366x768x24"); }
    void AddDesktopEnvironment(QProcessEnvironment& env) const override
    {
        ProgramTest::AddDesktopEnvironment(env);
        env.insert("QT_SCALE_FACTOR", QString::number(kScale));
    }

    // The window's place and size on the screen, without its frame, and
    // with it.
    static QRect Client(const QString& window) { return Geometry(window, {}); }
    static QRect Framed(const QString& window) { return Geometry(window, {"-frame"}); }
    static QRect Geometry(const QString& window, const QStringList& options)
    {
        const QString info = RunTool("xwininfo", QStringList{"-id", window} + options, 3000);
        const auto field = [&](const char* name) {
            const QRegularExpressionMatch m =
                QRegularExpression(QString(name) + R"(:\s+(-?\d+))").match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height")};
    }
    // Turns the mouse wheel over the window: down (5) or up (4).
    static void Wheel(const QString& window, const QString& button)
    {
        RunTool("xdotool", {"mousemove", "--window", window, "500", "300"}, 3000);
        ClickHere(12, button);
    }
    // A point of the controls' layout (840 x 649, the toolkit's pixels) where
    // the window shows it, in the window's screen pixels, once scrolled to the
    // bottom: the layout's lower edge at the window's.
    static QPoint AtTheBottom(const QString& window, QPoint inLayout)
    {
        const double shownHeight = Client(window).height() / kScale;
        const double hidden = 649 - shownHeight;
        return QPointF(inLayout.x() * kScale, (inLayout.y() - hidden) * kScale).toPoint();
    }
};

TEST_F(SmallScreenTest, TheWindowFitsTheScreenAndEveryControlCanBeReachedWithTheMouse)
{
    QProcess& program = Start();
    const QString window = WaitForFocusedMainWindow();
    ASSERT_FALSE(window.isEmpty());
    // Once the window manager has framed it, the window fits the screen.
    EXPECT_TRUE(WaitFor(
        [&] {
            const QRect framed = Framed(window);
            return framed.top() >= 0 && framed.bottom() < 768 && Client(window).height() < 649 * kScale;
        },
        10000))
        << "framed " << Framed(window).height() << " high at " << Framed(window).top();

    // The settings open; the language list, below the screen's edge before,
    // opens with a click once the wheel has brought it up.
    RunTool("xdotool", {"key", "alt+g"});
    Wheel(window, "5");
    const QStringList before =
        RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
            .split('\n');
    const QPoint list = AtTheBottom(window, {16 + 76, 130 + 347 + 12});
    ClickAt(window, list.x(), list.y());
    EXPECT_TRUE(WaitFor(
        [&] {
            return RunTool("xdotool",
                           {"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                       .split('\n')
                       .size() > before.size();
        },
        5000))
        << "the language list did not open";
    RunTool("xdotool", {"key", "Escape"});

    // Exit, the lowest control, asks its question when clicked.
    const QPoint exit = AtTheBottom(window, {ExitX, ExitY});
    QString box;
    for (int attempt = 0; attempt < 3 && box.isEmpty(); ++attempt) {
        Wheel(window, "5");
        ClickAt(window, exit.x(), exit.y());
        WaitFor([&] { return !Windows(BoxTitle).isEmpty(); }, 3000);
        box = Windows(BoxTitle).value(0);
    }
    ASSERT_FALSE(box.isEmpty()) << "Exit could not be clicked";
    EXPECT_TRUE(ReadText(messageLog).contains("Are you sure to exit?"));
    ASSERT_TRUE(AnswerBox(box, "y"));
    ExpectEndsWithCodeZero(program);
}

} // namespace
