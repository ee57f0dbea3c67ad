/*
 * Tests how serial ports are discovered and given COM names. Pure functions come first:
 * TSerialPort::PortNumberOf on sample texts, and PortDiscovery's walk over lists of device names,
 * which fills the port map and decides its found-flag. DiscoveryOnFakeTree then plugs and unplugs
 * fake devices in a FakeSystem and enumerates through TSerialPort. It checks that ComNameMap keeps
 * each device's number in the state file across replugs and rereads, and copes with broken,
 * replaced or unwritable state. The ComNameMapText tests use that map's text form and saving
 * directly.
 */
#include "device/PortDiscovery.h"
#include "LinkTestSupport.h"
#include "NamedRows.h"
#include "device/SerialPort.h"
#include "platform/linux/ComNameMap.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
using Names = std::vector<std::string>;

// name labels the case in gtest output; text is fed to PortNumberOf, and number is the result
// expected.
struct PortNumberCase {
    std::string name;
    std::string text;
    std::string number;
    TQ5_ROW_PRINTS_ITS_NAME(PortNumberCase)
};

class PortNumberOf : public ::testing::TestWithParam<PortNumberCase> {};

TEST_P(PortNumberOf, TakesTheTextBetweenTheFirstComAndTheFirstParenthesis)
{
    EXPECT_EQ(TSerialPort::PortNumberOf(GetParam().text), GetParam().number);
}

// Traced: in "USB Serial Port (COM12)" the text after the first COM runs to the closing
// parenthesis, giving "12". In "(x) COM5" that parenthesis comes before COM, so nothing lies
// between them. In "COM Adapter (COM3)" the first COM is the one at the start, so the span is "
// Adapter (COM3". With no parenthesis, as in "COM5", the rest of the text is taken.
INSTANTIATE_TEST_SUITE_P(
    Texts, PortNumberOf,
    ::testing::Values(PortNumberCase{"ComName", "COM5", "5"},
                      PortNumberCase{"DevicePath", "\\\\.\\COM5", "5"},
                      PortNumberCase{"FriendlyName", "USB Serial Port (COM12)", "12"},
                      PortNumberCase{"ComAlone", "COM", ""}, PortNumberCase{"Empty", "", ""},
                      // No "COM": from the third character on, as the rule says.
                      PortNumberCase{"NoCom", "no port here", " port here"},
                      PortNumberCase{"ParenthesisBeforeCom", "(x) COM5", ""},
                      PortNumberCase{"ComInTheDescription", "COM Adapter (COM3)", " Adapter (COM3"}),
    RowName());

// Each friendly name is keyed by the COM name inside its parentheses. It is described by the text
// before the opening parenthesis, trailing space kept.
TEST(PortSetWalk, SplitsFriendlyNamesAtTheirComParenthesis)
{
    TPortMap map;
    EXPECT_TRUE(PortDiscovery::WalkPortSet({"USB Serial Port (COM5)", "Quorva Doppler USB (COM12)"}, map));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map["COM5"].Description, "USB Serial Port ");
    EXPECT_EQ(map["COM5"].ComName, "COM5");
    EXPECT_EQ(map["COM12"].Description, "Quorva Doppler USB ");
    // Ordinal order of the keys: COM12 before COM5.
    EXPECT_EQ(map.begin()->first, "COM12");
}

TEST(PortSetWalk, ANameWithoutComParenthesisGivesAnEmptyEntryUnderItsNameLessOneCharacter)
{
    TPortMap map;
    // Without "(COM", the key is the whole name less its last character, and the entry is left
    // empty.
    EXPECT_TRUE(PortDiscovery::WalkPortSet({"Modem on COM7"}, map));
    ASSERT_EQ(map.count("Modem on COM"), 1u);
    EXPECT_TRUE(map["Modem on COM"].Description.empty());
    EXPECT_TRUE(map["Modem on COM"].ComName.empty());

    // The character dropped is a whole character, not half of one.
    TPortMap wide;
    // é takes two bytes in UTF-8. Dropping one whole character leaves "COM ", not a key ending in
    // half a character.
    PortDiscovery::WalkPortSet({"COM \u00e9"}, wide);
    EXPECT_EQ(wide.count("COM "), 1u);
}

