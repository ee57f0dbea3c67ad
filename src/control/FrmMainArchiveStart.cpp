// The main window's way to the archive's handlers, which live in the
// archive's module (ArchiveModule): loaded once the window is shown when
// section [Archive] holds anything, else on first use.
#include "archive/ArchiveService.h"
#include "control/ArchiveModule.h"
#include "control/FrmMain.h"
#include "shell/IniFile.h"
#include "shell/SettingsFile.h"
#include "ui_FrmMain.h"

#include <QEvent>
#include <QTimer>

#include <functional>

namespace {
// Runs a call once the window has been painted the first time, so that
// loading what can wait never holds the window back; at the latest after a
// second, for a window that is never painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> call) : QObject(&window), call_(std::move(call))
    {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Run(); });
        return false;
    }

private:
    void Run()
    {
        if (!call_)
            return;
        const std::function<void()> call = std::move(call_);
        call_ = nullptr;
        deleteLater();
        call();
    }

    std::function<void()> call_;
};
} // namespace

void TFrmMain::ArchiveServiceDeleter::operator()(ArchiveService* service) const
{
    delete static_cast<QObject*>(service);
}

void TFrmMain::StartArchive(const IniFile& ini)
{
    if (const ArchiveEntries* archive = ArchiveModule::Loaded()) {
        ArchiveSettingsRead_ = true;
        (this->*archive->LoadArchiveSettings)(ini);
        return;
    }
    // Until the archive's settings are read, the window is as without one.
    ui->LabelArchiveStatus->setVisible(false);
    ui->ButtonSend->setVisible(false);
    ArchiveAwaitsShow_ = ArchiveModule::SectionHasValues(ini);
}

void TFrmMain::LoadArchiveOnceShown()
{
    if (!ArchiveAwaitsShow_)
        return;
    ArchiveAwaitsShow_ = false;
    const auto load = [this] { ArchiveReady(); };
    if (isVisible())
        new AfterFirstPaint(*this, load);
    else
        QTimer::singleShot(0, this, load);
}

const ArchiveEntries* TFrmMain::ArchiveReady()
{
    const ArchiveEntries* archive = ArchiveModule::Load();
    if (!archive) {
        NoticeFromEventLoop(ArchiveModule::NotLoadedNotice(ArchiveModule::Problem()));
        return nullptr;
    }
    if (!ArchiveSettingsRead_) {
        ArchiveSettingsRead_ = true;
        (this->*archive->LoadArchiveSettings)(IniFile(SettingsFilePath(Settings_.StartDir)));
    }
    return archive;
}

void TFrmMain::RunArchiveHandler(void (TFrmMain::*ArchiveEntries::*handler)())
{
    if (const ArchiveEntries* archive = ArchiveReady())
        (this->*(archive->*handler))();
}

void TFrmMain::RefreshSendButton()
{
    if (const ArchiveEntries* archive = ArchiveModule::Loaded(); archive && ArchiveSettingsRead_)
        (this->*archive->UpdateSendButton)();
}
