#pragma once

// The main window's own messages. The polling thread and the link's handlers
// post them; the main window handles them in order on its own thread.
enum class LinkMessage : int {
    MsgTick = 1134,
    MsgReceive = 1135,
    MsgSend = 1136,
    MsgParse = 1137,
    MsgStateStep = 1138,
    MsgSearchPort = 1139,
    MsgConnect = 1140,
    MsgDrawRecording = 1141,
    MsgStartRead = 1142,
    MsgAskPrint = 1143,
    MsgSendInfoRequest = 1144,
    MsgNotSupported = 1145,
};

inline bool IsLinkMessage(int type)
{
    return type >= static_cast<int>(LinkMessage::MsgTick) &&
           type <= static_cast<int>(LinkMessage::MsgNotSupported);
}
