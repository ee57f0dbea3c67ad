/*
 * Drives the save-image and printer-setup dialogs through real modal QFileDialog and QPrintDialog
 * windows, answered from inside their event loops by AnswerNextDialog. Look takes a snapshot of
 * what the file dialog opened with. Each test first checks the offered folder, file, filters and
 * options, then checks what the wrapper keeps after an accept or a cancel. Parameterized suites
 * cover filter indexes outside the table and every save format.
 */
#include "ModalDialogs.h"
#include "NamedRows.h"
#include "QtPrinters.h"
#include "SaveFormatRows.h"
#include "TestEnvironment.h"
#include "image/PrinterSetupDialog.h"
#include "image/SaveImageDialog.h"

#include <QFileDialog>
#include <QPrintDialog>

#include <gtest/gtest.h>

namespace {
struct Seen {
    QString directory;
    QStringList selected;
    QString nameFilter;
    QStringList nameFilters;
    bool confirmsOverwrite = true;
    // Starts non-empty, so the isEmpty check fails if the answer callback never ran.
    QString defaultSuffix = "unset";
};

Seen Look(QFileDialog& dialog)
{
    return {dialog.directory().absolutePath(),
            dialog.selectedFiles(),
            dialog.selectedNameFilter(),
            dialog.nameFilters(),
            !dialog.testOption(QFileDialog::DontConfirmOverwrite),
            dialog.defaultSuffix()};
}

TEST(SaveImageDialog, OffersWaveformThenTheLastAcceptedNameAndKeepsTheFilter)
{
    const QString folder = TestEnvironment::NewFolder("dialog");
    const QString other = TestEnvironment::NewFolder("elsewhere");
    SaveImageDialog dialog;
    dialog.SetFolder(folder);
    // Index 3 opens the dialog on the JPG filter, as the check on first.nameFilter shows. Picking
    // BMP then brings back index 2.
    dialog.SetFilterIndex(3);

    Seen first;
    AnswerNextDialog<QFileDialog>([&](QFileDialog& d) {
        first = Look(d);
        d.selectNameFilter("BMP (*.bmp)");
        d.selectFile(other + "/scan");
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(first.directory, folder);
    EXPECT_EQ(first.selected, QStringList({folder + "/Waveform"}));
    EXPECT_EQ(first.nameFilter, "JPG (*.jpg)");
    EXPECT_EQ(first.nameFilters, ImageFilter::DialogFilters());
    EXPECT_FALSE(first.confirmsOverwrite);
    EXPECT_TRUE(first.defaultSuffix.isEmpty());
    EXPECT_EQ(dialog.FileName(), other + "/scan");
    EXPECT_EQ(dialog.FilterIndex(), 2);

    // Cancelled: the choice of the last accepted dialog stays.
    Seen second;
    AnswerNextDialog<QFileDialog>([&](QFileDialog& d) {
        second = Look(d);
        d.selectNameFilter("PNG (*.png)");
        d.reject();
    });
    // Sets the filter again from the index the last accept returned, so the dialog reopens on BMP,
    // as the checks below expect.
    dialog.SetFilterIndex(dialog.FilterIndex());
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(second.selected, QStringList({other + "/scan"}));
    EXPECT_EQ(second.nameFilter, "BMP (*.bmp)");
    EXPECT_EQ(dialog.FileName(), other + "/scan");
    EXPECT_EQ(dialog.FilterIndex(), 2);
}

struct IndexRow {
    std::string name;
    int filterIndex;
};

class SaveDialogIndex : public testing::TestWithParam<IndexRow> {};

TEST_P(SaveDialogIndex, OutsideTheFiltersFallsBackToPng)
{
    SaveImageDialog dialog;
    // A valid index is set first, so the test shows that an invalid one replaces it with PNG's
    // index 1 rather than being ignored.
    dialog.SetFilterIndex(2);
    dialog.SetFilterIndex(GetParam().filterIndex);
    EXPECT_EQ(dialog.FilterIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Indexes, SaveDialogIndex,
                         testing::Values(IndexRow{"Zero", 0},
                                         IndexRow{"PastTheTable", int(SaveFormats().size()) + 1},
                                         IndexRow{"Negative", -3}),
                         RowName());

class SaveDialogFormat : public testing::TestWithParam<int> {};

// A stored filter index, the recording text's among them, opens the dialog on
// its entry, and the entry chosen comes back as the index.
TEST_P(SaveDialogFormat, OpensOnTheStoredFilterAndReturnsTheChosenOne)
{
    const int index = GetParam();
    const QStringList filters = ImageFilter::DialogFilters();
    SaveImageDialog dialog;
    dialog.SetFolder(TestEnvironment::NewFolder("format"));
    dialog.SetFilterIndex(index);
    QString offered;
    AnswerNextDialog<QFileDialog>([&](QFileDialog& d) {
        offered = d.selectedNameFilter();
        // Picks the filter after the offered one, wrapping the last back to the first. For
        // example, with four filters and index 4, filters[0] is chosen and index 1 comes back.
        d.selectNameFilter(filters[index % filters.size()]);
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_TRUE(dialog.Execute());
    // Filter indexes are 1-based: index 1 opens the dialog on filters[0].
    EXPECT_EQ(offered, filters[index - 1]);
    EXPECT_EQ(dialog.FilterIndex(), index % filters.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveDialogFormat, EverySaveFormat(), SaveFormatName);

TEST(PrinterSetupDialog, ConfirmedDialogKeepsItsPrinterForTheNextPrint)
{
    PrinterSetupDialog setup;
    // The reference points at the dialog's own printer. It is set to write a PDF file, so no real
    // printer is needed.
    QPrinter& printer = setup.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TestEnvironment::NewFolder("setup") + "/out.pdf");
    printer.setPageOrientation(QPageLayout::Landscape);

    AnswerNextDialog<QPrintDialog>([](QPrintDialog& d) { d.accept(); });
    EXPECT_TRUE(setup.Execute());
    // The same address shows that accepting keeps the printer object, so settings made before the
    // dialog stay.
    EXPECT_EQ(&setup.Printer(), &printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    AnswerNextDialog<QPrintDialog>([](QPrintDialog& d) { d.reject(); });
    EXPECT_FALSE(setup.Execute());
}
} // namespace