struct FlagCase {
    std::string name;
    Names names;
    bool flag;
    TQ5_ROW_PRINTS_ITS_NAME(FlagCase)
};

class PortSetFlag : public ::testing::TestWithParam<FlagCase> {};

// Traced over the rows: the last non-empty name decides, true when it names a port and false
// otherwise. No names at all gives false.
TEST_P(PortSetFlag, IsDecidedByTheLastNamedDevice)
{
    TPortMap map;
    EXPECT_EQ(PortDiscovery::WalkPortSet(GetParam().names, map), GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Sets, PortSetFlag,
                         ::testing::Values(FlagCase{"Empty", {}, false},
                                           FlagCase{"OnePort", {"A (COM1)"}, true},
                                           FlagCase{"PortThenOther", {"A (COM1)", "Mouse"}, false},
                                           FlagCase{"OtherThenPort", {"Mouse", "A (COM1)"}, true},
                                           // An empty name changes nothing.
                                           FlagCase{"PortThenEmptyName", {"A (COM1)", ""}, true}),
                         RowName());

TEST(PortSetWalk, TheFirstListToNameAPortDescribesIt)
{
    TPortMap map;
    // Both lists name COM4. The entry made from the first list is kept, and the second does not
    // overwrite its description.
    EXPECT_TRUE(PortDiscovery::EnumerateSets({Names{"USB Device (COM4)"}, Names{"Other Name (COM4)"}}, map));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map["COM4"].Description, "USB Device ");
}

TEST(PortSetWalk, AnEmptySerialPortListMakesTheResultFalseButKeepsEarlierEntries)
{
    TPortMap map;
    // The later empty lists make the result false, yet COM3 from the first list stays in the map.
    EXPECT_FALSE(PortDiscovery::EnumerateSets({Names{"Quorva Doppler USB (COM3)"}, Names{}, Names{}}, map));
    EXPECT_EQ(map.count("COM3"), 1u);

    // A list that cannot be had does not count; the last one that could does.
    TPortMap other;
    EXPECT_TRUE(PortDiscovery::EnumerateSets({Names{}, Names{"A (COM1)"}, std::nullopt}, other));
    // With every list unavailable there is nothing to decide by, so the result is false.
    EXPECT_FALSE(PortDiscovery::EnumerateSets({std::nullopt, std::nullopt, std::nullopt}, other));
}

TEST(PortSetWalk, PortNumbersMatchExactly)
{
    const Names names = {"Quorva Doppler USB (COM10)", "COM Adapter (COM3)"};
    // The number must match in full: "1" does not match COM10.
    EXPECT_TRUE(PortDiscovery::SetHasPortNumber(names, "10"));
    EXPECT_FALSE(PortDiscovery::SetHasPortNumber(names, "1"));
    // A description holding "COM" still shows its port as present.
    EXPECT_TRUE(PortDiscovery::SetHasPortNumber(names, "3"));
    // No port name at all matches nothing, even a name that yields no number.
    EXPECT_FALSE(PortDiscovery::SetHasPortNumber({"xy"}, ""));
}

// Discovery on a machine of the test's own.
class DiscoveryOnFakeTree : public ::testing::Test {
protected:
    // Builds a fake USB serial device from a tty name, product and serial. Tests may change
    // UsbPath or other fields before plugging it.
    FakeUsbPort Usb(const std::string& tty, const std::string& product, const std::string& serial)
    {
        FakeUsbPort port;
        port.TtyName = tty;
        port.Product = product;
        port.Serial = serial;
        port.SlavePath = "/dev/null";
        return port;
    }

    // Checks EnumeratePorts's result against expected, then returns the map whatever that result
    // was.
    TPortMap Enumerate(bool expected = true)
    {
        TPortMap map;
        EXPECT_EQ(TSerialPort::EnumeratePorts(map), expected);
        return map;
    }

    // Each test gets its own machine; its destructor puts the environment back.
    FakeSystem machine;
};

