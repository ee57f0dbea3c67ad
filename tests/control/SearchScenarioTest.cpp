/*
 * Runs the main window's COM port search against a fake sysfs and /dev tree. SetUp points the
 * program at the fake roots and a fresh state folder before the main window exists, so its
 * start-up search sees an empty machine, then clears the link's recording. PlugPorts adds USB
 * serial ports one at a time so each takes the next COM number. The parametrised cases check which
 * port the automatic search chooses and how many lines the link logs between Start and End. The
 * other tests check the Search button's message boxes and the text the Select dialog opens with.
 */
#include "FakeDeviceTree.h"
#include "MessageBoxRecorder.h"
#include "NamedRows.h"
#include "TestEnvironment.h"
#include "control/DeviceLink.h"
#include "control/FrmMain.h"
#include "link/FrmInput.h"
#include "platform/SerialDevices.h"
#include "shell/MessageTable.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A non-ASCII product name, given as UTF-8 bytes, used as one port's description.
const QString Japanese = QString::fromUtf8("USB \xe3\x82\xb7\xe3\x83\xaa\xe3\x82\xa2\xe3\x83\xab "
                                           "\xe3\x83\x87\xe3\x83\x90\xe3\x82\xa4\xe3\x82\xb9");

// A machine whose serial ports get the COM numbers a test asks for: ports
// are plugged one after the other, each taking the lowest free number.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These variables must be set before TFrmMain is built, because its constructor already
        // searches.
        const QString root = TestEnvironment::NewFolder("search");
        setenv("TQ5_SYSFS_ROOT", (root + "/sys").toLocal8Bit().constData(), 1);
        setenv("TQ5_DEV_ROOT", (root + "/dev").toLocal8Bit().constData(), 1);
        // Numbers are remembered per machine; every test starts on a new one.
        setenv("XDG_STATE_HOME", (root + "/state").toLocal8Bit().constData(), 1);
        tree = std::make_unique<FakeDeviceTree>((root + "/sys").toStdString(), (root + "/dev").toStdString());
        TestEnvironment::StartIn();
        main = std::make_unique<TFrmMain>(TFrmMainOptions{{"tq5print"}, false});
        QCoreApplication::processEvents(); // the start-up search, on an empty machine
        // Lines() then holds only the search a test runs, which the tests expect to begin with
        // "Start".
        main->Link().ClearRecording();
    }

    // Plugs ports for COM1..COMn; descriptions maps numbers to products
    // (others are plain USB serial adapters).
    void PlugPorts(int count, const std::map<int, QString>& descriptions)
    {
        for (int n = 1; n <= count; ++n) {
            FakeUsbPort port;
            // COMn sits on ttyUSB(n-1), the name Unplug takes later.
            port.TtyName = "ttyUSB" + std::to_string(n - 1);
            port.SlavePath = "/dev/null";
            port.Serial = "SN" + std::to_string(n);
            port.UsbPath = "1-" + std::to_string(n);
            const auto it = descriptions.find(n);
            port.Product = it != descriptions.end() ? it->second.toStdString() : "USB Serial Port";
            ASSERT_TRUE(tree->Plug(port)) << tree->LastError();
            // Asking after each plug fixes the order: port n gets COMn as the lowest free number.
            ASSERT_TRUE(SerialDevices::Installed().has_value()); // hands out the next number
        }
    }

    QStringList Lines() const { return main->Link().Lines(); }

    MessageBoxRecorder boxes;
    TFrmResource resource;
    std::unique_ptr<FakeDeviceTree> tree;
    std::unique_ptr<TFrmMain> main;
};

