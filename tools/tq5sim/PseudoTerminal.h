#pragma once

#include <string>

// A pseudo-terminal standing in for the device's USB-serial port. The master
// end is the device's side of the wire. The slave end is what the program
// opens; this object keeps one slave descriptor of its own open for its whole
// life, so that the program closing and reopening the port does not hang the
// line up, and so that it can see what the program has yet to read.
//
// That own descriptor keeps the tty alive, and with it the exclusive-open mark
// of a program that ended without closing the port (killed, crashed): every
// later open by anyone but root would be refused. A USB node is released on
// its last close, so the line watches the closes of its slave and, once no
// program holds the line any more, clears the mark (ReleaseAfterClose).
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens a fresh pair, both ends non-blocking and the line raw (no echo, no
    // line editing) before anything is written. False with the reason in error.
    bool Open(std::string& error);
    // Closes both ends: the program's end sees a hang-up, as when a USB device is pulled.
    void Close();
    bool IsOpen() const { return master_ >= 0; }

    int Master() const { return master_; }
    int OwnSlave() const { return slave_; }
    const std::string& SlavePath() const { return slavePath_; }

    // Becomes readable when a descriptor of the slave is closed; -1 while closed.
    int CloseWatch() const { return closeWatch_; }
    // After closes were seen: clears the exclusive-open mark when no program
    // holds the line (none has it locked). Cheap when nothing was closed.
    void ReleaseAfterClose();

    // Bytes written to the master that the program can read now; -1 on failure.
    int SlaveBytesWaiting() const;

    // What the kernel lets wait on the slave side at most.
    static constexpr int SlaveQueueCapacity = 4095;

private:
    int master_ = -1;
    int slave_ = -1;
    int closeWatch_ = -1;
    std::string slavePath_;
};