TEST_F(DiscoveryOnFakeTree, APluggedDeviceIsListedAndPresentUnderEitherSpelling)
{
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Quorva Doppler USB", "A1")));
    TPortMap map = Enumerate();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map["COM1"].Description, "Quorva Doppler USB ");
    EXPECT_EQ(map["COM1"].ComName, "COM1");
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM1"));
    // The device-path spelling finds the same port. An empty name is never present.
    EXPECT_TRUE(TSerialPort::IsPortPresent("\\\\.\\COM1"));
    EXPECT_FALSE(TSerialPort::IsPortPresent("COM2"));
    EXPECT_FALSE(TSerialPort::IsPortPresent(""));
}

TEST_F(DiscoveryOnFakeTree, DevicesKeepTheirNumbersAcrossReplugsAndRestarts)
{
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Quorva Doppler USB", "A1")));
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB1", "Other Adapter", "B2")));
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM1");
    EXPECT_EQ(FakeSystem::ComNameOf("Other Adapter"), "COM2");

    // Pulled out: still installed, no longer present, and its number is kept free.
    ASSERT_TRUE(machine.Tree().Unplug("ttyUSB0"));
    // The unplugged device keeps its COM1 entry and description in the map, but is no longer
    // present.
    TPortMap map = Enumerate();
    EXPECT_EQ(map["COM1"].Description, "Quorva Doppler USB ");
    EXPECT_FALSE(TSerialPort::IsPortPresent("COM1"));
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM2"));
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Third Adapter", "C3")));
    // The new device gets COM3, not COM1, because COM1 stays held for the unplugged one.
    EXPECT_EQ(FakeSystem::ComNameOf("Third Adapter"), "COM3");

    // Back in, under another tty name: the same number. Every call reads the
    // remembered numbers afresh, as a restarted program does.
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB2", "Quorva Doppler USB", "A1")));
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM1");
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM1"));
    const std::string remembered = ComNameMap::Load(machine.StateFile()).ToText();
    // The state file holds a usb line for COM1, which is what lets the number survive.
    EXPECT_NE(remembered.find("COM1\tusb\t"), std::string::npos) << remembered;

    // A user who has never seen these devices starts from COM1 again.
    machine.FreshState();
    // After the state is reset, the device on ttyUSB2 gets COM3 even though it is looked up first,
    // while the one on ttyUSB0 gets COM1. A lookup enumerates every present device, not only the
    // one asked for.
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM3");
    EXPECT_EQ(FakeSystem::ComNameOf("Third Adapter"), "COM1");
}

TEST_F(DiscoveryOnFakeTree, ADeviceWithoutSerialNumberIsKnownByItsUsbPort)
{
    FakeUsbPort plain = Usb("ttyUSB0", "Plain Adapter", "");
    plain.UsbPath = "1-4";
    // The empty serial leaves the USB path as the only thing telling this device apart.
    ASSERT_TRUE(machine.Tree().Plug(plain));
    EXPECT_EQ(FakeSystem::ComNameOf("Plain Adapter"), "COM1");
    ASSERT_TRUE(machine.Tree().Unplug("ttyUSB0"));
    ASSERT_TRUE(machine.Tree().Plug(plain));
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM1"));

    ASSERT_TRUE(machine.Tree().Unplug("ttyUSB0"));
    plain.UsbPath = "1-5"; // another socket: another device as far as anyone can tell
    ASSERT_TRUE(machine.Tree().Plug(plain));
    // On the new path it is taken for a new device: COM1 stays held but absent, and it gets COM2.
    EXPECT_FALSE(TSerialPort::IsPortPresent("COM1"));
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM2"));
}

TEST_F(DiscoveryOnFakeTree, TwoAdaptersSharingASerialNumberGetTwoNumbers)
{
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Cheap Adapter", "0001")));
    FakeUsbPort twin = Usb("ttyUSB1", "Cheap Adapter", "0001");
    ASSERT_TRUE(machine.Tree().Plug(twin));
    TPortMap map = Enumerate();
    // Same product and same serial still give two entries and two present numbers.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM1"));
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM2"));
}

