#include "platform/PrintJob.h"

#include "platform/PageSetup.h"
#include "platform/PageSetupImpl.h"
#include "platform/PainterGraphics.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestHooks.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace platform {

struct PrintJob::Impl {
    virtual ~Impl() = default;
    virtual Graphics& graphics() = 0;
    virtual void finish() = 0;
    double resolution = 72;
    double width = 0;
    double height = 0;
    int first = 0;
    int last = 0;
    bool finished = false;
};

namespace {

struct PrinterImpl : PrintJob::Impl {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    std::unique_ptr<PainterGraphics> g;

    Graphics& graphics() override { return *g; }
    void finish() override { painter.end(); }
};

// In tests the pages are recorded instead of printed.
struct RecordedImpl : PrintJob::Impl {
    std::unique_ptr<RecordingGraphics> g;

    Graphics& graphics() override { return *g; }
    void finish() override { TestHooks::RecordPrintedJob(g->Log()); }
};

// Starts painting on a printer that has its settings; false when the printer
// cannot be painted on.
bool BeginPrinting(PrinterImpl& impl)
{
    if (!impl.painter.begin(&impl.printer))
        return false;
    // The printable page in the whole points a page setup reports, taken to
    // device pixels as the drawing scales its page: measured in pixels
    // directly, it rounds to a pixel less than the drawing's page, and a
    // sheet the size of the page spills a blank sliver onto extra pages.
    const QRect page = impl.printer.pageLayout().paintRectPoints();
    impl.resolution = impl.printer.resolution();
    impl.width = std::round(page.width() * impl.resolution / 72);
    impl.height = std::round(page.height() * impl.resolution / 72);
    impl.g = std::make_unique<PainterGraphics>(impl.painter, impl.width, impl.height);
    return true;
}

} // namespace

std::unique_ptr<PrintJob> PrintJob::Open(const PageSetup& setup)
{
    if (TestHooks::Enabled()) {
        auto answer = TestHooks::TakePrintAnswer();
        if (!answer)
            return nullptr;
        if (!answer->pdfFile.empty()) {
            // The printer path itself, into a file that a test can render.
            auto impl = std::make_unique<PrinterImpl>();
            impl->printer.setOutputFormat(QPrinter::PdfFormat);
            impl->printer.setOutputFileName(QString::fromStdString(answer->pdfFile));
            impl->printer.setResolution(static_cast<int>(answer->resolution));
            impl->printer.setPageLayout(setup.impl().layout);
            if (answer->firstPage >= 1 && answer->firstPage <= answer->lastPage)
                impl->printer.setFromTo(answer->firstPage, answer->lastPage);
            if (!BeginPrinting(*impl))
                return nullptr;
            impl->first = answer->firstPage;
            impl->last = answer->lastPage;
            return std::unique_ptr<PrintJob>(new PrintJob(std::move(impl)));
        }
        auto impl = std::make_unique<RecordedImpl>();
        impl->resolution = answer->resolution;
        impl->width = setup.PageWidth() * answer->resolution / 72;
        impl->height = setup.PageHeight() * answer->resolution / 72;
        impl->first = answer->firstPage;
        impl->last = answer->lastPage;
        impl->g = std::make_unique<RecordingGraphics>(impl->width, impl->height);
        impl->g->SetPageRange(impl->first, impl->last);
        return std::unique_ptr<PrintJob>(new PrintJob(std::move(impl)));
    }
    auto impl = std::make_unique<PrinterImpl>();
    impl->printer.setPageLayout(setup.impl().layout);
    QPrintDialog dialog(&impl->printer);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    if (!BeginPrinting(*impl))
        return nullptr;
    impl->first = impl->printer.fromPage();
    impl->last = impl->printer.toPage();
    return std::unique_ptr<PrintJob>(new PrintJob(std::move(impl)));
}

PrintJob::PrintJob(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{
}

PrintJob::~PrintJob()
{
    Finish();
}

Graphics& PrintJob::graphics() { return d->graphics(); }
double PrintJob::HorizontalResolution() const { return d->resolution; }
double PrintJob::PageWidth() const { return d->width; }
double PrintJob::PageHeight() const { return d->height; }
int PrintJob::FirstPage() const { return d->first; }
int PrintJob::LastPage() const { return d->last; }

void PrintJob::Finish()
{
    if (d->finished)
        return;
    d->finished = true;
    d->finish();
}

} // namespace platform
