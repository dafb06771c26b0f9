#include "platform/PrintJob.h"

#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/PageSetup.h"
#include "platform/PageSetupImpl.h"
#include "platform/PainterGraphics.h"
#include "platform/RecordingGraphics.h"
#include "platform/TestHooks.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <string_view>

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

// The folder the last PDF file was printed into; empty before any.
std::string& lastPdfFolder()
{
    static std::string folder;
    return folder;
}

void rememberPdfFolder(const std::string& pdfFile)
{
    lastPdfFolder() = FolderItem(pdfFile).Parent().Path();
}

// The folder the PDF file is proposed in must exist: the print dialog
// refuses to write into a missing one ("Impossible d'écrire dans le
// fichier"), and a new account may have no Documents folder. The last PDF's
// folder, while it is there; else the Documents folder, made when missing;
// else the home folder.
FolderItem pdfFolder()
{
    if (!lastPdfFolder().empty() && FolderItem(lastPdfFolder()).IsFolder())
        return FolderItem(lastPdfFolder());
    const FolderItem documents = FolderItem::DocumentsFolder();
    if (documents.IsFolder() || documents.CreateAsFolder())
        return documents;
    return FolderItem(QDir::homePath().toStdString());
}

// A document's name as a file name: no folder separator, no character that
// other systems' disks refuse (a PDF goes on a USB stick or to a colleague),
// no control character; no dot or blank at either end (a leading dot hides
// the file); short enough to leave room for the extension.
std::string fileNameFrom(const std::string& name)
{
    constexpr std::string_view refused = "/\\:*?\"<>|";
    std::string kept;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        kept += (u < 0x20 || u == 0x7f || refused.find(c) != std::string_view::npos) ? '-' : c;
    }
    const auto first = kept.find_first_not_of(". ");
    if (first == std::string::npos)
        return "print";
    kept = kept.substr(first, kept.find_last_not_of(". ") - first + 1);
    if (kept.size() > PrintJob::kLongestFileName) {
        std::size_t cut = PrintJob::kLongestFileName;
        // Not inside a character of several bytes.
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xc0) == 0x80)
            --cut;
        kept.resize(cut);
    }
    return kept;
}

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

std::string PrintJob::ProposedPdfFile(const std::string& documentName)
{
    return pdfFolder().Child(fileNameFrom(documentName) + ".pdf").Path();
}

void PrintJob::ForgetPdfFolder()
{
    lastPdfFolder().clear();
}

std::unique_ptr<PrintJob> PrintJob::Open(const PageSetup& setup, const std::string& documentName,
                                         const std::string& fileName)
{
    // The program's end waits for nobody: the dialog is given up, as it is
    // when the end comes while it shows.
    if (Application::ModalsGiveWay())
        return nullptr;
    const std::string& named = fileName.empty() ? documentName : fileName;
    const std::string proposed = named.empty() ? std::string() : ProposedPdfFile(named);
    if (TestHooks::Enabled()) {
        auto answer = TestHooks::TakePrintAnswer(proposed);
        if (!answer || Application::ModalsGiveWay())
            return nullptr;
        if (!answer->pdfFile.empty()) {
            // The printer path itself, into a file that a test can render.
            auto impl = std::make_unique<PrinterImpl>();
            impl->printer.setOutputFormat(QPrinter::PdfFormat);
            impl->printer.setOutputFileName(QString::fromStdString(answer->pdfFile));
            impl->printer.setDocName(QString::fromStdString(documentName));
            impl->printer.setResolution(static_cast<int>(answer->resolution));
            impl->printer.setPageLayout(setup.impl().layout);
            if (answer->firstPage >= 1 && answer->firstPage <= answer->lastPage)
                impl->printer.setFromTo(answer->firstPage, answer->lastPage);
            if (!BeginPrinting(*impl))
                return nullptr;
            rememberPdfFolder(answer->pdfFile);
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
    if (!proposed.empty()) {
        // The dialog proposes the PDF file the printer already names, rather
        // than print.pdf in the home folder. Naming a PDF file also makes the
        // printer write PDF; back on the system's printer, when there is
        // one, the name waits for the user to choose the PDF output.
        impl->printer.setOutputFileName(QString::fromStdString(proposed));
        impl->printer.setOutputFormat(QPrinter::NativeFormat);
        impl->printer.setDocName(QString::fromStdString(documentName));
    }
    impl->printer.setPageLayout(setup.impl().layout);
    QPrintDialog dialog(&impl->printer);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    if (!BeginPrinting(*impl))
        return nullptr;
    if (impl->printer.outputFormat() == QPrinter::PdfFormat && !impl->printer.outputFileName().isEmpty())
        rememberPdfFolder(impl->printer.outputFileName().toStdString());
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