TEST_F(DiscoveryOnFakeTree, ComOneDoesNotMatchADeviceOnComTen)
{
    // Nine fillers with different serials are each plugged, enumerated so they get a number, and
    // unplugged. They hold COM1 to COM9.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Filler", "F" + std::to_string(i))));
        Enumerate();
        ASSERT_TRUE(machine.Tree().Unplug("ttyUSB0"));
    }
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Quorva Doppler USB", "A1")));
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM10");
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM10"));
    // COM1 belongs to an unplugged filler, so the prefix "1" must not match the device on COM10.
    EXPECT_FALSE(TSerialPort::IsPortPresent("COM1"));
    // Ordinal order puts COM10 between COM1 and COM2.
    TPortMap map = Enumerate();
    // The map also holds the nine unplugged fillers. Ordinal order puts COM10 right after COM1.
    EXPECT_EQ(std::next(map.begin())->first, "COM10");
}

TEST_F(DiscoveryOnFakeTree, OnBoardPortsCountButPlaceholdersAndTerminalsDoNot)
{
    ASSERT_TRUE(machine.Tree().AddOnBoardPort("ttyS0", 4));
    ASSERT_TRUE(machine.Tree().AddOnBoardPort("ttyS1", 0));
    ASSERT_TRUE(machine.Tree().AddVirtualTerminal("tty0"));
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyACM0", "Quorva Doppler USB", "A1")));

    TPortMap map = Enumerate();
    // Only ttyS0 and the USB device are listed; ttyS1 and the virtual terminal are left out.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map["COM1"].Description, "Communications Port ");
    EXPECT_EQ(map["COM2"].Description, "Quorva Doppler USB "); // found one level up, as for ttyACM
    // Three name lists come back: the first holds only the USB device, the other two hold both
    // listed ports with their COM names.
    const std::vector<PortDiscovery::NameSet> sets = PortDiscovery::InterfaceClassSets(true);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(*sets[0], Names{"Quorva Doppler USB (COM2)"});
    EXPECT_EQ(*sets[1], (Names{"Communications Port (COM1)", "Quorva Doppler USB (COM2)"}));
    EXPECT_EQ(*sets[2], *sets[1]);
}

TEST_F(DiscoveryOnFakeTree, NoSerialPortsMeansFalse)
{
    ASSERT_TRUE(machine.Tree().AddVirtualTerminal("tty0"));
    EXPECT_TRUE(Enumerate(false).empty());
    // A sysfs root that does not exist also gives false and an empty map.
    setenv("TQ5_SYSFS_ROOT", (machine.Folder() + "/nowhere").c_str(), 1);
    EXPECT_TRUE(Enumerate(false).empty());
    EXPECT_FALSE(TSerialPort::IsPortPresent("COM1"));
}

TEST_F(DiscoveryOnFakeTree, ABrokenStateFileCostsAtMostItsNumbers)
{
    std::filesystem::create_directories(std::filesystem::path(machine.StateFile()).parent_path());
    {
        std::ofstream state(machine.StateFile(), std::ios::binary);
        ASSERT_TRUE(state);
        // Only the first line is well formed. The others carry binary garbage, a reused number,
        // zero, a number too large, an unknown kind, an empty identity, and a 5000-character line.
        state << "COM1\tusb\tother-device\tOld\n"
              << std::string("\0\xff\xfe garbage\tCOM\t", 16) << "\n"
              << "COM1\tusb\tduplicate-number\tX\n"
              << "COM0\tusb\tzero\tX\n"
              << "COM99999999999\tusb\thuge\tX\n"
              << "COM2\tsomething\tbad-kind\tX\n"
              << "COM3\tusb\t\tno-identity\n"
              << std::string(5000, 'x') << "\n";
    }
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Quorva Doppler USB", "A1")));
    // COM1 stays with the device from the kept line. The rejected COM2 line frees that number, so
    // the plugged device takes COM2, the lowest free one.
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM2");
    const ComNameMap rewritten = ComNameMap::Load(machine.StateFile());
    // Rewriting keeps the valid old line and adds the new device's line, nothing else.
    ASSERT_EQ(rewritten.Entries().size(), 2u);
    EXPECT_EQ(rewritten.Entries()[0].Identity, "other-device");
}

