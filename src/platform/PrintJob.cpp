#include "platform/PrintJob.h"

#include "platform/PageSetup.h"
#include "platform/PageSetupImpl.h"
#include "platform/PainterGraphics.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestHooks.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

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

} // namespace

std::unique_ptr<PrintJob> PrintJob::Open(const PageSetup& setup)
{
    if (TestHooks::Enabled()) {
        auto answer = TestHooks::TakePrintAnswer();
        if (!answer)
            return nullptr;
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
    if (!impl->painter.begin(&impl->printer))
        return nullptr;
    const QRect page = impl->printer.pageLayout().paintRectPixels(impl->printer.resolution());
    impl->resolution = impl->printer.resolution();
    impl->width = page.width();
    impl->height = page.height();
    impl->first = impl->printer.fromPage();
    impl->last = impl->printer.toPage();
    impl->g = std::make_unique<PainterGraphics>(impl->painter, impl->width, impl->height);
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
