#pragma once
// A print job: the print dialog, then pages drawn through a Graphics in the
// printer's device units.
#include <memory>

namespace platform {

class Graphics;
class PageSetup;

class PrintJob {
public:
    // Shows the print dialog for the page setup; nullptr when cancelled.
    static std::unique_ptr<PrintJob> Open(const PageSetup& setup);
    // Finishes the job if Finish() was not called.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The first page's context; NextPage() on it starts the next page.
    Graphics& graphics();
    // Device units per inch across the page.
    double HorizontalResolution() const;
    // The printable area, in device units.
    double PageWidth() const;
    double PageHeight() const;
    // The page range the user asked for.
    int FirstPage() const;
    int LastPage() const;
    // Sends the pages to the printer.
    void Finish();

    struct Impl;

private:
    explicit PrintJob(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace platform
