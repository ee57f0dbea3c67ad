/*
 * Checks ChooseRenderTarget against a table of output names and recording counts. Each row gives
 * the target kind expected, the filter index for an image and, through the kind, whether an error
 * text must come back. RowName names each run after the row's name field.
 */
#include "render/RenderTarget.h"
#include "NamedRows.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// One case: the output as typed and how many recordings it must take, with the kind and filter
// index the choice should give; each non-image row expects filter index 0.
struct TargetRow {
    std::string name;
    QString output;
    int recordings;
    RenderTarget::Kind kind;
    int filterIndex;
};

class ChooseTarget : public testing::TestWithParam<TargetRow> {};

TEST_P(ChooseTarget, FromTheNameAndTheNumberOfRecordings)
{
    const TargetRow& row = GetParam();
    const RenderTarget target = ChooseRenderTarget(row.output, row.recordings);
    EXPECT_EQ(target.kind, row.kind);
    EXPECT_EQ(target.filterIndex, row.filterIndex);
    // An error text comes back exactly when the kind is Invalid, and it is printed on failure so
    // that a wrong rejection shows its reason.
    EXPECT_EQ(target.error.isEmpty(), row.kind != RenderTarget::Invalid) << target.error.toStdString();
}

// The tests run in a folder of their own, so "." is an existing folder.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ChooseTarget,
    testing::Values(TargetRow{"OnePng", "scan.png", 1, RenderTarget::Image, 1},
                    TargetRow{"OneBmp", "scan.bmp", 1, RenderTarget::Image, 2},
                    TargetRow{"OneJpg", "scan.jpg", 1, RenderTarget::Image, 3},
                    TargetRow{"OneJpegInCapitals", "SCAN.JPEG", 1, RenderTarget::Image, 3},
                    TargetRow{"OnePdf", "scans.pdf", 1, RenderTarget::Pdf, 0},
                    TargetRow{"ManyPdf", "scans.PDF", 5, RenderTarget::Pdf, 0},
                    TargetRow{"ManyNewFolder", "scans", 5, RenderTarget::Folder, 0},
                    TargetRow{"ManyNewFolderWithADot", "scans.2024", 5, RenderTarget::Folder, 0},
                    TargetRow{"OneNamedFolder", "scans/", 1, RenderTarget::Folder, 0},
                    TargetRow{"OneExistingFolder", ".", 1, RenderTarget::Folder, 0},
                    TargetRow{"ManyToOneImage", "scan.png", 2, RenderTarget::Invalid, 0},
                    TargetRow{"OneWithoutFormat", "scan", 1, RenderTarget::Invalid, 0},
                    TargetRow{"OneWithUnknownFormat", "scan.gif", 1, RenderTarget::Invalid, 0}),
    RowName());
} // namespace