// ports are plugged as COM1..COMn, unplugged COM numbers are removed after numbering, and chosen
// is the port the search must pick.
struct SearchCase {
    const char* name;
    int ports;
    std::map<int, QString> descriptions;
    std::vector<int> unplugged;
    QString chosen;
};
// Lets gtest show a case by its name.
void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class SearchOrderTest : public SearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchOrderTest, FirstMatchInOrdinalKeyOrderWinsAndEveryPresentPortIsListed)
{
    const SearchCase& c = GetParam();
    PlugPorts(c.ports, c.descriptions);
    for (int n : c.unplugged)
        tree->Unplug("ttyUSB" + std::to_string(n - 1));
    main->SearchCommPort(false);
    EXPECT_EQ(main->Link().CommPort(), c.chosen);
    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.first(), QString("Start"));
    EXPECT_EQ(lines.last(), QString("End"));
    // Start and End aside, one line per present port: 3 plugged with COM1 unplugged gives 2 lines.
    EXPECT_EQ(lines.size() - 2, c.ports - static_cast<int>(c.unplugged.size()));
    for (const auto& [n, description] : c.descriptions) {
        const bool present = std::find(c.unplugged.begin(), c.unplugged.end(), n) == c.unplugged.end();
        // Each known device appears as its description followed by " (COMn)".
        EXPECT_EQ(lines.contains(description + " (COM" + QString::number(n) + ")"), present) << n;
    }
    EXPECT_TRUE(boxes.boxes.empty()) << "the automatic search shows nothing";
}

// Ordinal key order compares "COM12" and "COM3" character by character, and '1' < '3', so COM12
// wins. In the last case COM1 is unplugged after numbering, so COM3 keeps its number and is
// chosen.
INSTANTIATE_TEST_SUITE_P(Machines, SearchOrderTest,
                         ::testing::Values(SearchCase{"TwoDevicesCOM12SortsBeforeCOM3",
                                                      12,
                                                      {{3, "Quorva Doppler USB"}, {12, "Quorva Doppler USB"}},
                                                      {},
                                                      "COM12"},
                                           SearchCase{"GenericJapaneseNameRanksWithTheDevices",
                                                      7,
                                                      {{4, Japanese}, {7, "Quorva Doppler USB"}},
                                                      {},
                                                      "COM4"},
                                           SearchCase{"KnownButUnpluggedDeviceIsNeitherListedNorChosen",
                                                      3,
                                                      {{1, "Quorva Doppler USB"}, {3, "Quorva Doppler USB"}},
                                                      {1},
                                                      "COM3"}),
                         RowName());

// A click, unlike the automatic search, always shows a box, on success and on failure alike.
TEST_F(SearchTest, SearchButtonReportsTheResult)
{
    PlugPorts(5, {{5, "Quorva Doppler USB"}});
    main->ButtonUSBSearchClick();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8("Selected Comm Port\xef\xbc\x9a"
                                                     "COM5"));
    EXPECT_EQ(boxes.boxes[0].caption, QString("Message."));

    // ttyUSB4 is COM5, the only known device, so the second search finds nothing.
    tree->Unplug("ttyUSB4");
    main->ButtonUSBSearchClick();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, QString("Could not find Comm Port."));
    EXPECT_EQ(main->Link().CommPort(), QString("COM5")) << "a failed search keeps the port";
}

// AttachForms gives the window the dialog that ButtonUSBSelectClick shows.
TEST_F(SearchTest, SelectOpensTheDialogWithTheCurrentPortOrEmpty)
{
    TFrmInput input;
    main->AttachForms(&input, nullptr);
    main->ButtonUSBSelectClick();
    EXPECT_EQ(input.Text(), QString()) << "never the designed \"COM\"";
    EXPECT_TRUE(input.isVisible());
    input.CancelButtonClick();
    EXPECT_FALSE(input.isVisible());
    // With a port set, the dialog opens showing it as both its text and its initial port.
    main->Link().SetCommPort("COM7");
    main->ButtonUSBSelectClick();
    EXPECT_EQ(input.Text(), QString("COM7"));
    EXPECT_EQ(input.InitialPort(), QString("COM7"));
    input.CancelButtonClick();
}

} // namespace