TEST_F(DiscoveryOnFakeTree, RememberedNumbersReplacedOnDiskAreReadAgain)
{
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Quorva Doppler USB", "A1")));
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM1");
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM1")); // read, and kept for the next look
    // Another writer replaces the file as this program does, in one step:
    // the numbers kept from the last read are no longer the file's.
    std::string text = ComNameMap::Load(machine.StateFile()).ToText();
    const size_t at = text.find("COM1\t");
    ASSERT_NE(at, std::string::npos) << text;
    // Only the number changes, COM1 to COM7, while the identity stays. The rename then swaps the
    // file in at once.
    text.replace(at, 4, "COM7");
    const std::string replacement = machine.StateFile() + ".new";
    std::ofstream(replacement, std::ios::binary) << text;
    std::filesystem::rename(replacement, machine.StateFile());
    // The lookup sees the replaced file and takes COM7, not the COM1 it read before.
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM7");
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM7"));
    EXPECT_FALSE(TSerialPort::IsPortPresent("COM1"));
}

TEST_F(DiscoveryOnFakeTree, AnUnwritableStateFolderStillGivesSteadyNumbers)
{
    // The state file's place is taken by a folder: nothing can be remembered.
    ASSERT_TRUE(std::filesystem::create_directories(machine.StateFile()));
    ASSERT_TRUE(machine.Tree().Plug(Usb("ttyUSB0", "Quorva Doppler USB", "A1")));
    // With nothing saved, the first device still gets COM1, and a second look still finds it
    // there.
    EXPECT_EQ(FakeSystem::ComNameOf("Quorva Doppler USB"), "COM1");
    EXPECT_TRUE(TSerialPort::IsPortPresent("COM1"));
}

TEST(ComNameMapText, RoundTripsAndHandsOutTheLowestFreeNumber)
{
    ComNameMap map =
        ComNameMap::FromText("COM2\tusb\tdev-a\tAdapter A\nCOM4\tport\ttty:ttyS0\tCommunications Port\n");
    // A known identity gets its number back and does not mark the map changed.
    EXPECT_EQ(map.NumberFor("dev-a", "Adapter A", true), 2);
    EXPECT_FALSE(map.Changed());
    // New identities take the lowest free numbers in turn: 1, then 3.
    EXPECT_EQ(map.NumberFor("dev-new", "New\tName\n", true), 1);
    EXPECT_EQ(map.NumberFor("dev-newer", "Newer", true), 3);
    EXPECT_TRUE(map.Changed());
    const ComNameMap again = ComNameMap::FromText(map.ToText());
    ASSERT_EQ(again.Entries().size(), 4u);
    EXPECT_EQ(ComNameMap(again).NumberFor("dev-new", "New Name ", true), 1);
    // The tab and line break in the description were stored as spaces, and the COM1 entry now
    // comes first.
    EXPECT_EQ(again.Entries()[0].Description, "New Name "); // no tab or line break can break a line
}

TEST(ComNameMapText, SavesInOneStepAndLeavesNoTemporaryFile)
{
    FakeSystem machine;
    ComNameMap map;
    map.NumberFor("dev-a", "Adapter A", true);
    ASSERT_TRUE(map.Save(machine.StateFile()));
    EXPECT_EQ(ComNameMap::Load(machine.StateFile()).Entries().size(), 1u);
    const auto folder = std::filesystem::path(machine.StateFile()).parent_path();
    // Exactly one entry is left in the state folder, the state file itself, so no temporary file
    // remains after the save.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    // A folder that cannot be made (a file is in its place) fails the save, nothing more.
    std::ofstream(machine.Folder() + "/plain-file") << "x";
    // The path runs through a plain file, so its folder cannot be made, and Save returns false.
    EXPECT_FALSE(map.Save(machine.Folder() + "/plain-file/comports"));
}
// A FIFO in place of the state file is not read: nothing waits for a
// writer, and no number is remembered from it.
TEST(ComNameMapText, FifoInPlaceOfTheStateFileIsNotWaitedFor)
{
    FakeSystem machine;
    std::filesystem::create_directories(std::filesystem::path(machine.StateFile()).parent_path());
    // mkfifo returns 0 on success. Opening this FIFO for reading would block until some writer
    // opened it.
    ASSERT_EQ(::mkfifo(machine.StateFile().c_str(), 0600), 0);
    EXPECT_TRUE(ComNameMap::Load(machine.StateFile()).Entries().empty());
}
} // namespace
