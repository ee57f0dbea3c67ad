#pragma once

#include <cstdint>
#include <string_view>

// What the TQ-5 must answer, in one place. The protocol, the device simulator
// and the tests all take their bytes from here.
namespace DeviceContract {

// Every command is two bytes; every reply starts with the command's letter.
struct Command {
    uint8_t first;
    uint8_t second;
    std::string_view name;
};

inline constexpr Command VersionGet{'V', 0x80, "version get"};
inline constexpr Command VersionClose{'V', 0x00, "closing version command"};
inline constexpr Command InfoRequest{'I', 'R', "information request"};
inline constexpr Command WaveformRead{'L', 'R', "waveform read"};

// The reply 'V', SupportedVersion means the device is supported; any other
// version byte stops the handshake silently.
inline constexpr uint8_t SupportedVersion = 0x80;

// The waveform: LR, 320 x 240 one-byte palette indices row by row, then ZE.
inline constexpr uint8_t TransferHeader[2] = {'L', 'R'};
inline constexpr uint8_t EndMarker[2] = {'Z', 'E'};
inline constexpr int PictureWidth = 320;
inline constexpr int PictureHeight = 240;
inline constexpr int PictureBytes = PictureWidth * PictureHeight; // 76800

// A reply must begin within about a second, and the information reply must
// be whole by then.
inline constexpr int ReplyDeadlineMs = 1000;
// "ZE" only counts once the line has been quiet this long.
inline constexpr int EndMarkerQuietMs = 200;
// The program pauses this long after every command it writes.
inline constexpr int PauseAfterCommandMs = 100;
// At shutdown the port is closed this long after the closing command.
inline constexpr int PauseBeforeCloseMs = 1000;

// Line settings: 9600 baud 8N1; at 10 bits a byte the line carries 960 bytes a second.
inline constexpr uint32_t BaudRate = 9600;
inline constexpr int LineBytesPerSecond = 960;

// The port's friendly name is "<description> (COMn)" and the description
// names the device, or, on a Japanese system, the generic USB serial driver.
inline constexpr std::string_view DeviceName = "Quorva Doppler USB";
inline constexpr std::string_view GenericJapaneseName =
    "USB \u30b7\u30ea\u30a2\u30eb \u30c7\u30d0\u30a4\u30b9";

} // namespace DeviceContract
